// The end of a game: name entry, the table, online submission.
#include "ProgramFixture.h"
#include "RecordingServer.h"
#include "SpinEdit.h"
#include "HighScoresWindow.h"
#include "NameDialog.h"
#include "OnlineSettingsDialog.h"
#include "SubmitWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

using namespace brickvault;
using namespace brickvault::testing;

namespace {

// Each test starts with a running program past its startup notice and with sound off; the helpers
// build ModalAnswer steps for the name dialog and the high-score window and force a game to end
// with a chosen score.
class GameEndProcedure : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        StartAndDismissNotice();
        mainWindow().game().SoundOn = false; // keeps the many locks quick
    }

    // Types into the name dialog and presses one of its buttons.
    static ModalAnswer::Step AnswerNameDialog(const char* typed, bool add)
    {
        // The step returns false for any other modal, so a window that is not the name dialog is
        // not taken as answered; `typed` is kept as a bare pointer, which is why every caller
        // passes a literal.
        return [typed, add](QWidget* modal) {
            auto* dialog = qobject_cast<NameDialog*>(modal);
            if (!dialog)
                return false;
            QTest::keyClicks(dialog->nameField, typed);
            (add ? dialog->addButton : dialog->dontAddButton)->click();
            return true;
        };
    }

    // Sees the high-score window and closes it.
    ModalAnswer::Step CloseHighScoreWindow()
    {
        // The modal is compared by address with the program's one high-score window; `this` is
        // captured so the step can record into the fixture's fields.
        return [this](QWidget* modal) {
            if (modal != &program->highScoresWindow())
                return false;
            tableShown = true;
            // A copy of the image is taken before the window closes, so the later pixel checks see
            // the table as it was shown.
            tableImage = program->highScoresWindow().tableField->image().copy();
            modal->close();
            return true;
        };
    }

    // Ends the running game on the next Down key, with the given score.
    void EndGameWithPoints(int points)
    {
        QTest::keyClick(&mainWindow(), Qt::Key_F2);
        FillWellToTheTop();
        // For example, EndGameWithPoints(300) sets Points to 299, and the landing Down key brings
        // it to 300.
        mainWindow().game().Points = points - 1; // the Down key adds the last point
        QTest::keyClick(&mainWindow(), Qt::Key_Down);
    }

    // These two fields are set only by CloseHighScoreWindow steps; gtest builds a new fixture for
    // each test, so they start out false and empty every time.
    bool tableShown = false;
    QImage tableImage;
};

} // namespace

TEST_F(GameEndProcedure, AWholeGameEntersItsNameSendsItThroughTheProxyAndShowsTheTable)
{
    // The recorder counts connections and keeps the bytes it received, so it can stand in for the
    // proxy and show exactly what the program sent.
    RecordingServer proxy;
    InOnlineSettingsDialog([&](OnlineSettingsDialog& dialog) {
        dialog.submitAutomatically->click();
        dialog.useProxy->click();
        dialog.proxyServer->setText("127.0.0.1");
        dialog.proxyPort->setValue(proxy.port());
    });

    // The steps must appear in this order: the name dialog first, then the table.
    ModalAnswer answers({AnswerNameDialog("Ab-c 1!", true), CloseHighScoreWindow()}, 60000);
    QTest::keyClick(&mainWindow(), Qt::Key_F2);
    // The loop stops as soon as the game is over; the assertion after it catches a game that
    // outlasts 3000 presses.
    for (int press = 0; press < 3000 && mainWindow().game().Playing(); ++press)
        QTest::keyClick(&mainWindow(), Qt::Key_Down);
    ASSERT_FALSE(mainWindow().game().Playing());
    ASSERT_TRUE(answers.allAnswered());

    const int points = mainWindow().game().Points;
    EXPECT_GT(points, 0);
    EXPECT_EQ(program->nameDialog().pointsLabel->text(), QString("Points: %1").arg(points));
    EXPECT_EQ(program->highScores()[1].Name(), "Abc 1"); // the hyphen and "!" were dropped
    EXPECT_EQ(program->highScores()[1].Score(), points);
    EXPECT_EQ(program->highScores()[2].Name(), "Nobody");
    EXPECT_EQ(program->nameDialog().nameField->text(), "") << "cleared after an entry";

    // Exactly one connection is expected, so the score went out once, through the proxy.
    EXPECT_EQ(proxy.connections, 1);
    // The program here is built for the score server at LOOPBACK_SERVER;
    // the Host line names its host alone.
    const QString server = QStringLiteral(LOOPBACK_SERVER);
    // The bytes are read as Latin-1 so that each byte becomes one character. arg(points) fills %1
    // first, and the two-argument arg then fills %2 with the server and %3 with its host. The
    // name's space goes out as %20.
    EXPECT_EQ(QString::fromLatin1(proxy.received).toStdString(),
              QString("GET %2/php/score.php/?action=add"
                      "&game=Brickvault&name=Abc%201&score=%1 HTTP/1.0\r\n"
                      "Proxy-Connection: Keep-Alive\r\n"
                      "Host: %3\r\n"
                      "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
                      "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n"
                      "Referer: Harbrook Highscore submit\r\n"
                      "Content-type: application/x-www-form-urlencoded\r\n"
                      "\r\n").arg(points).arg(server, QUrl(server).host())
                  .toStdString());

    // ASSERT stops the test here, so the pixel checks never run on an empty image.
    ASSERT_TRUE(tableShown);
    // Row 1 carries text; row 10 is at y = 210; below the rows the field is clean.
    EXPECT_NE(tableImage.copy(0, 21, 328, 16), program->highScoresWindow().cleanTableField.copy(0, 21, 328, 16));
    EXPECT_EQ(tableImage.copy(0, 232, 328, 12), program->highScoresWindow().cleanTableField.copy(0, 232, 328, 12));
}

