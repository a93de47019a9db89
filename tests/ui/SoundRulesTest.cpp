// The main window's sound and music rules, with real playback on the dummy
// driver: the music plays exactly while a game runs with music on.
#include "MainWindow.h"
#include "NameDialog.h"
#include "GameEnd.h"
#include "HighScoresWindow.h"
#include "Settings.h"
#include "SubmitWindow.h"
#include "support/ModalAnswer.h"
#include "support/SettingsFileText.h"

#include <gtest/gtest.h>

#include <QDir>
#include <optional>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace brickvault;
using brickvault::audio::MusicPlayer;
using brickvault::testing::ModalAnswer;
using Mode = MusicPlayer::MusicMode;

namespace {

// A main window that also records the effects it plays.
class RecordingMainWindow : public MainWindow {
public:
    using MainWindow::MainWindow;
    // Effect file names, in the order PlaySound was called; the override records each one and then
    // forwards it, so playback still runs on the dummy driver.
    std::vector<std::string> effects;
    void PlaySound(const std::string& file, SoundWait wait) override
    {
        effects.push_back(file);
        MainWindow::PlaySound(file, wait);
    }
};

class SoundRules : public ::testing::Test {
protected:
    // Switches to a fresh temporary folder so the window's relative file names, the music piece
    // and settings.dat, resolve there. A failed ASSERT in SetUp skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // A short piece in place of the game's music, so that it ends soon.
        ASSERT_TRUE(QFile::copy(FIXTURES_DIR "/short.mid", "zirodo.mid"));
        window = std::make_unique<RecordingMainWindow>(settings, std::make_unique<FixedSeedRandom>(5));
        // Sets the check marks as loading would leave them for the default Settings, with music
        // and sound both on.
        window->menu().ShowChecked(Command::Music, true); // as loaded
        window->menu().ShowChecked(Command::Sound, true);
    }
    // Destroys the window while the temporary folder is still the working directory, and only then
    // restores the previous one; the folder itself is removed later, with the fixture's members.
    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(previous);
    }

    Game& game() { return window->game(); }
    MusicPlayer& music() { return window->music().player(); }

    // Lets queued notifications arrive, then checks the rule.
    void ExpectMusicFollowsTheGame(const char* after)
    {
        // The 50 ms wait lets queued player notifications be delivered before the check. Music
        // must be playing exactly when the game is playing and musicOn is set.
        QTest::qWait(50);
        const bool shouldPlay = game().Playing() && settings.musicOn;
        EXPECT_EQ(music().Mode() == Mode::Playing, shouldPlay)
            << "after " << after << ": Playing " << game().Playing() << ", MusicOn " << settings.musicOn;
    }

    // Fills every row from 2 down with block 3, leaving one empty cell per row, in column 0 or 1
    // by the row's parity, so no row is full. With the block moved to the top, the Tick that
    // follows ends the game, which the assertion confirms.
    void EndTheGame()
    {
        for (int y = 2; y < kWellHeight; ++y)
            for (int x = 0; x < kWellWidth; ++x)
                game().playField[x][y] = x == (y % 2) ? 0 : 3;
        game().blockY = 0;
        game().points = 0; // does not enter the table: no name prompt
        game().Tick();
        ASSERT_FALSE(game().Playing());
    }

    QTemporaryDir folder;
    QString previous;
    Settings settings; // music and sound on
    std::unique_ptr<RecordingMainWindow> window;
};

} // namespace

// Two scripted sequences alternate window actions such as TogglePause and ToggleMusic with a
// direct game().Pause(), which stands in for deactivation and minimising. After each step the rule
// is checked, and a failure names that step.
TEST_F(SoundRules, MusicPlaysExactlyWhileAGameRunsWithMusicOn)
{
    using Step = std::pair<const char*, std::function<void()>>;
    const std::vector<std::vector<Step>> sequences = {
        {{"new game", [&] { game().StartGame(); }},
         {"pause", [&] { window->TogglePause(); }},
         {"resume", [&] { window->TogglePause(); }},
         {"music off", [&] { window->ToggleMusic(); }},
         {"music on", [&] { window->ToggleMusic(); }},
         {"deactivation", [&] { window->game().Pause(); }},
         {"music off while paused", [&] { window->ToggleMusic(); }},
         {"music on while paused", [&] { window->ToggleMusic(); }},
         {"resume", [&] { window->TogglePause(); }},
         {"game over", [&] { EndTheGame(); }},
         {"music off after the game", [&] { window->ToggleMusic(); }},
         {"music on after the game", [&] { window->ToggleMusic(); }},
         {"new game", [&] { game().StartGame(); }},
         {"minimising", [&] { window->game().Pause(); }}},
        {{"music off before any game", [&] { window->ToggleMusic(); }},
         {"new game with music off", [&] { game().StartGame(); }},
         {"music on during the game", [&] { window->ToggleMusic(); }},
         {"game over", [&] { EndTheGame(); }}},
    };
    for (const auto& sequence : sequences) {
        for (const auto& [name, step] : sequence) {
            step();
            ExpectMusicFollowsTheGame(name);
        }
        // Pausing after each sequence leaves no game running when the next sequence starts.
        game().Pause();
        ExpectMusicFollowsTheGame("end of sequence");
    }
}

