// Behaviour that depends on the sound driver, checked in a child process of
// this test program started with another SDL_AUDIODRIVER: no device at all,
// and the disk driver, whose output file shows that sound really came out.
#include "AudioTestSupport.h"
#include "support/ChildProcess.h"
#include "MusicPlayer.h"
#include "SoundEffects.h"
#include "SoundFont.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <cstdlib>

using brickvault::audio::MusicPlayer;
using brickvault::audio::PlaySound;
using namespace audio_test;
using brickvault::testing::ChildRole;
using brickvault::testing::RegisterChildTest;
using brickvault::testing::RunChild;

namespace {

// Largest absolute sample in a file of raw 16-bit samples.
int PeakOfRawFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray raw = f.readAll();
    int peak = 0;
    for (int i = 0; i + 1 < raw.size(); i += 2) {
        const int v = qint16(quint8(raw[i]) | (quint8(raw[i + 1]) << 8));
        peak = std::max(peak, std::abs(v));
    }
    return peak;
}

} // namespace

// ---- No sound device --------------------------------------------------------

TEST(audioNoDevice, EverythingIsSilentAndNothingBlocks)
{
    EXPECT_EQ(RunChild("audioNoDeviceChild.*", "nodevice", {"SDL_AUDIODRIVER=no-such-driver"}), 0);
}

// Runs only in a child process started with SDL_AUDIODRIVER=no-such-driver.
void NoDeviceChild()
{
    QTemporaryDir dir;
    // A 90-second sound: a play that waited for it would outlast the
    // child's 60-second limit.
    ASSERT_TRUE(WriteToneWav(dir.filePath("long.wav"), 90));

    // A synchronous play that waited for this sound would outlast the
    // test's time limit; without a device it returns at once.
    PlaySound(dir.filePath("long.wav").toStdString(), true);
    PlaySound("missing.wav", true);
    EXPECT_FALSE(brickvault::audio::AudioOutput::Instance().IsOpen());

    MusicPlayer player;
    int notifications = 0;
    QObject::connect(&player, &MusicPlayer::notify, [&] { ++notifications; });
    player.Open(FIXTURES_DIR "/short.mid");
    const long long before = BytesReadByProcess();
    player.Play();
    EXPECT_NE(player.Mode(), MusicPlayer::MusicMode::Playing);
    // With nothing to play it on, the soundfont is never loaded: loading it
    // would read a good part of it.
    const QFileInfo soundFont(QString::fromStdString(brickvault::audio::FindSoundFont()));
    ASSERT_TRUE(soundFont.exists()) << "no General MIDI soundfont installed";
    EXPECT_LT(BytesReadByProcess() - before, soundFont.size() / 10);
    RunEventLoopFor(2000);
    EXPECT_EQ(notifications, 0);
    player.Rewind();
    player.Stop();
}

// ---- Sound that really comes out ---------------------------------------------

TEST(audioDiskOutput, EffectsAndMusicReachTheDevice)
{
    QTemporaryDir dir;
    for (const QString role : {"effect", "music"}) {
        const QString file = dir.filePath(role + ".raw");
        ASSERT_EQ(RunChild("audioDiskOutputChild.*", role,
                           {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + file}), 0);
        EXPECT_GT(PeakOfRawFile(file), 1000) << role.toStdString() << " was silent";
    }
}

// Runs only in a child process whose sound goes to a file.
void DiskOutputChild()
{
    if (ChildRole() == "effect") {
        PlaySound(SOUNDS_DIR "/remove.wav", true);
    } else {
        MusicPlayer player;
        player.Open(FIXTURES_DIR "/short.mid");
        player.Play();
        ASSERT_TRUE(WaitUntil([&] { return player.Mode() == MusicPlayer::MusicMode::Stopped; }, 5000));
    }
}

// ---- The shipped music without a General MIDI soundfont ----------------------

