// The end of a game: name entry, the table, online submission. The game
// runs in a real main window whose end is handed to GameEnd, with the
// settings as values; requests go to a loopback server standing in for the
// proxy.
#include "GameEnd.h"
#include "HighScoresWindow.h"
#include "LoopbackServer.h"
#include "MainWindow.h"
#include "NameDialog.h"
#include "Pictures.h"
#include "SubmitWindow.h"
#include "support/ModalAnswer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using namespace brickvault;
using brickvault::testing::ModalAnswer;
using brickvault::testing::SeenBox;

namespace {

// What the name dialog showed when it came up.
struct SeenPrompt {
    QString points;
    QString offered;
    QString selected;
    QWidget* focus = nullptr;
    QLineEdit* field = nullptr;
};

class GameEndProcedure : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        settings.soundOn = false; // keeps the many locks quick
        settings.musicOn = false;
        table.Reset(); // "Nobody" at every rank, as at a first start
        window = std::make_unique<MainWindow>(settings, std::make_unique<FixedSeedRandom>(2024));
        nameDialog = std::make_unique<NameDialog>(window.get());
        sender = std::make_unique<SubmitWindow>(window.get());
        highScores = std::make_unique<HighScoresWindow>(window.get());
        gameEnd = std::make_unique<GameEnd>(table, GameEnd::Windows{*nameDialog, *sender, *highScores},
                                            *window, window.get(),
                                            [this] { savedTables.push_back(table.FileBytes()); });
        QObject::connect(window.get(), &MainWindow::gameEnded, window.get(),
                         [this](int points) { gameEnd->Run(points, settings); });
        window->show();
        Activate();
    }

    void TearDown() override
    {
        gameEnd.reset();
        highScores.reset();
        sender.reset();
        nameDialog.reset();
        window.reset();
        QDir::setCurrent(previousFolder);
    }

    // Makes the main window active, so that its menu shortcuts work.
    void Activate()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Sending through `proxy`, automatically or after asking.
    void SendThrough(const LoopbackServer& proxy, bool automatically)
    {
        settings.online.automaticSubmit = automatically;
        settings.online.useProxy = true;
        settings.online.proxyServer = "127.0.0.1";
        settings.online.proxyPort = proxy.port();
    }

    // Types into the name dialog and presses one of its buttons; records
    // what the dialog showed first.
    static ModalAnswer::Step AnswerNameDialog(const char* typed, bool add, SeenPrompt* seen = nullptr)
    {
        return [typed, add, seen](QWidget* modal) {
            auto* dialog = qobject_cast<NameDialog*>(modal);
            if (!dialog)
                return false;
            auto* field = dialog->findChild<QLineEdit*>("nameField");
            if (seen) {
                seen->points = dialog->findChild<QLabel*>("pointsLabel")->text();
                seen->offered = field->text();
                seen->selected = field->selectedText();
                seen->focus = dialog->focusWidget();
                seen->field = field;
            }
            QTest::keyClicks(field, typed);
            dialog->findChild<QPushButton*>(add ? "addButton" : "dontAddButton")->click();
            return true;
        };
    }

    // Sees the high-score window and closes it.
    ModalAnswer::Step CloseHighScoreWindow()
    {
        return [this](QWidget* modal) {
            if (modal != highScores.get())
                return false;
            tableShown = true;
            tableImage = highScores->TablePicture().copy();
            modal->close();
            return true;
        };
    }

    // A well so full that the next lock ends the game.
    void FillWellToTheTop()
    {
        Game& game = window->game();
        for (int y = 2; y < kWellHeight; ++y)
            for (int x = 0; x < kWellWidth; ++x)
                game.playField[x][y] = x == (y % 2) ? 0 : 3;
        game.blockY = 0;
    }

    // Ends a new game on the next Down key, with the given score.
    void EndGameWithPoints(int points)
    {
        window->Run(Command::NewGame);
        FillWellToTheTop();
        window->game().points = points - 1; // the Down key adds the last point
        QTest::keyClick(window.get(), Qt::Key_Down);
    }

    QTemporaryDir folder;
    QString previousFolder;
    Settings settings;
    HighScoreTable table;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<NameDialog> nameDialog;
    std::unique_ptr<SubmitWindow> sender;
    std::unique_ptr<HighScoresWindow> highScores;
    std::unique_ptr<GameEnd> gameEnd;
    bool tableShown = false;
    QImage tableImage;
    // The table as it was each time GameEnd asked for it to be saved.
    std::vector<std::string> savedTables;
};

} // namespace

