// The sound libraries come from a plugin loaded on first use. A plugin that
// is missing, is no library at all or needs a library that is not installed
// leaves the game silent, exactly as a missing sound device does, and the
// log says why. Each such plugin lies beside a copy of this test program,
// where the program looks for it.
#include "AudioPlugin.h"
#include "AudioTestSupport.h"
#include "MusicPlayer.h"
#include "SoundEffects.h"
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using brickvault::audio::AudioOutput;
using brickvault::audio::MusicPlayer;
using brickvault::audio::PlaySound;
using brickvault::testing::ChildRole;
using brickvault::testing::RunChildOf;
using namespace audio_test;

namespace {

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

namespace {

enum class Plugin { Missing, Garbage, NeedsAMissingLibrary };

struct UnusablePlugin {
    const char* name;       // of the case
    Plugin plugin;          // what lies beside the program as its plugin
    const char* loaderSays; // the dynamic loader's reason, which the log gives
};

const UnusablePlugin kUnusablePlugins[] = {
    {"missing", Plugin::Missing, "cannot open shared object file: No such file or directory"},
    {"garbage", Plugin::Garbage, "file too short"},
    {"needs-missing", Plugin::NeedsAMissingLibrary,
     "libfluidsynth.so.9: cannot open shared object file: No such file or directory"},
};

bool WritePlugin(Plugin plugin, const QString& path)
{
    switch (plugin) {
    case Plugin::Missing:
        return true;
    case Plugin::Garbage: {
        QFile garbage(path);
        return garbage.open(QIODevice::WriteOnly) && garbage.write("this is no shared library") > 0;
    }
    case Plugin::NeedsAMissingLibrary:
        return WritePluginNeedingAMissingLibrary(path);
    }
    return false;
}

} // namespace

TEST(audioPlugin, AnUnusablePluginMeansSilenceAndNothingBlocksAndTheLogSaysWhy)
{
    for (const UnusablePlugin& c : kUnusablePlugins) {
        QTemporaryDir dir;
        const QString program = dir.filePath("audio_tests");
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program));
        const QString plugin = dir.filePath(QString::fromLatin1(brickvault::audio::kAudioPluginFileName));
        ASSERT_TRUE(WritePlugin(c.plugin, plugin)) << c.name;

        // Warnings reach standard error without any logging rules.
        const auto outcome = RunChildOf(program, "audioPluginChild.*", "unusable-plugin",
                                        {"QT_LOGGING_RULES=", "QT_MESSAGE_PATTERN="}, true);
        EXPECT_EQ(outcome.exitCode, 0) << c.name;
        const QString errors = QString::fromLocal8Bit(outcome.errors);
        const QString warning = "brickvault.audio: the sound plugin " + plugin
            + " cannot be loaded, the game stays silent: ";
        EXPECT_EQ(errors.count(warning), 1) << c.name << "\n" << outcome.errors.constData();
        EXPECT_TRUE(errors.contains(QLatin1String(c.loaderSays))) << c.name << "\n" << outcome.errors.constData();
    }
}

// In a child process beside a plugin that cannot be used: every sound the
// game makes.
void UnusablePluginChild()
{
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