TEST_F(GameEndProcedure, DontAddItInsertsNothingSendsNothingAndKeepsTheTypedName)
{
    InOnlineSettingsDialog([&](OnlineSettingsDialog& dialog) {
        dialog.submitAutomatically->click();
    });
    // No table step is given, because neither a table nor a submission is expected after "Don't
    // Add it".
    ModalAnswer answers({AnswerNameDialog("Zed", false)});
    EndGameWithPoints(300);
    ASSERT_TRUE(answers.allAnswered());
    // The wait gives any later window time to open before the test checks that none is active.
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no table, no submission";
    EXPECT_EQ(program->highScores()[1].Name(), "Nobody");
    // The name is kept after "Don't Add it", unlike after an entry, where the field is cleared.
    EXPECT_EQ(program->nameDialog().nameField->text(), "Zed");
}

TEST_F(GameEndProcedure, AfterDontAddItTheNextPromptTypesIntoTheNameAndReturnAddsIt)
{
    InOnlineSettingsDialog([&](OnlineSettingsDialog& dialog) {
        dialog.submitOnline->click(); // no submission, no question
    });
    {
        // "Don't Add it" pressed with Return while the focus is on it.
        ModalAnswer answers({[](QWidget* modal) {
            auto* dialog = qobject_cast<NameDialog*>(modal);
            if (!dialog)
                return false;
            QTest::keyClicks(dialog->nameField, "Zed");
            // The focus moves first so that Return goes to the "Don't Add it" button and not to
            // the name field, where Return adds the name, as the second half shows.
            dialog->dontAddButton->setFocus();
            QTest::keyClick(dialog->dontAddButton, Qt::Key_Return);
            return true;
        }});
        EndGameWithPoints(300);
        ASSERT_TRUE(answers.allAnswered());
        // ASSERT stops the test if this Return added the name after all.
        ASSERT_EQ(program->highScores()[1].Name(), "Nobody");
    }
    Activate(); // nothing is active after a modal dialog on this platform

    QWidget* focus = nullptr;
    QString selected;
    // The step records the focus and the selection at the moment the dialog appears, then types
    // into whatever has the focus. The outcome therefore depends on the focus landing in the name
    // field.
    ModalAnswer answers({[&](QWidget* modal) {
                             auto* dialog = qobject_cast<NameDialog*>(modal);
                             if (!dialog)
                                 return false;
                             focus = dialog->focusWidget();
                             selected = dialog->nameField->selectedText();
                             // If "Zed" were not selected, the typed text would join it instead of
                             // replacing it, and rank 1 would not read "Bob".
                             QTest::keyClicks(focus, "Bob");
                             QTest::keyClick(focus, Qt::Key_Return);
                             return true;
                         },
                         CloseHighScoreWindow()});
    EndGameWithPoints(400);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(focus, program->nameDialog().nameField);
    EXPECT_EQ(selected, "Zed") << "the kept name, selected so that typing replaces it";
    EXPECT_EQ(program->highScores()[1].Name(), "Bob");
    // Rank 1 gets 400 because the earlier game's 300 was never added, so the table still holds
    // only "Nobody" entries.
    EXPECT_EQ(program->highScores()[1].Score(), 400);
    EXPECT_TRUE(tableShown);
}

