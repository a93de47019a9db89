// The main window's sound and music rules, with real playback on the dummy
// driver: the music plays exactly while a game runs with music on.
#include "Unit1.h"
#include "Unit3.h"
#include "Unit5.h"
#include "support/ModalAnswer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace brickvault;
using brickvault::audio::MusicPlayer;
using brickvault::testing::ModalAnswer;
using Mode = MusicPlayer::MusicMode;

namespace {

// A main window that also records the effects it plays.
class RecordingMainform : public TMainform {
public:
    using TMainform::TMainform;
    std::vector<std::string> effects;
    void PlaySound(const std::string& file, SoundWait wait) override
    {
        effects.push_back(file);
        TMainform::PlaySound(file, wait);
    }
};

class SoundRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // A short piece in place of the game's music, so that it ends soon.
        ASSERT_TRUE(QFile::copy(FIXTURES_DIR "/short.mid", "zirodo.mid"));
        window = std::make_unique<RecordingMainform>(nullptr, std::make_unique<FixedSeedRandom>(5));
        window->FormCreate();
        game().MusicOn = true;
        game().SoundOn = true;
        window->Musicon1->setChecked(true);
        window->Soundon1->setChecked(true);
    }
    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(previous);
    }

    Game& game() { return window->game(); }
    MusicPlayer& music() { return *window->GameMusic; }

    // Lets queued notifications arrive, then checks the rule.
    void ExpectMusicFollowsTheGame(const char* after)
    {
        QTest::qWait(50);
        const bool shouldPlay = game().Playing && game().MusicOn;
        EXPECT_EQ(music().Mode() == Mode::Playing, shouldPlay)
            << "after " << after << ": Playing " << game().Playing << ", MusicOn " << game().MusicOn;
    }

    void EndTheGame()
    {
        for (int y = 2; y < kWellHeight; ++y)
            for (int x = 0; x < kWellWidth; ++x)
                game().PlayField[x][y] = x == (y % 2) ? 0 : 3;
        game().BlockY = 0;
        game().Points = 0; // does not enter the table: no name prompt
        game().BlockDropTimerTimer();
        ASSERT_FALSE(game().Playing);
    }

    QTemporaryDir folder;
    QString previous;
    std::unique_ptr<RecordingMainform> window;
};

} // namespace

TEST_F(SoundRules, MusicPlaysExactlyWhileAGameRunsWithMusicOn)
{
    using Step = std::pair<const char*, std::function<void()>>;
    const std::vector<std::vector<Step>> sequences = {
        {{"new game", [&] { game().StartGame(); }},
         {"pause", [&] { window->Pause1Click(); }},
         {"resume", [&] { window->Pause1Click(); }},
         {"music off", [&] { window->Musicon1Click(); }},
         {"music on", [&] { window->Musicon1Click(); }},
         {"deactivation", [&] { window->ApplicationEvents1Deactivate(); }},
         {"music off while paused", [&] { window->Musicon1Click(); }},
         {"music on while paused", [&] { window->Musicon1Click(); }},
         {"resume", [&] { window->Pause1Click(); }},
         {"game over", [&] { EndTheGame(); }},
         {"music off after the game", [&] { window->Musicon1Click(); }},
         {"music on after the game", [&] { window->Musicon1Click(); }},
         {"new game", [&] { game().StartGame(); }},
         {"minimising", [&] { window->ApplicationEvents1Minimize(); }}},
        {{"music off before any game", [&] { window->Musicon1Click(); }},
         {"new game with music off", [&] { game().StartGame(); }},
         {"music on during the game", [&] { window->Musicon1Click(); }},
         {"game over", [&] { EndTheGame(); }}},
    };
    for (const auto& sequence : sequences) {
        for (const auto& [name, step] : sequence) {
            step();
            ExpectMusicFollowsTheGame(name);
        }
        game().TogglePause(false);
        ExpectMusicFollowsTheGame("end of sequence");
    }
}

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
    ASSERT_TRUE(QTest::qWaitFor([&] { return music().Position() > 0; }, 5000));
    window->Pause1Click();
    const int stoppedAt = music().Position();
    QTest::qWait(200);
    EXPECT_EQ(music().Position(), stoppedAt);
    window->Pause1Click();
    EXPECT_GE(music().Position(), stoppedAt);
}

