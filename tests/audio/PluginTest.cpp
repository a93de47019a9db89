// The sound libraries come from a plugin loaded on first use. A plugin that
// is missing, is no library at all or needs a library that is not installed
// leaves the game silent, exactly as a missing sound device does.
#include "AudioPlugin.h"
#include "AudioTestSupport.h"
#include "MusicPlayer.h"
#include "SoundEffects.h"
#include "support/ChildProcess.h"

#include <QFile>
#include <QTemporaryDir>

using brickvault::audio::AudioOutput;
using brickvault::audio::MusicPlayer;
using brickvault::audio::PlaySound;
using brickvault::testing::ChildRole;
using brickvault::testing::RunChild;
using namespace audio_test;

namespace {

constexpr const char* kPluginVariable = "BRICKVAULT_TEST_PLUGIN";

// A copy of the real plugin that names a library no system has.
bool WritePluginNeedingAMissingLibrary(const QString& path)
{
    QFile real(QString::fromStdString(brickvault::audio::AudioPluginPath()));
    if (!real.open(QIODevice::ReadOnly))
        return false;
    QByteArray image = real.readAll();
    const QByteArray needed = "libfluidsynth.so.3";
    const int at = image.indexOf(needed + '\0');
    if (at < 0)
        return false;
    image.replace(at, needed.size(), "libfluidsynth.so.9"); // same length, no such version
    QFile copy(path);
    return copy.open(QIODevice::WriteOnly) && copy.write(image) == image.size();
}

} // namespace

TEST(audioPlugin, IsFoundBesideTheProgramOrInTheBuild)
{
    ASSERT_NE(AudioOutput::Instance().Backend(), nullptr);
}

TEST(audioPlugin, AnUnusablePluginMeansSilenceAndNothingBlocks)
{
    QTemporaryDir dir;
    QFile garbage(dir.filePath("garbage.so"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("this is no shared library");
    garbage.close();
    ASSERT_TRUE(WritePluginNeedingAMissingLibrary(dir.filePath("needs-missing.so")));

    for (const char* name : {"missing.so", "garbage.so", "needs-missing.so"}) {
        EXPECT_EQ(RunChild("audioPluginChild.*", "unusable-plugin",
                           {QString(kPluginVariable) + "=" + dir.filePath(name)}),
                  0)
            << name;
    }
}

// In a child process: every sound the game makes, with the plugin that
// cannot be used.
void UnusablePluginChild()
{
    AudioOutput::Instance().UsePluginForTesting(std::getenv(kPluginVariable));
    QTemporaryDir dir;
    ASSERT_TRUE(WriteToneWav(dir.filePath("long.wav"), 90));

    PlaySound(dir.filePath("long.wav").toStdString(), false); // the first: loads in the background
    PlaySound(dir.filePath("long.wav").toStdString(), true);  // would outlast the child's time
    PlaySound("missing.wav", true);
    EXPECT_EQ(AudioOutput::Instance().Backend(), nullptr);
    EXPECT_FALSE(AudioOutput::Instance().IsOpen());

    MusicPlayer player;
    int notifications = 0;
    QObject::connect(&player, &MusicPlayer::notify, [&] { ++notifications; });
    player.Open(FIXTURES_DIR "/short.mid");
    player.Rewind();
    player.Play();
    EXPECT_NE(player.Mode(), MusicPlayer::MusicMode::Playing);
    RunEventLoopFor(500);
    player.Stop();
    EXPECT_EQ(notifications, 0);
}

const bool kUnusablePluginChild =
    ChildRole() == "unusable-plugin"
    && brickvault::testing::RegisterChildTest<UnusablePluginChild>("audioPluginChild", "StaysSilent");
