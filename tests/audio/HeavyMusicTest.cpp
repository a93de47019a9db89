// The largest music file the player accepts, packed with notes that all start
// at once: the first slice of the piece works through every one of them on
// the audio thread. Commands from the UI thread must not wait for that slice.
#include "AudioTestSupport.h"
#include "MusicPlayer.h"

#include <QTemporaryDir>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using brickvault::audio::MusicPlayer;
using Mode = MusicPlayer::MusicMode;
using namespace audio_test;

namespace {

void Append32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

// One track of 4 MiB: notes on and off, all at tick 0, then a quarter's rest.
std::vector<std::uint8_t> DenseMidi()
{
    constexpr std::size_t kTotal = 4 * 1024 * 1024;
    std::vector<std::uint8_t> track{0x00, 0x90, 0x3c, 0x50};
    for (int i = 0; track.size() + 8 + 22 + 3 < kTotal; ++i)
        track.insert(track.end(), {0x00, std::uint8_t(0x24 + i % 60), std::uint8_t(i % 2 ? 0 : 0x50)});
    track.insert(track.end(), {0x83, 0x60, 0xff, 0x2f, 0x00});
    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xe0, 'M', 'T', 'r', 'k'};
    Append32(file, std::uint32_t(track.size()));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

struct Command {
    const char* name;
    std::function<void(MusicPlayer&)> give;
    bool silences; // the piece renders no further slice once the command is applied
};

std::vector<Command> Commands()
{
    return {
        {"Stop", [](MusicPlayer& p) { p.Stop(); }, true},
        {"Rewind", [](MusicPlayer& p) { p.Rewind(); }, true},
        {"RequestNotify then Stop", [](MusicPlayer& p) { p.RequestNotify(); p.Stop(); }, true},
        {"Play again", [](MusicPlayer& p) { p.Play(); }, false},
        {"Mode and Position", [](MusicPlayer& p) { (void)p.Mode(); (void)p.Position(); }, false},
    };
}

} // namespace

TEST(audioHeavyMusic, CommandsReturnWhileTheBurstOfNotesIsStillBeingRendered)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("dense.mid").toStdString();
    const auto data = DenseMidi();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));

    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.name);
        MusicPlayer player;
        player.Open(path);
        ASSERT_EQ(player.Mode(), Mode::Stopped);
        player.Play();
        ASSERT_TRUE(WaitUntil([&] { return player.RenderSlices().started >= 1; }, 10000));

        command.give(player);

        // The first slice of the piece, the one with every note in it, had
        // not finished when the command returned.
        EXPECT_EQ(player.RenderSlices().finished, 0);

        ASSERT_TRUE(WaitUntil([&] { return player.RenderSlices().finished >= 1; }, 20000));
        if (command.silences) {
            EXPECT_EQ(player.Mode(), Mode::Stopped);
            RunEventLoopFor(200);
            EXPECT_LE(player.RenderSlices().started, 2) << "the piece went on rendering after the command";
        }
    }
}
