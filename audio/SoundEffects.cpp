#include "SoundEffects.h"

#include "AudioOutput.h"
#include "DefaultAlert.h"
#include "RegularFile.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace brickvault::audio {

namespace {

constexpr int kEffectChannel = 0;
// A synchronous effect holds up its caller (the game's landing) for at most
// this long; a longer sound plays on by itself after the call returns.
constexpr std::chrono::milliseconds kLongestSynchronousWait{1000};

// The chunk on the effect channel; freed when the next effect replaces it.
// Only touched under the device lock.
Mix_Chunk* currentEffect = nullptr;

Mix_Chunk* LoadEffect(const std::string& fileName)
{
    // Only a regular file: a FIFO or a device under an effect's name would
    // block the open or the read for ever.
    if (std::FILE* file = OpenRegularFile(fileName)) {
        SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
        if (!stream)
            std::fclose(file);
        else if (Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1))
            return chunk;
    }
    const auto& alert = DefaultAlertWav();
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(alert.data(), static_cast<int>(alert.size())), 1);
}

bool EffectStillPlaying()
{
    bool playing = false;
    AudioOutput::Instance().WithDevice([&] { playing = Mix_Playing(kEffectChannel) != 0; });
    return playing;
}

} // namespace

void PlaySound(const std::string& fileName, bool synchronous)
{
    std::chrono::microseconds length{0};
    bool started = false;
    AudioOutput::Instance().WithDevice([&] {
        Mix_Chunk* chunk = LoadEffect(fileName);
        if (!chunk)
            return;
        Mix_HaltChannel(kEffectChannel);
        if (currentEffect)
            Mix_FreeChunk(currentEffect);
        currentEffect = chunk;
        if (Mix_PlayChannel(kEffectChannel, chunk, 0) < 0)
            return;
        started = true;
        length = std::chrono::microseconds(
            static_cast<std::int64_t>(chunk->alen) * 1000000
            / (AudioOutput::kSampleRate * AudioOutput::kBytesPerFrame));
    });
    if (!started || !synchronous)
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
    while (Clock::now() < limit && EffectStillPlaying())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace brickvault::audio
