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

    // Records what does not fit in `shown`, under `what`.
    void Check(const QString& what, QWidget* shown)
    {
        for (const QString& problem : TextsThatDoNotFit(shown))
            problems << what + QLatin1String(": ") + problem;
    }

    // A step that checks the modal window and then closes it with `close`.
    ModalAnswer::Step CheckThen(const QString& what, std::function<void(QWidget*)> close)
    {
        return [this, what, close](QWidget* modal) {
            Check(what, modal);
            close(modal);
            return true;
        };
    }

    static void Press(QWidget* modal, QMessageBox::StandardButton button)
    {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->metaObject()->className();
        box->button(button)->click();
    }

    static std::function<void(QWidget*)> Pressing(QMessageBox::StandardButton button)
    {
        return [button](QWidget* modal) { Press(modal, button); };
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
    Answering({CheckThen("reset question", Pressing(QMessageBox::No))},
              [this] { window->Run(Command::ResetHighScores); });
    window->game().StartGame();
    Answering({CheckThen("new game question", Pressing(QMessageBox::No))},
              [this] { window->Run(Command::NewGame); });
    window->game().Abandon();
    ExpectEverythingFits();
}

TEST_P(WindowFit, TheMessageBoxes)
{
    Answering({CheckThen("first-run notice", Pressing(QMessageBox::Ok))},
              [this] { ShowFirstRunNotice(&*window); });
    Answering({CheckThen("file error", Pressing(QMessageBox::Ok))}, [] {
        RunHandler([] { throw FileError::UnableToWrite("./highscore.dat"); });
    });
    Answering({CheckThen("unknown error", Pressing(QMessageBox::Ok))}, [] { RunHandler([] { throw 1; }); });
    for (const char* message : kLauncherMessages)
        Answering({CheckThen(QString::fromUtf8(message), Pressing(QMessageBox::Ok))}, [message] {
            ShowStandardErrorBox(LauncherMessage(message, {"highscore.dat", "/home/player/.local/share/brickvault"}));
        });
    ExpectEverythingFits();
}

TEST_P(WindowFit, TheDialogsOfTheMenu)
{
    const auto closeDialog = [](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); };
    AboutBox about(&*window);
    Answering({CheckThen("about box", closeDialog)}, [&] { about.exec(); });
    OnlineScoresNotice notice(&*window);
    Answering({CheckThen("online scores notice", closeDialog)}, [&] { notice.exec(); });

    // The settings with everything switched on, so that nothing is greyed.
    OnlineSettingsDialog online(&*window);
    OnlineSettings values;
    values.submit = values.automaticSubmit = values.useProxy = true;
    values.proxyServer = "proxy.example.org";
    values.proxyPort = 65535;
    Answering({CheckThen("online settings", [](QWidget* modal) { modal->close(); })},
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
    GameEnd gameEnd(table, GameEnd::Windows{name, sender, highScores}, *window, &*window);
    settings.online.submit = true;
    settings.online.automaticSubmit = false;

    const auto addName = [](QWidget* modal) {
        modal->findChild<QLineEdit*>("nameField")->setText("WWWWWWWWWWWWWWWWWWWW");
        modal->findChild<QPushButton*>("addButton")->click();
    };
    Answering({CheckThen("name dialog", addName), CheckThen("submit question", Pressing(QMessageBox::No)),
               CheckThen("high scores", [](QWidget* modal) { modal->close(); })},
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
    Answering({CheckThen("send error", [this](QWidget* modal) {
                   Check("sending window, failed", modal->parentWidget());
                   Press(modal, QMessageBox::Ok);
               })},
              [&] { EXPECT_EQ(sender.Send(submission), SubmissionOutcome::Failed); });
    Check("sending window", &sender);
    ExpectEverythingFits();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowFit, ::testing::ValuesIn(AllLanguages()), LanguageName());