TEST_F(GameEndProcedure, AWholeGameEntersItsNameSendsItThroughTheProxyAndShowsTheTable)
{
    LoopbackServer proxy(LoopbackServer::Behaviour::Answer, "HTTP/1.0 200 OK\r\n\r\nadded");
    SendThrough(proxy, true);

    SeenPrompt prompt;
    ModalAnswer answers({AnswerNameDialog("Ab-c 1!", true, &prompt), CloseHighScoreWindow()}, 60000);
    QTest::keyClick(window.get(), Qt::Key_F2);
    for (int press = 0; press < 3000 && window->game().Playing(); ++press)
        QTest::keyClick(window.get(), Qt::Key_Down);
    ASSERT_FALSE(window->game().Playing());
    ASSERT_TRUE(answers.allAnswered());

    const int points = window->game().points;
    EXPECT_GT(points, 0);
    EXPECT_EQ(prompt.points, QString("Points: %1").arg(points));
    EXPECT_EQ(prompt.offered, "") << "the first prompt offers no name";
    EXPECT_EQ(table[1].Name(), "Abc 1"); // the hyphen and "!" were dropped
    EXPECT_EQ(table[1].Score(), points);
    EXPECT_EQ(table[2].Name(), "Nobody");

    ASSERT_EQ(proxy.connections(), 1);
    // This test program is built for the placeholder server; the Host line
    // names its host alone.
    EXPECT_EQ(QString::fromLatin1(proxy.requests()[0]).toStdString(),
              QString("GET http://scores.brickvault.example/php/score.php/?action=add"
                      "&game=Brickvault&name=Abc%201&score=%1 HTTP/1.0\r\n"
                      "Proxy-Connection: Keep-Alive\r\n"
                      "Host: scores.brickvault.example\r\n"
                      "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
                      "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n"
                      "Referer: Harbrook Highscore submit\r\n"
                      "Content-type: application/x-www-form-urlencoded\r\n"
                      "\r\n").arg(points)
                  .toStdString());

    ASSERT_TRUE(tableShown);
    // Row 1 carries text; row 10 is at y = 210; below the rows the field is clean.
    const QImage cleanField = LoadPicture("highscores-field", {328, 244});
    EXPECT_NE(tableImage.copy(0, 21, 328, 16), cleanField.copy(0, 21, 328, 16));
    EXPECT_EQ(tableImage.copy(0, 232, 328, 12), cleanField.copy(0, 232, 328, 12));
}

TEST_F(GameEndProcedure, AnAddedNameIsNotOfferedAgain)
{
    settings.online.submit = false;
    SeenPrompt second;
    ModalAnswer answers({AnswerNameDialog("Ann", true), CloseHighScoreWindow(),
                         AnswerNameDialog("", false, &second)});
    EndGameWithPoints(300);
    EndGameWithPoints(200);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(second.offered, "") << "the next prompt starts empty";
    EXPECT_EQ(table[1].Name(), "Ann");
}

TEST_F(GameEndProcedure, DontAddItInsertsNothingSendsNothingAndKeepsTheTypedName)
{
    LoopbackServer proxy(LoopbackServer::Behaviour::Answer);
    SendThrough(proxy, true);
    {
        ModalAnswer answers({AnswerNameDialog("Zed", false)});
        EndGameWithPoints(300);
        ASSERT_TRUE(answers.allAnswered());
    }
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no table, no submission";
    EXPECT_EQ(proxy.connections(), 0);
    EXPECT_EQ(table[1].Name(), "Nobody");
    EXPECT_TRUE(savedTables.empty()) << "an unchanged table is not saved";

    SeenPrompt next;
    ModalAnswer answers({AnswerNameDialog("", false, &next)});
    EndGameWithPoints(300);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(next.offered, "Zed") << "the declined name, offered again";
}

TEST_F(GameEndProcedure, AfterDontAddItTheNextPromptTypesIntoTheNameAndReturnAddsIt)
{
    settings.online.submit = false; // no submission, no question
    {
        // "Don't Add it" pressed with Return while the focus is on it.
        ModalAnswer answers({[](QWidget* modal) {
            auto* dialog = qobject_cast<NameDialog*>(modal);
            if (!dialog)
                return false;
            QTest::keyClicks(dialog->findChild<QLineEdit*>("nameField"), "Zed");
            auto* dontAdd = dialog->findChild<QPushButton*>("dontAddButton");
            dontAdd->setFocus();
            QTest::keyClick(dontAdd, Qt::Key_Return);
            return true;
        }});
        EndGameWithPoints(300);
        ASSERT_TRUE(answers.allAnswered());
        ASSERT_EQ(table[1].Name(), "Nobody");
    }

    QWidget* focus = nullptr;
    QLineEdit* field = nullptr;
    QString selected;
    ModalAnswer answers({[&](QWidget* modal) {
                             auto* dialog = qobject_cast<NameDialog*>(modal);
                             if (!dialog)
                                 return false;
                             focus = dialog->focusWidget();
                             field = dialog->findChild<QLineEdit*>("nameField");
                             selected = field->selectedText();
                             QTest::keyClicks(focus, "Bob");
                             QTest::keyClick(focus, Qt::Key_Return);
                             return true;
                         },
                         CloseHighScoreWindow()});
    EndGameWithPoints(400);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(focus, field);
    EXPECT_EQ(selected, "Zed") << "the declined name, selected so that typing replaces it";
    EXPECT_EQ(table[1].Name(), "Bob");
    EXPECT_EQ(table[1].Score(), 400);
    EXPECT_TRUE(tableShown);
}