TEST_F(SoundRules, MusicSwitchedOffAndOnDuringAGameStartsFromItsBeginning)
{
    game().StartGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return music().Position() > 0; }, 5000));
    const int before = music().Position();
    window->Musicon1Click();
    window->Musicon1Click();
    EXPECT_LT(music().Position(), before);
    EXPECT_EQ(music().Mode(), Mode::Playing);
    EXPECT_TRUE(window->Musicon1->isChecked());
}

TEST_F(SoundRules, ANotificationOfASupersededRequestRestartsNothing)
{
    game().StartGame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return music().Position() > 0; }, 5000));
    window->Pause1Click();
    window->Pause1Click(); // the first play request ends, superseded
    const int resumedAt = music().Position();
    QTest::qWait(100); // its notification arrives now
    EXPECT_GE(music().Position(), resumedAt) << "not rewound";
    EXPECT_EQ(music().Mode(), Mode::Playing);
}

TEST_F(SoundRules, EffectsPlayAtTheirMomentsOnlyWithSoundOn)
{
    window->Soundon1Click(); // off: nothing plays
    EXPECT_FALSE(window->Soundon1->isChecked());
    game().StartGame();
    game().FormKeyDown(VK_UP);
    window->Pause1Click();
    window->Pause1Click();
    EXPECT_TRUE(window->effects.empty());

    window->Soundon1Click(); // on again: the confirmation sound
    EXPECT_TRUE(window->Soundon1->isChecked());
    EXPECT_EQ(window->effects, (std::vector<std::string>{"dummy.wav"}));
}

TEST_F(SoundRules, CongratulationsPlayOnlyWithSoundOn)
{
    HighscorenameDlg = new THighscorenameDlg(window.get());
    ModalAnswer answer({[](QWidget* modal) { modal->close(); return true; },
                        [](QWidget* modal) { modal->close(); return true; }});
    game().SoundOn = false;
    game().StartGame();
    game().Points = 10;
    window->GameEnded();
    EXPECT_TRUE(window->effects.empty()) << "not even congrats.wav";

    game().SoundOn = true;
    window->GameEnded();
    EXPECT_EQ(window->effects, (std::vector<std::string>{"congrats.wav"}));
    delete HighscorenameDlg;
    HighscorenameDlg = nullptr;
}

TEST_F(SoundRules, LoadingTheSettingsSetsTheCheckMarksAndConfirmsSoundOn)
{
    struct Case {
        const char* file;
        bool music, sound;
        std::vector<std::string> effects;
    };
    const std::vector<Case> cases = {
        {nullptr, true, true, {"dummy.wav"}},
        {"[brickvault]\r\nsoundon=0\r\nmusicon=2\r\n", true, false, {}},
        {"[BRICKVAULT]\r\nSoundOn=false\r\nmusicon=0\r\n", false, true, {"dummy.wav"}},
    };
    TDlgOnlineScore dialog(window.get());
    DlgOnlineScore = &dialog;
    for (const Case& c : cases) {
        QFile::remove("settings.dat");
        if (c.file) {
            QFile file("settings.dat");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.file);
        }
        window->effects.clear();
        window->LoadSettings();
        EXPECT_EQ(game().MusicOn, c.music) << (c.file ? c.file : "no file");
        EXPECT_EQ(window->Musicon1->isChecked(), c.music);
        EXPECT_EQ(game().SoundOn, c.sound);
        EXPECT_EQ(window->Soundon1->isChecked(), c.sound);
        EXPECT_EQ(window->effects, c.effects);
    }
    DlgOnlineScore = nullptr;
}
