// Start-up, the first-run notice and shutdown of the whole program.
#include "MusicPlayer.h"
#include "ProgramFixture.h"
#include "OnlineSettingsDialog.h"
#include "support/SettingsFileText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace brickvault;
using namespace brickvault::testing;

namespace {

class Startup : public ProgramFixture {};

QByteArray DefaultRecord()
{
    QByteArray record(28, '\0');
    record[0] = 6;
    record.replace(1, 6, "Nobody");
    return record;
}

} // namespace

TEST_F(Startup, FirstStartShowsTheNoticeOnceAndLeavesDefaultFiles)
{
    SeenBox notice;
    {
        ModalAnswer answer({ModalAnswer::PressButton(QMessageBox::Ok, &notice)});
        Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.allAnswered(); }, 5000));
    }
    EXPECT_EQ(notice.title, "Brickvault First run");
    EXPECT_EQ(notice.icon, int(QMessageBox::NoIcon));
    EXPECT_TRUE(notice.text.startsWith("Brickvault has the possibility to submit your highscores "
                                       "to the harbrook Brickvault Highscore list!\n"));
    EXPECT_TRUE(notice.text.endsWith("(it's enabled by default!).\n\nNote: You will see this "
                                     "message only once!"));
    // The defaults before any file exists.
    EXPECT_TRUE(mainWindow().menu().Item(Command::Music)->isChecked());
    EXPECT_TRUE(mainWindow().menu().Item(Command::Sound)->isChecked());
    InOnlineSettingsDialog([](OnlineSettingsDialog& dialog) {
        EXPECT_TRUE(dialog.submitOnline->isChecked());
        EXPECT_FALSE(dialog.proxyServer->isEnabled());
    });
    EXPECT_EQ(program->highScores()[10].Name(), "Nobody");
    Stop();

    EXPECT_EQ(ReadFile("settings.dat"), QByteArray::fromStdString(SettingsFile({.firstStarted = false})));
    EXPECT_EQ(ReadFile("highscore.dat"), DefaultRecord().repeated(10));

    // The second start shows no notice.
    Start();
    QTest::qWait(300);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Startup, ADamagedHighScoreFileShowsTheErrorAndStartUpGoesOn)
{
    QByteArray bytes = DefaultRecord().repeated(3);
    bytes += QByteArray(16, 'x');
    WriteFile("highscore.dat", bytes);
    SeenBox error;
    ModalAnswer answer({ModalAnswer::PressButton(QMessageBox::Ok, &error),
                        ModalAnswer::PressButton(QMessageBox::Ok)});
    Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.allAnswered(); }, 5000));
    EXPECT_EQ(error.title, "Brickvault");
    EXPECT_EQ(error.text, "Read beyond end of file.");
    EXPECT_EQ(program->highScores()[3].Name(), "Nobody");
    EXPECT_EQ(program->highScores()[5].Name(), "");
    // The program goes on: the settings were loaded after it.
    InOnlineSettingsDialog(
        [](OnlineSettingsDialog& dialog) { EXPECT_TRUE(dialog.submitOnline->isChecked()); });
    Stop();
    EXPECT_EQ(ReadFile("highscore.dat").size(), 280);
}

TEST_F(Startup, SettingsAndTableChangedInARunAreThereAtTheNextStart)
{
    StartAndDismissNotice();
    InOnlineSettingsDialog([](OnlineSettingsDialog& dialog) {
        dialog.useProxy->click();
        dialog.proxyServer->setText("proxy.example");
    });
    program->highScores().InsertAt(1, "Ann", 900);
    Stop();

    Start();
    InOnlineSettingsDialog([](OnlineSettingsDialog& dialog) {
        EXPECT_TRUE(dialog.useProxy->isChecked());
        EXPECT_TRUE(dialog.proxyServer->isEnabled());
        EXPECT_EQ(dialog.proxyServer->text(), "proxy.example");
    });
    EXPECT_EQ(program->highScores()[1].Name(), "Ann");
    EXPECT_EQ(program->highScores()[1].Score(), 900);
}

TEST_F(Startup, ExitDuringAGameAbandonsItAndWritesTheTableUnchanged)
{
    StartAndDismissNotice();
    QTest::keyClick(&mainWindow(), Qt::Key_F2);
    ASSERT_TRUE(mainWindow().game().Playing());
    mainWindow().game().points = 5000; // would enter the table if the game ended
    mainWindow().menu().Item(Command::Exit)->trigger();
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no name prompt";
    Stop();
    EXPECT_EQ(ReadFile("highscore.dat"), DefaultRecord().repeated(10));
}