// wrapped turns true once a reading falls below the previous one, meaning the piece restarted.
// Success needs that wrap, the player still Playing and a position past 0, all within 5 s, which
// is more than three runs of the 1.5 s piece.
TEST_F(SoundRules, ThePieceLoopsAtItsEndDuringAGame)
{
    game().StartGame();
    int lastPosition = 0;
    bool wrapped = false;
    // The test piece lasts 1.5 s; watch it for up to 5 s.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const int position = music().Position();
        wrapped = wrapped || position < lastPosition;
        lastPosition = position;
        return wrapped && music().Mode() == Mode::Playing && position > 0;
    }, 5000));
}

TEST_F(SoundRules, PauseAndResumeContinueFromTheSamePlace)
{
    game().StartGame();
    // Waiting for a position past 0 makes sure playback has really started before pausing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return music().Position() > 0; }, 5000));
    window->TogglePause();
    const int stoppedAt = music().Position();
    // Position must stay frozen for 200 ms while paused, and after resuming it must not be behind
    // the stopping point.
    QTest::qWait(200);
    EXPECT_EQ(music().Position(), stoppedAt);
    window->TogglePause();
    EXPECT_GE(music().Position(), stoppedAt);
}

// Switching music off and on mid-game must restart the piece (a position below the earlier
// reading), leave it Playing and leave the menu check mark on.
TEST_F(SoundRules, MusicSwitchedOffAndOnDuringAGameStartsFromItsBeginning)
{
    game().StartGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return music().Position() > 0; }, 5000));
    const int before = music().Position();
    window->ToggleMusic();
    window->ToggleMusic();
    EXPECT_LT(music().Position(), before);
    EXPECT_EQ(music().Mode(), Mode::Playing);
    EXPECT_TRUE(window->menu().Item(Command::Music)->isChecked());
}

// Two quick toggles: the first play request is superseded, and its end notification arrives during
// the 100 ms wait. That late notification must neither rewind the piece nor stop it.
TEST_F(SoundRules, ANotificationOfASupersededRequestRestartsNothing)
{
    game().StartGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return music().Position() > 0; }, 5000));
    window->TogglePause();
    window->TogglePause(); // the first play request ends, superseded
    const int resumedAt = music().Position();
    QTest::qWait(100); // its notification arrives now
    EXPECT_GE(music().Position(), resumedAt) << "not rewound";
    EXPECT_EQ(music().Mode(), Mode::Playing);
}

// With sound off, starting, turning a block, pausing and resuming record no effects. Turning sound
// back on must then record exactly one effect, dummy.wav, as confirmation.
TEST_F(SoundRules, EffectsPlayAtTheirMomentsOnlyWithSoundOn)
{
    window->ToggleSound(); // off: nothing plays
    EXPECT_FALSE(window->menu().Item(Command::Sound)->isChecked());
    game().StartGame();
    game().Steer(BlockCommand::Turn);
    window->TogglePause();
    window->TogglePause();
    EXPECT_TRUE(window->effects.empty());

    window->ToggleSound(); // on again: the confirmation sound
    EXPECT_TRUE(window->menu().Item(Command::Sound)->isChecked());
    EXPECT_EQ(window->effects, (std::vector<std::string>{"dummy.wav"}));
}

// GameEnd is built over the window's own dialogs. ModalAnswer closes the modal windows that come
// up, with two answers given; allAnswered confirms both were used. Each Run scores 10, and
// congrats.wav may be recorded only in the run where soundOn is true.
TEST_F(SoundRules, CongratulationsPlayOnlyWithSoundOn)
{
    HighScoreTable table;
    NameDialog nameDialog(window.get());
    SubmitWindow sender(window.get());
    HighScoresWindow highScores(window.get());
    brickvault::GameEnd gameEnd(table, {nameDialog, sender, highScores}, *window, window.get(), {});
    ModalAnswer answer({[](QWidget* modal) { modal->close(); return true; },
                        [](QWidget* modal) { modal->close(); return true; }});
    settings.soundOn = false;
    gameEnd.Run(10, settings);
    EXPECT_TRUE(window->effects.empty()) << "not even congrats.wav";

    settings.soundOn = true;
    gameEnd.Run(10, settings);
    EXPECT_EQ(window->effects, (std::vector<std::string>{"congrats.wav"}));
    EXPECT_TRUE(answer.allAnswered());
}

TEST_F(SoundRules, LoadingTheSettingsSetsTheCheckMarksAndConfirmsSoundOn)
{
    struct Case {
        std::optional<std::string> file;
        bool music, sound;
        std::vector<std::string> effects;
    };
    const std::vector<Case> cases = {
        {std::nullopt, true, true, {"dummy.wav"}},
        {brickvault::testing::SettingsFileWith({{"soundon", "0"}, {"musicon", "2"}}), true, false, {}},
        {brickvault::testing::SettingsFileWith({{"SoundOn", "false"}, {"musicon", "0"}}, "BRICKVAULT"),
         false, true, {"dummy.wav"}},
    };
    for (const Case& c : cases) {
        // Removing the file first keeps an earlier case's file out of the no-file case, and
        // clearing effects makes each case's list its own.
        QFile::remove("settings.dat");
        if (c.file) {
            QFile file("settings.dat");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(*c.file));
        }
        window->effects.clear();
        settings = ReadSettings("./settings.dat");
        window->SettingsLoaded();
        EXPECT_EQ(settings.musicOn, c.music) << (c.file ? *c.file : "no file");
        EXPECT_EQ(window->menu().Item(Command::Music)->isChecked(), c.music);
        EXPECT_EQ(settings.soundOn, c.sound);
        EXPECT_EQ(window->menu().Item(Command::Sound)->isChecked(), c.sound);
        EXPECT_EQ(window->effects, c.effects);
    }
}
