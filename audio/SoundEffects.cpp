#include "SoundEffects.h"

#include "AudioOutput.h"
#include "DefaultAlert.h"
#include "RegularFile.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace brickvault::audio {

namespace {

// A synchronous effect holds up its caller (the game's landing) for at most
// this long; a longer sound plays on by itself after the call returns.
constexpr std::chrono::milliseconds kLongestSynchronousWait{1000};

// The effect's file image, read now from the working directory. Only a
// regular file: a FIFO or a device under an effect's name would block the
// open or the read for ever. Nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadEffect(const std::string& fileName)
{
    return ReadRegularFile(fileName, std::numeric_limits<std::size_t>::max());
}

// Starts the effect, or the built-in alert in place of a file that is
// missing or cannot be decoded; true when something started.
bool StartEffect(AudioBackend& backend, const std::optional<std::vector<std::uint8_t>>& wav,
                 std::chrono::microseconds& length)
{
    std::int64_t micros = 0;
    auto started = AudioBackend::EffectStart::NotDecodable;
    if (wav)
        started = backend.PlayEffect(*wav, micros);
    if (started == AudioBackend::EffectStart::NotDecodable)
        started = backend.PlayEffect(DefaultAlertWav(), micros);
    length = std::chrono::microseconds(micros);
    return started == AudioBackend::EffectStart::Started;
}

} // namespace

void PlaySound(const std::string& fileName, bool synchronous)
{
    auto wav = ReadEffect(fileName);
    if (!synchronous) {
        // The first sound of all may wait for the plugin and the device on
        // a thread of its own; later ones start at once.
        AudioOutput::Instance().WithBackendSoon([wav = std::move(wav)](AudioBackend& backend) {
            std::chrono::microseconds length{0};
            StartEffect(backend, wav, length);
        });
        return;
    }

    AudioBackend* backend = AudioOutput::Instance().Backend();
    std::chrono::microseconds length{0};
    if (!backend || !StartEffect(*backend, wav, length))
        return;

    // The mixer is done with a chunk up to one buffer before it is heard,
    // so wait for both the sound's own length and the channel to fall idle,
    // but never longer than the synchronous limit: the rest of a long sound
    // plays on asynchronously. The limit also covers a device that has
    // stopped consuming.
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto limit = start + kLongestSynchronousWait;
    std::this_thread::sleep_until(std::min(start + length, limit));
    while (Clock::now() < limit && backend->EffectPlaying())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace brickvault::audio
