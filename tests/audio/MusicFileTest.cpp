// Music files the player must refuse: it stays NotOpen and silent, exactly
// as for a missing file, instead of playing for ever or holding up the exit.
#include "AudioTestSupport.h"
#include "MusicPlayer.h"
#include "SoundFont.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <fluidsynth.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <string>
#include <vector>

using brickvault::audio::AudioOutput;
using brickvault::audio::Synthesizer;
using brickvault::audio::MusicPlayer;
using Mode = MusicPlayer::MusicMode;
using namespace audio_test;

namespace {

constexpr std::size_t kLimit = 4 * 1024 * 1024;

using Bytes = std::vector<std::uint8_t>;

void Append32(Bytes& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

// A one-track file whose track holds exactly the given bytes.
Bytes MidiFile(const Bytes& track, std::uint32_t headerLength = 6)
{
    Bytes out{'M', 'T', 'h', 'd'};
    Append32(out, headerLength);
    out.insert(out.end(), {0x00, 0x00, 0x00, 0x01, 0x01, 0xe0}); // format 0, one track, 480
    out.resize(out.size() + (headerLength - 6), 0);
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    Append32(out, std::uint32_t(track.size()));
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

// One note of a quarter, then the end of the track.
const Bytes kOneNote{0x00, 0x90, 0x3c, 0x50, 0x83, 0x60, 0x80, 0x3c, 0x00, 0x00, 0xff, 0x2f, 0x00};

// A valid piece grown to totalBytes by a chunk of a kind players pass over.
Bytes PaddedTo(std::size_t totalBytes)
{
    Bytes out = MidiFile(kOneNote);
    const std::size_t padding = totalBytes - out.size() - 8;
    out.insert(out.end(), {'X', 'p', 'a', 'd'});
    Append32(out, std::uint32_t(padding));
    out.resize(totalBytes, 0);
    return out;
}

void WriteFile(const QString& path, const Bytes& data)
{
    std::ofstream(path.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

struct BadFile {
    const char* what;
    Bytes data;
};

std::vector<BadFile> BadFiles()
{
    return {
        {"a data byte with no status before it", MidiFile({0x00, 0x3c, 0x50, 0x00, 0xff, 0x2f, 0x00})},
        {"a status that has no place in a file", MidiFile({0x00, 0xf4, 0x00, 0xff, 0x2f, 0x00})},
        {"an event running past its track", MidiFile({0x00, 0x90, 0x3c})},
        {"a meta event longer than its track", MidiFile({0x00, 0xff, 0x01, 0x40, 'x'})},
        {"fewer tracks than the header says", [] {
             Bytes b = MidiFile(kOneNote);
             b[11] = 2;
             return b;
         }()},
        {"time-code timing", [] {
             Bytes b = MidiFile(kOneNote);
             b[12] = 0xe7;
             return b;
         }()},
        {"a header longer than six bytes", MidiFile(kOneNote, 8)},
        {"no events at all", MidiFile({})},
        {"only the end of the track", MidiFile({0x00, 0xff, 0x2f, 0x00})},
        {"notes that all start and end at once", MidiFile({0x00, 0x90, 0x3c, 0x50, 0x00, 0x80, 0x3c, 0x00,
                                                           0x00, 0xff, 0x2f, 0x00})},
        {"one byte over 4 MiB", PaddedTo(kLimit + 1)},
    };
}

} // namespace

TEST(audioMusicFile, UnplayableFilesLeaveThePlayerNotOpenAndSilent)
{
    QTemporaryDir dir;
    for (const BadFile& bad : BadFiles()) {
        WriteFile(dir.filePath("zirodo.mid"), bad.data);
        MusicPlayer player;
        int notifications = 0;
        QObject::connect(&player, &MusicPlayer::notify, [&] { ++notifications; });
        player.Open(dir.filePath("zirodo.mid").toStdString());
        EXPECT_EQ(player.Mode(), Mode::NotOpen) << bad.what;

        // The game's commands, and its loop on every notification.
        QObject::connect(&player, &MusicPlayer::notify, &player, [&] {
            if (player.Mode() == Mode::Stopped) {
                player.Rewind();
                player.Play();
            }
            player.RequestNotify();
        });
        player.Rewind();
        player.Play();
        EXPECT_NE(player.Mode(), Mode::Playing) << bad.what;
        RunEventLoopFor(300);
        EXPECT_EQ(notifications, 0) << bad.what;
    }
}

TEST(audioMusicFile, FileOfExactly4MiBStillOpens)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("zirodo.mid"), PaddedTo(kLimit));
    MusicPlayer player;
    player.Open(dir.filePath("zirodo.mid").toStdString());
    EXPECT_EQ(player.Mode(), Mode::Stopped);
}

TEST(audioMusicFile, FifoInPlaceOfTheMusicFileLeavesThePlayerNotOpen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zirodo.mid");
    ASSERT_TRUE(MakeFifo(path));
    MusicPlayer player;
    auto open = std::async(std::launch::async, [&] { player.Open(path.toStdString()); });
    const bool returned = open.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!returned) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    open.wait();
    EXPECT_TRUE(returned);
    EXPECT_EQ(player.Mode(), Mode::NotOpen);
}

// Should the synthesizer still reject a file after all, the piece ends
// there, reported as a failure rather than playing silence for ever.
TEST(audioMusicFile, SynthesizerThatGivesUpOnTheFileSaysSo)
{
    auto* backend = AudioOutput::Instance().Backend();
    ASSERT_TRUE(backend);
    auto synth = backend->CreateSynthesizer(MidiFile(kOneNote, 8), AudioOutput::kSampleRate,
                                            {brickvault::audio::FindSoundFont()});
    ASSERT_TRUE(synth);
    synth->Play();
    std::vector<std::int16_t> buffer(2 * 1024);
    auto result = Synthesizer::RenderResult::Running;
    for (int i = 0; i < 100 && result == Synthesizer::RenderResult::Running; ++i)
        result = synth->Render(buffer.data(), 1024);
    EXPECT_EQ(result, Synthesizer::RenderResult::Failed);
}

TEST(audioMusicFile, PlayerThatNeverPlayedLoadsNothingOnTheWayOut)
{
    const std::string soundFont = brickvault::audio::FindSoundFont();
    ASSERT_FALSE(soundFont.empty()) << "no General MIDI soundfont installed";
    const auto fontBytes = QFileInfo(QString::fromStdString(soundFont)).size();

    long long before = 0;
    {
        MusicPlayer player;
        player.Open(MUSIC_DIR "/zirodo.mid");
        ASSERT_EQ(player.Mode(), Mode::Stopped);
        before = BytesReadByProcess();
        ASSERT_GE(before, 0);
    }
    // Loading the soundfont would read a good part of it.
    EXPECT_LT(BytesReadByProcess() - before, fontBytes / 10);
}

TEST(audioMusicFile, SynthesizerSettingsDoNotAskTheSoundDriverForDevices)
{
    // With SDL's audio running, a settings object that registered FluidSynth's
    // SDL driver would read SDL's device list, which the idle-close thread
    // may be freeing at that moment.
    ASSERT_TRUE(AudioOutput::Instance().WithDevice([] {}));
    auto synth = AudioOutput::Instance().Backend()->CreateSynthesizer(
        MidiFile(kOneNote), AudioOutput::kSampleRate, {brickvault::audio::FindSoundFont()});
    ASSERT_TRUE(synth);
    fluid_settings_t* settings = new_fluid_settings();
    EXPECT_EQ(fluid_settings_get_type(settings, "audio.sdl2.device"), FLUID_NO_TYPE);
    delete_fluid_settings(settings);
}
