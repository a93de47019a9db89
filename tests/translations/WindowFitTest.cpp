// Every text fits in every language: each window and message box the game
// shows, laid out offscreen in the game's sizes, with the longest numbers
// the game writes, has no label, button or menu title clipped, cut short or
// running into another control, and the statistics panel's texts end
// inside the panel. A translation that does not fit is mended by its
// wording: the windows keep their sizes.
#include "AboutBox.h"
#include "ErrorBox.h"
#include "FileError.h"
#include "FirstRunNotice.h"
#include "FitCheck.h"
#include "GameEnd.h"
#include "HighScoresWindow.h"
#include "InLanguage.h"
#include "LauncherMessage.h"
#include "MainWindow.h"
#include "NameDialog.h"
#include "OnlineScoresNotice.h"
#include "OnlineSettingsDialog.h"
#include "SubmitWindow.h"
#include "support/ModalAnswer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace brickvault;
using namespace brickvault::testing;

namespace {

// The statistics panel's picture is 129 pixels wide; its right border
// column is part of the frame.
constexpr int kPanelTextRight = 127;
constexpr int kPanelHeight = 191;

class WindowFit : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path()); // no data file of the player's is touched
        settings.soundOn = false;
        settings.musicOn = false;
        window.emplace(settings);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*window));
    }
    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(previousFolder);
    }

    // Records what does not fit in `shown`, under `what`. With
    // BRICKVAULT_FIT_PICTURES naming a folder, each window checked is also
    // saved there as a picture, to look at.
    void Check(const QString& what, QWidget* shown)
    {
        for (const QString& problem : TextsThatDoNotFit(shown))
            problems << what + QLatin1String(": ") + problem;
        if (const QString folder = qEnvironmentVariable("BRICKVAULT_FIT_PICTURES"); !folder.isEmpty()) {
            QString name = QString::fromStdString(GetParam()) + u'-' + what + QLatin1String(".png");
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("-"));
            shown->grab().save(QDir(folder).filePath(name));
        }
    }

    // A step that waits for a modal window of class `Window`, checks it and
    // then closes it with `close`.
    template <class Window>
    ModalAnswer::Step CheckThen(const QString& what, std::function<void(Window*)> close)
    {
        return [this, what, close](QWidget* modal) {
            auto* window = qobject_cast<Window*>(modal);
            if (!window)
                return false; // the one before is still on its way out
            Check(what, window);
            close(window);
            return true;
        };
    }

    ModalAnswer::Step CheckBox(const QString& what, QMessageBox::StandardButton button)
    {
        return CheckThen<QMessageBox>(what, [button](QMessageBox* box) { box->button(button)->click(); });
    }

    // Runs `open`, which shows modal windows, answering them with `steps`.
    void Answering(std::vector<ModalAnswer::Step> steps, const std::function<void()>& open)
    {
        ModalAnswer answer(std::move(steps));
        open();
        EXPECT_TRUE(answer.allAnswered()) << "a window did not come";
    }

    void ExpectEverythingFits()
    {
        EXPECT_TRUE(problems.isEmpty()) << GetParam() << ":\n" << problems.join(u'\n').toStdString();
    }

    InLanguage language{GetParam()};
    QTemporaryDir folder;
    QString previousFolder;
    Settings settings;
    std::optional<MainWindow> window;
    QStringList problems;
};

} // namespace

TEST_P(WindowFit, TheMainWindowItsMenusAndItsPanel)
{
    EXPECT_EQ(MenuTitlesThatDoNotFit(window->menuBar()), QStringList());
    Check("main window", &*window);

    // The panel with the longest figures a game reaches, and paused.
    Game& game = window->game();
    game.level = 99;
    game.lines = 9999;
    game.points = 999999;
    const QFontMetrics metrics(window->screen().statsFont());
    std::vector<GameScreen::PanelText> texts = GameScreen::StatsTexts(game);
    texts.push_back(GameScreen::PauseNotice());
    for (const GameScreen::PanelText& text : texts) {
        const QRect drawn = metrics.boundingRect(text.text).translated(text.at + QPoint(0, metrics.ascent()));
        if (text.at.x() + metrics.horizontalAdvance(text.text) > kPanelTextRight || drawn.bottom() >= kPanelHeight)
            problems << QStringLiteral("panel: \"%1\" is %2 px wide from x = %3")
                            .arg(text.text)
                            .arg(metrics.horizontalAdvance(text.text))
                            .arg(text.at.x());
    }
    ExpectEverythingFits();
}

