#include "AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>

namespace brickvault::audio {

namespace {

// About 23 ms per buffer: short enough for a prompt loop restart and for
// effects to start with the key press, long enough to stay cheap.
constexpr int kChunkFrames = 1024;
// The device closes after this many idle checks in a row (about 2 s), so the
// effects of a running game do not reopen it over and over.
constexpr auto kIdleCheckInterval = std::chrono::milliseconds(500);
constexpr int kIdleChecksBeforeClose = 4;
// After a failed open, every call stays silent for this long instead of
// knocking at a missing device on each effect.
constexpr std::int64_t kRetryAfterFailureMs = 10000;

std::int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SDLCALL RenderMusic(void* source, Uint8* stream, int length)
{
    static_cast<MusicSource*>(source)->Render(reinterpret_cast<std::int16_t*>(stream),
                                              length / AudioOutput::kBytesPerFrame);
}

} // namespace

AudioOutput& AudioOutput::Instance()
{
    static AudioOutput output;
    return output;
}

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput()
{
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    wake_.notify_all();
    if (idleCloser_.joinable())
        idleCloser_.join();
    std::lock_guard lock(mutex_);
    CloseLocked();
}

bool AudioOutput::WithDevice(const std::function<void()>& action)
{
    std::lock_guard lock(mutex_);
    if (!EnsureOpenLocked())
        return false;
    action();
    return true;
}

bool AudioOutput::StartMusic(MusicSource* source)
{
    std::lock_guard lock(mutex_);
    if (!EnsureOpenLocked())
        return false;
    if (music_ != source) {
        music_ = source;
        Mix_HookMusic(&RenderMusic, source);
    }
    return true;
}

void AudioOutput::DetachMusic(MusicSource* source)
{
    std::lock_guard lock(mutex_);
    if (music_ != source)
        return;
    music_ = nullptr;
    if (open_)
        Mix_HookMusic(nullptr, nullptr); // waits for a running Render to end
}

bool AudioOutput::IsOpen()
{
    std::lock_guard lock(mutex_);
    return open_;
}

bool AudioOutput::EnsureOpenLocked()
{
    if (open_)
        return true;
    if (quitting_)
        return false;
    const std::int64_t now = NowMs();
    if (lastFailureMs_ >= 0 && now - lastFailureMs_ < kRetryAfterFailureMs)
        return false;

    if (!sdlReady_) {
        // SDL's own handlers would make the program ignore SIGINT and SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            lastFailureMs_ = now;
            return false;
        }
        sdlReady_ = true;
    }
    // Exactly this format (no changes allowed): the music renders straight
    // into the device buffer.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlReady_ = false;
        lastFailureMs_ = now;
        return false;
    }
    Mix_AllocateChannels(1); // one effect at a time
    if (music_)
        Mix_HookMusic(&RenderMusic, music_);
    open_ = true;
    lastFailureMs_ = -1;

    if (!idleCloser_.joinable())
        idleCloser_ = std::thread([this] { CloseWhenIdle(); });
    wake_.notify_all();
    return true;
}

void AudioOutput::CloseLocked()
{
    if (open_) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        open_ = false;
    }
    // Quitting the subsystem also ends the driver's device-watching thread.
    if (sdlReady_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlReady_ = false;
    }
}

bool AudioOutput::BusyLocked() const
{
    return Mix_Playing(-1) > 0 || (music_ && music_->Busy());
}

void AudioOutput::CloseWhenIdle()
{
    std::unique_lock lock(mutex_);
    int idleChecks = 0;
    while (!quitting_) {
        if (!open_) {
            // Closed: sleep until something opens the device again.
            idleChecks = 0;
            wake_.wait(lock);
            continue;
        }
        wake_.wait_for(lock, kIdleCheckInterval);
        if (!open_ || quitting_)
            continue;
        if (BusyLocked())
            idleChecks = 0;
        else if (++idleChecks >= kIdleChecksBeforeClose)
            CloseLocked();
    }
}

} // namespace brickvault::audio