TEST_F(GameEndProcedure, AnEmptyNameIsLikeDontAddIt)
{
    ModalAnswer answers({AnswerNameDialog("", true)});
    EndGameWithPoints(300);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(table[1].Score(), 0);
    EXPECT_TRUE(savedTables.empty());
}

TEST_F(GameEndProcedure, AScoreThatDoesNotEnterShowsNothing)
{
    for (int rank = 1; rank <= 10; ++rank)
        table[rank].SetScore(1000);
    bool sawModal = false;
    ModalAnswer watch({[&](QWidget* modal) { sawModal = true; modal->close(); return true; }}, 500);
    EndGameWithPoints(1000); // equal to rank 10: does not enter
    QTest::qWait(200);
    EXPECT_FALSE(sawModal);
    EXPECT_FALSE(window->game().Playing());
}

TEST_F(GameEndProcedure, AnsweringNoToTheQuestionSendsNothingButShowsTheTable)
{
    LoopbackServer proxy(LoopbackServer::Behaviour::Answer);
    SendThrough(proxy, false);
    SeenBox question;
    ModalAnswer answers({AnswerNameDialog("Bo", true),
                         ModalAnswer::PressButton(QMessageBox::No, &question),
                         CloseHighScoreWindow()});
    EndGameWithPoints(250);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(question.title, "Online score submitting");
    EXPECT_EQ(question.icon, int(QMessageBox::NoIcon));
    EXPECT_TRUE(question.text.endsWith("\nDo you want to submit your score to the online "
                                       "highscore list now?"));
    EXPECT_EQ(proxy.connections(), 0);
    EXPECT_TRUE(tableShown);
    EXPECT_EQ(table[1].Name(), "Bo");
    EXPECT_EQ(table[1].Score(), 250);
}

// The proxy's host and port are filled in but not switched on: the score
// goes straight to the server (here a placeholder no one answers, so the
// player is told it failed), never through the proxy.
TEST_F(GameEndProcedure, WithoutTheProxySwitchTheFilledInProxyIsNotUsed)
{
    LoopbackServer proxy(LoopbackServer::Behaviour::Answer);
    SendThrough(proxy, false);
    settings.online.useProxy = false;
    SeenBox sendError;
    ModalAnswer answers({AnswerNameDialog("Cy", true), ModalAnswer::PressButton(QMessageBox::Yes),
                         ModalAnswer::PressButton(QMessageBox::Ok, &sendError),
                         CloseHighScoreWindow()},
                        60000);
    EndGameWithPoints(120);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(sendError.title, "Send error");
    EXPECT_EQ(proxy.connections(), 0);
    EXPECT_EQ(table[1].Name(), "Cy");
    EXPECT_EQ(table[1].Score(), 120);
    EXPECT_TRUE(tableShown);
}

// The table goes to disk as soon as the name is in it: before the question
// whether to send, before the submission (which can wait long for its
// server) and before the table is shown, and once.
TEST_F(GameEndProcedure, TheTableIsSavedOnceRightAfterTheNameIsAdded)
{
    LoopbackServer proxy(LoopbackServer::Behaviour::Answer);
    SendThrough(proxy, false);
    std::size_t savesAtTheQuestion = 0;
    ModalAnswer answers({AnswerNameDialog("Di", true),
                         [&](QWidget* modal) {
                             savesAtTheQuestion = savedTables.size();
                             return ModalAnswer::PressButton(QMessageBox::Yes)(modal);
                         },
                         CloseHighScoreWindow()});
    EndGameWithPoints(260);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(savesAtTheQuestion, 1u);
    ASSERT_EQ(savedTables.size(), 1u) << "neither the submission nor the table saves again";
    EXPECT_EQ(savedTables[0], table.FileBytes());
    EXPECT_EQ(table[1].Name(), "Di");
    EXPECT_EQ(proxy.connections(), 1);
}