TEST_F(GameEndProcedure, AnEmptyNameIsLikeDontAddIt)
{
    ModalAnswer answers({AnswerNameDialog("", true)});
    EndGameWithPoints(300);
    ASSERT_TRUE(answers.allAnswered());
    // A score of 0 at rank 1 means nothing was inserted; with no table step, the name dialog is
    // the only window answered.
    EXPECT_EQ(program->highScores()[1].Score(), 0);
}

TEST_F(GameEndProcedure, AScoreThatDoesNotEnterShowsNothing)
{
    for (int rank = 1; rank <= 10; ++rank)
        program->highScores()[rank].SetScore(1000);
    bool sawModal = false;
    // The watch closes whatever modal appears and flags it, so sawModal stays false only if no
    // window opens at all.
    ModalAnswer watch({[&](QWidget* modal) { sawModal = true; modal->close(); return true; }}, 500);
    EndGameWithPoints(1000); // equal to rank 10: does not enter
    // The wait gives a late name dialog or table time to show before the check.
    QTest::qWait(200);
    EXPECT_FALSE(sawModal);
    EXPECT_FALSE(mainWindow().game().Playing());
}

TEST_F(GameEndProcedure, AnsweringNoToTheQuestionSendsNothingButShowsTheTable)
{
    RecordingServer server;
    InOnlineSettingsDialog([&](OnlineSettingsDialog& dialog) {
        dialog.useProxy->click();
        dialog.proxyServer->setText("127.0.0.1");
        dialog.proxyPort->setValue(server.port());
    });
    SeenBox question;
    // Automatic submission is not switched on here, so the program asks first; the steps cover the
    // name dialog, then the question answered No, then the table.
    ModalAnswer answers({AnswerNameDialog("Bo", true),
                         ModalAnswer::PressButton(QMessageBox::No, &question),
                         CloseHighScoreWindow()});
    EndGameWithPoints(250);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(question.title, "Online score submitting");
    EXPECT_EQ(question.icon, int(QMessageBox::NoIcon));
    EXPECT_TRUE(question.text.endsWith("\nDo you want to submit your score to the online "
                                       "highscore list now?"));
    // The proxy points at the recorder, so any request sent despite the No would show up as a
    // connection.
    EXPECT_EQ(server.connections, 0);
    EXPECT_TRUE(tableShown);
    EXPECT_EQ(program->highScores()[1].Name(), "Bo");
    EXPECT_EQ(program->highScores()[1].Score(), 250);
}

TEST_F(GameEndProcedure, WithoutAProxyTheProxySettingsAreClearedBeforeSending)
{
    InOnlineSettingsDialog([&](OnlineSettingsDialog& dialog) {
        dialog.proxyServer->setText("10.0.0.1"); // filled in, but not used
        dialog.proxyPort->setValue(8080);
    });
    // useProxy is never clicked, so the proxy fields are filled but switched off.
    ModalAnswer answers({AnswerNameDialog("Cy", true), ModalAnswer::PressButton(QMessageBox::No),
                         CloseHighScoreWindow()});
    EndGameWithPoints(120);
    ASSERT_TRUE(answers.allAnswered());
    // The submit window is checked after the No answer: it still holds the name and the score,
    // with the proxy emptied and its port at 0.
    EXPECT_EQ(program->submitWindow().http.Proxy, "");
    EXPECT_EQ(program->submitWindow().http.ProxyPort, 0);
    EXPECT_EQ(program->submitWindow().PlayerName, "Cy");
    EXPECT_EQ(program->submitWindow().Score, 120);
}