TEST_F(Startup, AFailedSaveAtExitShowsTheErrorAndShutdownGoesOn)
{
    StartAndDismissNotice();
    Stop();
    ASSERT_TRUE(QFile::setPermissions(folder.filePath("highscore.dat"), QFile::ReadOwner));
    const QByteArray before = ReadFile("highscore.dat");

    Start();
    program->highScores().InsertAt(1, "Lost", 77);
    SeenBox error;
    ModalAnswer answer({ModalAnswer::PressButton(QMessageBox::Ok, &error)});
    Stop();
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_EQ(error.text, "File access denied.");
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "shutdown went on";
    EXPECT_EQ(ReadFile("highscore.dat"), before);
    EXPECT_TRUE(ReadFile("settings.dat").contains("Firststarted=0")) << "settings were written first";
}

// The settings cannot be written (settings.dat is a folder), so shutdown
// stops at an error box while the main window still exists. A game running
// at the exit must have ended before that: no tick moves it on behind the
// box, no music plays, and a game that would have ended with a high score
// asks for no name; then the table is written unchanged.
TEST_F(Startup, ExitDuringAGameEndsItBeforeAFailedSaveShowsItsError)
{
    using brickvault::audio::MusicPlayer;
    struct ExitPath {
        const char* what;
        std::function<void()> leave;
        bool closesTheWindow;
    };
    const ExitPath paths[] = {
        {"F6", [this] { QTest::keyClick(&mainWindow(), Qt::Key_F6); }, true},
        {"the close box", [this] { mainWindow().close(); }, true},
        // A signal quits the event loop without closing the main window.
        {"a quit that leaves the window open", [] {}, false},
    };
    ASSERT_TRUE(QDir(folder.path()).mkdir("settings.dat"));
    ASSERT_TRUE(QFile::copy(MUSIC_DIR "/zirodo.mid", folder.filePath("zirodo.mid")));

    for (const ExitPath& path : paths) {
        SCOPED_TRACE(path.what);
        QFile::remove(folder.filePath("highscore.dat"));
        StartAndDismissNotice();
        ASSERT_TRUE(program->settings().musicOn);
        QTest::keyClick(&mainWindow(), Qt::Key_F2);
        for (int press = 0; press < 3; ++press)
            QTest::keyClick(&mainWindow(), Qt::Key_Down);
        ASSERT_TRUE(mainWindow().game().Playing());
        ASSERT_EQ(mainWindow().music().player().Mode(), MusicPlayer::MusicMode::Playing);
        FillWellToTheTop(); // the next lock would end the game...
        mainWindow().game().points = 5000; // ...with a score that enters the table

        path.leave();
        if (path.closesTheWindow) {
            EXPECT_FALSE(mainWindow().isVisible());
            EXPECT_FALSE(mainWindow().game().GameExists()) << "ended as the window closed";
            EXPECT_FALSE(mainWindow().dropTimer().isActive());
        }

        // What the error box finds while it is open.
        struct {
            QString text;
            bool timerRunning = true, playing = true, paused = true, musicPlaying = true;
            bool otherWindow = false;
        } seen;
        ModalAnswer answer({[&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            seen.text = box->text();
            seen.timerRunning = mainWindow().dropTimer().isActive();
            seen.playing = mainWindow().game().Playing();
            seen.paused = mainWindow().game().Paused();
            seen.musicPlaying = mainWindow().music().player().Mode() == MusicPlayer::MusicMode::Playing;
            // The ticks the drop timer would deliver behind the box, and the
            // game-end procedure itself, with the dialogs already gone.
            for (int tick = 0; tick < kWellHeight; ++tick)
                mainWindow().game().Tick();
            mainWindow().GameEnded();
            seen.otherWindow = QApplication::activeModalWidget() != box;
            box->button(QMessageBox::Ok)->click();
            return true;
        }});
        Stop();

        EXPECT_TRUE(answer.allAnswered());
        EXPECT_EQ(seen.text, "Unable to write to ./settings.dat.");
        EXPECT_FALSE(seen.timerRunning);
        EXPECT_FALSE(seen.playing);
        EXPECT_FALSE(seen.paused);
        EXPECT_FALSE(seen.musicPlaying);
        EXPECT_FALSE(seen.otherWindow) << "no name prompt, no table";
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "shutdown went on";
        EXPECT_EQ(ReadFile("highscore.dat"), DefaultRecord().repeated(10)) << "the score was not entered";
    }
}
