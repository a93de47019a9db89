// Measures how long the heaviest music file the player accepts holds up the
// program: opening it, the first play, a stop while the audio thread works
// through the first burst of notes, and the exit (destroying the player while
// it plays, and while the audio thread is inside that burst).
//
//   SDL_AUDIODRIVER=dummy audio_exit_probe [dense|sparse]
//
// dense: one track of 4 MiB packed with notes that all start at once, the
// worst case for a single render; sparse: the same notes spread one tick apart.
#include "AudioOutput.h"
#include "MusicPlayer.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using brickvault::audio::MusicPlayer;
using Clock = std::chrono::steady_clock;

namespace {

void Append32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

std::vector<std::uint8_t> HeavyMidi(bool dense)
{
    constexpr std::size_t kTotal = 4 * 1024 * 1024;
    std::vector<std::uint8_t> track{0x00, 0x90, 0x3c, 0x50};
    // Running status: delta, key, velocity per note; alternating on and off.
    for (int i = 0; track.size() + 8 + 22 + 3 < kTotal; ++i)
        track.insert(track.end(), {std::uint8_t(dense ? 0 : 1), std::uint8_t(0x24 + i % 60),
                                   std::uint8_t(i % 2 ? 0 : 0x50)});
    track.insert(track.end(), {0x83, 0x60, 0xff, 0x2f, 0x00});
    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xe0, 'M', 'T', 'r', 'k'};
    Append32(file, std::uint32_t(track.size()));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits until the audio thread is inside the first slice of the piece.
bool WaitForFirstSlice(const MusicPlayer& player)
{
    for (int i = 0; i < 10000; ++i) {
        if (player.RenderSlices().started >= 1)
            return player.RenderSlices().finished == 0;
        QThread::msleep(1);
    }
    return false;
}

void WaitForSlicesToFinish(const MusicPlayer& player)
{
    while (player.RenderSlices().finished < player.RenderSlices().started)
        QThread::msleep(1);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool dense = argc < 2 || std::string(argv[1]) != "sparse";
    QTemporaryDir dir;
    const std::string path = dir.filePath("heavy.mid").toStdString();
    const auto data = HeavyMidi(dense);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
    std::printf("%s file: %zu bytes\n", dense ? "dense" : "sparse", data.size());

    auto player = std::make_unique<MusicPlayer>();
    auto t = Clock::now();
    player->Open(path);
    std::printf("open: %.1f ms, mode %d\n", MsSince(t), int(player->Mode()));
    t = Clock::now();
    player->Play();
    std::printf("first play (soundfont and piece): %.1f ms\n", MsSince(t));
    const bool inBurst = WaitForFirstSlice(*player);
    t = Clock::now();
    player->Stop();
    std::printf("stop while playing%s: %.1f ms\n", inBurst ? " (inside the first slice)" : "", MsSince(t));
    WaitForSlicesToFinish(*player);
    std::printf("  the first slice ended %.1f ms after the stop\n", MsSince(t));
    player->Play();
    QThread::msleep(500);
    t = Clock::now();
    player.reset();
    std::printf("destroy while playing (exit): %.1f ms\n", MsSince(t));

    player = std::make_unique<MusicPlayer>();
    player->Open(path);
    player->Play();
    const bool destroyInBurst = WaitForFirstSlice(*player);
    t = Clock::now();
    player.reset();
    std::printf("destroy while playing%s: %.1f ms\n", destroyInBurst ? " (inside the first slice)" : "", MsSince(t));
    return 0;
}
