// What the sound writes to the log (category brickvault.audio) on a normal
// start of the sound and the music: nothing with the default rules; with
// debug lines asked for, the plugin and where it came from, the device SDL
// opened, the music file and the soundfonts chosen and loaded. Each run is
// a fresh child process, where nothing has sounded yet.
#include "AudioPlugin.h"
#include "AudioTestSupport.h"
#include "MusicPlayer.h"
#include "SoundEffects.h"
#include "SoundFont.h"
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <ostream>
#include <string>

using brickvault::audio::MusicPlayer;
using brickvault::testing::ChildRole;
using brickvault::testing::RunChildOf;
using namespace audio_test;

namespace {

struct Rules {
    const char* name;    // of the case
    const char* rules;   // QT_LOGGING_RULES; empty for Qt's defaults
    bool debugLines;     // the start's debug lines are expected
};

const Rules kRules[] = {
    {"DefaultRules", "", false},
    {"DebugRules", "brickvault.*.debug=true", true},
};

void PrintTo(const Rules& rules, std::ostream* out) { *out << rules.name; }

class AudioStartLog : public testing::TestWithParam<Rules> {};

} // namespace

TEST_P(AudioStartLog, ShowsPluginDeviceAndSoundfontsOnlyWhenAsked)
{
    const Rules& c = GetParam();
    const auto outcome = RunChildOf(QCoreApplication::applicationFilePath(), "audioLogChild.*", "normal-start",
                                    {QStringLiteral("QT_LOGGING_RULES=") + c.rules, "QT_MESSAGE_PATTERN="}, true);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.constData();
    const QString errors = QString::fromLocal8Bit(outcome.errors);
    if (!c.debugLines) {
        EXPECT_FALSE(errors.contains(QLatin1String("brickvault."))) << outcome.errors.constData();
        return;
    }
    const std::string own = brickvault::audio::FindOwnSoundFont();
    ASSERT_FALSE(own.empty());
    const QString expected[] = {
        "brickvault.audio: loaded the sound plugin from "
            + QString::fromStdString(brickvault::audio::AudioPluginPath()) + "\n",
        QStringLiteral("brickvault.audio: sound device opened: driver dummy, "),
        QStringLiteral(", 44100 Hz, 2 channels, 16-bit signed, 1024 frames a buffer\n"),
        QStringLiteral("brickvault.audio: music file opened: " MUSIC_DIR "/zirodo.mid "),
        "brickvault.audio: soundfonts chosen for the music: " + QString::fromStdString(own),
        "brickvault.audio: soundfont loaded: " + QString::fromStdString(own) + "\n",
    };
    for (const QString& line : expected)
        EXPECT_TRUE(errors.contains(line)) << line.toStdString() << "\nnot in:\n" << outcome.errors.constData();
}

INSTANTIATE_TEST_SUITE_P(Start, AudioStartLog, testing::ValuesIn(kRules),
                         [](const testing::TestParamInfo<Rules>& info) { return std::string(info.param.name); });

// In a child process: an effect, then the game's music until it sounds.
void NormalStartChild()
{
    QTemporaryDir dir;
    ASSERT_TRUE(WriteToneWav(dir.filePath("tone.wav"), 1));
    brickvault::audio::PlaySound(dir.filePath("tone.wav").toStdString(), false);

    MusicPlayer player;
    player.Open(MUSIC_DIR "/zirodo.mid");
    player.Play();
    ASSERT_EQ(player.Mode(), MusicPlayer::MusicMode::Playing);
    EXPECT_TRUE(WaitUntil([&] { return player.RenderSlices().finished > 0; }, 10000));
    player.Stop();
}

const bool kNormalStartChild =
    ChildRole() == "normal-start"
    && brickvault::testing::RegisterChildTest<NormalStartChild>("audioLogChild", "NormalStart");
