// The music player on the dummy driver with a 1.5 s fixture (one bar of 3/4
// at 120 bpm, 480 ticks per quarter: 960 ticks a second, 1440 in all).
#include "AudioTestSupport.h"
#include "MusicPlayer.h"

#include <QTemporaryDir>

#include <chrono>
#include <vector>

using brickvault::audio::MusicPlayer;
using Mode = MusicPlayer::MusicMode;
using Result = MusicPlayer::NotifyResult;
using namespace audio_test;

namespace {

// Lower bound for the timing checks below: the 1440 ticks of the fixture at 960 ticks a second.
constexpr double kFixtureSeconds = 1.5;
const std::string kFixture = FIXTURES_DIR "/short.mid";

// One notification as the test saw it: the result, whether the slot ran on the application's main
// thread, and when it arrived.
struct Received {
    Result result;
    bool onUiThread;
    std::chrono::steady_clock::time_point at;
};

class audioMusic : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The player is the context object, so this slot runs on the player's thread; onUiThread
        // checks that this thread is the application's main thread.
        QObject::connect(&player, &MusicPlayer::notify, &player, [this](Result r) {
            received.push_back({r, QThread::currentThread() == QCoreApplication::instance()->thread(),
                                std::chrono::steady_clock::now()});
        });
        // Open leaves the player Stopped at once; later tests show the first Play waits for the
        // load.
        player.Open(kFixture);
        ASSERT_EQ(player.Mode(), Mode::Stopped);
    }

    // True once at least count notifications have arrived, false after timeoutMs without them.
    bool WaitForNotifications(std::size_t count, int timeoutMs = 5000)
    {
        return WaitUntil([&] { return received.size() >= count; }, timeoutMs);
    }

    MusicPlayer player;
    std::vector<Received> received;
};

} // namespace

TEST_F(audioMusic, PlaysToTheEndThenIsStoppedAndNotifiesOnTheUiThread)
{
    const auto start = std::chrono::steady_clock::now();
    player.Play();
    EXPECT_EQ(player.Mode(), Mode::Playing);
    ASSERT_TRUE(WaitForNotifications(1));

    // Measured from just before Play to the notification's arrival, so it includes any loading
    // time; the check only sets a lower bound of 1.45 s.
    const double took = std::chrono::duration<double>(received[0].at - start).count();
    EXPECT_GE(took, kFixtureSeconds - 0.05); // it really played in real time
    EXPECT_EQ(received[0].result, Result::Successful);
    EXPECT_TRUE(received[0].onUiThread);
    EXPECT_EQ(player.Mode(), Mode::Stopped);
    // Position is in ticks, so a piece played to its end has reached at least 1440.
    EXPECT_GE(player.Position(), 1440);
}

TEST_F(audioMusic, StopKeepsThePositionAndPlayContinuesFromIt)
{
    player.Play();
    // 300 ticks is about 0.31 s at 960 ticks a second, well inside the piece.
    ASSERT_TRUE(WaitUntil([&] { return player.Position() > 300; }, 5000));
    player.Stop();
    EXPECT_EQ(player.Mode(), Mode::Stopped);
    const int stoppedAt = player.Position();

    // While stopped the position must not move, even with the event loop running.
    RunEventLoopFor(300);
    EXPECT_EQ(player.Position(), stoppedAt);

    player.Play();
    // Play resumes from the stop point rather than from zero.
    EXPECT_GE(player.Position(), stoppedAt);
    EXPECT_TRUE(WaitUntil([&] { return player.Position() > stoppedAt; }, 5000));
}

TEST_F(audioMusic, RewindReturnsToTheStart)
{
    player.Play();
    ASSERT_TRUE(WaitUntil([&] { return player.Position() > 300; }, 5000));
    const int before = player.Position();

    player.Rewind();
    EXPECT_EQ(player.Mode(), Mode::Stopped);
    EXPECT_EQ(player.Position(), 0);
    player.Play();
    EXPECT_EQ(player.Mode(), Mode::Playing);
    // After Rewind, play starts over, so the position is below where it had reached.
    EXPECT_LT(player.Position(), before);
}

TEST_F(audioMusic, PlayAtTheEndStartsAgainFromTheBeginning)
{
    player.Play();
    ASSERT_TRUE(WaitForNotifications(1));
    ASSERT_EQ(player.Mode(), Mode::Stopped);

    player.Play();
    EXPECT_EQ(player.Mode(), Mode::Playing);
    // 700 ticks is under half of the 1440, so Play at the end restarted from the beginning instead
    // of staying at the end.
    EXPECT_LT(player.Position(), 700);
    ASSERT_TRUE(WaitForNotifications(2));
    EXPECT_EQ(received[1].result, Result::Successful);
}