TEST_P(WindowFit, TheQuestionsOfTheMainWindow)
{
    Answering({CheckBox("reset question", QMessageBox::No)},
              [this] { window->Run(Command::ResetHighScores); });
    window->game().StartGame();
    Answering({CheckBox("new game question", QMessageBox::No)},
              [this] { window->Run(Command::NewGame); });
    window->game().Abandon();
    ExpectEverythingFits();
}

TEST_P(WindowFit, TheMessageBoxes)
{
    Answering({CheckBox("first-run notice", QMessageBox::Ok)},
              [this] { ShowFirstRunNotice(&*window); });
    Answering({CheckBox("file error", QMessageBox::Ok)}, [] {
        RunHandler([] { throw FileError::UnableToWrite("./highscore.dat"); });
    });
    Answering({CheckBox("unknown error", QMessageBox::Ok)}, [] { RunHandler([] { throw 1; }); });
    for (const char* message : kLauncherMessages)
        Answering({CheckBox(QString::fromUtf8(message), QMessageBox::Ok)}, [message] {
            ShowStandardErrorBox(LauncherMessage(message, {"highscore.dat", "/home/player/.local/share/brickvault"}));
        });
    ExpectEverythingFits();
}

TEST_P(WindowFit, TheDialogsOfTheMenu)
{
    const auto closeDialog = [](QDialog* dialog) { dialog->accept(); };
    AboutBox about(&*window);
    Answering({CheckThen<AboutBox>("about box", closeDialog)}, [&] { about.exec(); });
    OnlineScoresNotice notice(&*window);
    Answering({CheckThen<OnlineScoresNotice>("online scores notice", closeDialog)}, [&] { notice.exec(); });

    // The settings with everything switched on, so that nothing is greyed.
    OnlineSettingsDialog online(&*window);
    OnlineSettings values;
    values.submit = values.automaticSubmit = values.useProxy = true;
    values.proxyServer = "proxy.example.org";
    values.proxyPort = 65535;
    Answering({CheckThen<OnlineSettingsDialog>("online settings", [](QDialog* dialog) { dialog->close(); })},
              [&] { online.Edit(values); });
    ExpectEverythingFits();
}

TEST_P(WindowFit, TheEndOfAGame)
{
    HighScoreTable table;
    table.Reset();
    NameDialog name(&*window);
    SubmitWindow sender(&*window);
    HighScoresWindow highScores(&*window);
    GameEnd gameEnd(table, GameEnd::Windows{name, sender, highScores}, *window, &*window, [] {});
    settings.online.submit = true;
    settings.online.automaticSubmit = false;

    const auto addName = [](NameDialog* dialog) {
        dialog->findChild<QLineEdit*>("nameField")->setText("WWWWWWWWWWWWWWWWWWWW");
        dialog->findChild<QPushButton*>("addButton")->click();
    };
    Answering({CheckThen<NameDialog>("name dialog", addName), CheckBox("submit question", QMessageBox::No),
               CheckThen<HighScoresWindow>("high scores", [](QDialog* dialog) { dialog->close(); })},
              [&] { gameEnd.Run(999999, settings); });

    // A submission that fails at once: the proxy's port is closed.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    ScoreSubmission submission{"WWW", 999999, {}};
    submission.online.useProxy = true;
    submission.online.proxyServer = "127.0.0.1";
    submission.online.proxyPort = port;
    Answering({CheckThen<QMessageBox>("send error", [this](QMessageBox* box) {
                   Check("sending window, failed", box->parentWidget());
                   box->button(QMessageBox::Ok)->click();
               })},
              [&] { EXPECT_EQ(sender.Send(submission), SubmissionOutcome::Failed); });
    Check("sending window", &sender);
    ExpectEverythingFits();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowFit, ::testing::ValuesIn(AllLanguages()), LanguageName());