// The child runs in a mount namespace of its own in which the folders where
// distributions put soundfonts are empty, as on a machine without any; the
// game's own soundfont must then play the whole piece it ships.
TEST(audioWithoutSystemSoundFont, TheShippedMusicStillSounds)
{
    if (QProcess::execute("unshare", {"-rm", "true"}) != 0)
        GTEST_SKIP() << "no mount namespace for this user";
    QTemporaryDir dir;
    const QString file = dir.filePath("music.raw");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(brickvault::testing::kChildRoleVariable, "no-system-soundfont");
    env.insert("SDL_AUDIODRIVER", "disk");
    env.insert("SDL_DISKAUDIOFILE", file);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start("unshare", {"-rm", "sh", "-c",
                            "for d in /usr/share/sounds /usr/share/soundfonts; do "
                            "  [ -d \"$d\" ] && { mount -t tmpfs none \"$d\" || exit 9; }; "
                            "done; exec \"$0\" --gtest_filter='audioNoSystemSoundFontChild.*'",
                            QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0);
    EXPECT_GT(PeakOfRawFile(file), 1000) << "the music was silent";
}

// Runs only in that child: no system soundfont to be found, and two
// seconds of the shipped piece go to the output file.
void NoSystemSoundFontChild()
{
    ASSERT_EQ(brickvault::audio::FindSoundFont(), "");
    const QString output = QProcessEnvironment::systemEnvironment().value("SDL_DISKAUDIOFILE");
    MusicPlayer player;
    player.Open(MUSIC_DIR "/zirodo.mid");
    player.Play();
    ASSERT_EQ(player.Mode(), MusicPlayer::MusicMode::Playing);
    const qint64 twoSeconds = 2LL * brickvault::audio::AudioOutput::kSampleRate
                              * brickvault::audio::AudioOutput::kBytesPerFrame;
    EXPECT_TRUE(WaitUntil([&] { return QFileInfo(output).size() >= twoSeconds; }, 20000));
    player.Stop();
}

// ---- A device that never blocks ---------------------------------------------

// The disk driver with no delay takes every buffer at once, like ALSA's null
// device: the music must still be rendered no faster than real time.
TEST(audioNonBlockingDevice, MusicKeepsToRealTime)
{
    QTemporaryDir dir;
    EXPECT_EQ(RunChild("audioNonBlockingDeviceChild.*", "nonblocking",
                       {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIODELAY=0",
                        "SDL_DISKAUDIOFILE=" + dir.filePath("out.raw")}),
              0);
}

// Runs only in a child process whose device never blocks.
void NonBlockingChild()
{
    const QString output = QProcessEnvironment::systemEnvironment().value("SDL_DISKAUDIOFILE");
    const auto start = std::chrono::steady_clock::now();
    MusicPlayer player;
    player.Open(FIXTURES_DIR "/short.mid");
    player.Play();
    ASSERT_EQ(player.Mode(), MusicPlayer::MusicMode::Playing);
    RunEventLoopFor(600);

    // Everything written and reached so far, then the time: the time is
    // read last, so it is never less than the time that output took.
    const long long framesWritten = QFileInfo(output).size() / brickvault::audio::AudioOutput::kBytesPerFrame;
    const int position = player.Position();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Ahead of the clock by a few device buffers at most (1024 frames each):
    // the pacer allows two, the driver's own buffering adds a little more
    // on a slow (sanitized) build. Without pacing the device runs ahead by
    // millions of frames.
    const double framesAllowed = elapsed * brickvault::audio::AudioOutput::kSampleRate + 8 * 1024;
    EXPECT_GT(framesWritten, 0);
    EXPECT_LE(framesWritten, framesAllowed) << "after " << elapsed << " s";
    // The fixture runs at 960 ticks a second.
    EXPECT_GT(position, 0);
    EXPECT_LE(position, 960.0 * framesAllowed / brickvault::audio::AudioOutput::kSampleRate)
        << "after " << elapsed << " s";
    player.Stop();
}

// The child tests exist only in the child processes, so a normal run
// neither lists nor skips them.
const bool kChildTestsRegistered =
    RegisterChildTest<NoDeviceChild>("audioNoDeviceChild", "EverythingIsSilentAndNothingBlocks") &&
    RegisterChildTest<DiskOutputChild>("audioDiskOutputChild", "PlaysSomething") &&
    RegisterChildTest<NonBlockingChild>("audioNonBlockingDeviceChild", "KeepsToRealTime") &&
    RegisterChildTest<NoSystemSoundFontChild>("audioNoSystemSoundFontChild", "PlaysThePiece");