TEST_F(audioMusic, NotifyHandlerThatRewindsAndPlaysLoopsThePiece)
{
    // The game's loop: on a notification, if stopped, rewind and play.
    std::vector<std::chrono::steady_clock::time_point> restarts;
    // Connected after SetUp's handler, so both run for each notification; the Stopped check lets
    // the handler ignore notifications that do not end a pass.
    QObject::connect(&player, &MusicPlayer::notify, &player, [&] {
        if (player.Mode() == Mode::Stopped) {
            player.Rewind();
            player.Play();
            restarts.push_back(std::chrono::steady_clock::now());
        }
    });
    const auto start = std::chrono::steady_clock::now();
    player.Play();
    ASSERT_TRUE(WaitUntil([&] { return restarts.size() >= 2; }, 8000));
    player.Stop();

    // Two full passes, each played to its end.
    const double second = std::chrono::duration<double>(restarts[1] - start).count();
    // The second restart comes after two full passes of 1.5 s, with 0.1 s allowed for timing.
    EXPECT_GE(second, 2 * kFixtureSeconds - 0.1);
}

TEST_F(audioMusic, EachPlayRequestNotifiesOnceWhenItEnds)
{
    player.Play();
    player.Play(); // supersedes the first request
    player.Stop(); // aborts the second; asks for nothing itself
    // Nothing is delivered during the calls themselves; the two results below arrive only once the
    // event loop runs.
    EXPECT_TRUE(received.empty()) << "notifications arrive later, as events";

    RunEventLoopFor(300);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].result, Result::Superseded);
    EXPECT_EQ(received[1].result, Result::Aborted);
    EXPECT_TRUE(received[0].onUiThread);
    EXPECT_TRUE(received[1].onUiThread);
}

TEST_F(audioMusic, StopNotifiesOnlyWhenRequested)
{
    player.Stop();
    RunEventLoopFor(200);
    EXPECT_TRUE(received.empty());

    // Arms a one-shot flag so that the next Stop reports Successful.
    player.RequestNotify();
    player.Stop();
    RunEventLoopFor(200);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].result, Result::Successful);

    // The flag was used up by that stop.
    player.Stop();
    RunEventLoopFor(200);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(audioMusic, PlayUsesUpTheOneShotFlag)
{
    player.RequestNotify();
    player.Play();
    player.Stop();
    RunEventLoopFor(300);
    ASSERT_EQ(received.size(), 1u); // the play's own, not one for the stop
    EXPECT_EQ(received[0].result, Result::Aborted);
}

TEST(audioMusicFile, MissingOrUnreadableFileLeavesThePlayerSilentAndNotOpen)
{
    QTemporaryDir dir;
    QFile garbage(dir.filePath("garbage.mid"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("this is no MIDI file");
    garbage.close();

    // Three unusable paths: a file that does not exist, a file whose content is not MIDI, and a
    // directory.
    for (const QString& path : {dir.filePath("missing.mid"), dir.filePath("garbage.mid"), dir.path()}) {
        MusicPlayer player;
        int notifications = 0;
        QObject::connect(&player, &MusicPlayer::notify, [&] { ++notifications; });
        player.Open(path.toStdString());
        EXPECT_EQ(player.Mode(), Mode::NotOpen) << path.toStdString();
        // With the player NotOpen, none of these calls changes its mode or notifies, even with the
        // flag armed.
        player.RequestNotify();
        player.Rewind();
        player.Play();
        player.Stop();
        RunEventLoopFor(100);
        EXPECT_EQ(player.Mode(), Mode::NotOpen);
        EXPECT_EQ(notifications, 0);
    }
}

TEST(audioMusicFile, OpenIsReadyAtOnceAndTheFirstPlayWaitsForTheLoad)
{
    MusicPlayer player;
    // The game's own piece, not the short fixture; Play blocks until it and the soundfont are
    // loaded.
    player.Open(MUSIC_DIR "/zirodo.mid");
    EXPECT_EQ(player.Mode(), Mode::Stopped);
    player.Play(); // waits for the soundfont and the piece
    EXPECT_EQ(player.Mode(), Mode::Playing);
    player.Stop();
}
