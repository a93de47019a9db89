#include "SdlAudioDevice.h"

#include "MidiSynth.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace brickvault::audio {

namespace {

// About 23 ms per buffer: short enough for a prompt loop restart and for
// effects to start with the key press, long enough to stay cheap.
constexpr int kChunkFrames = 1024;
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = 2 * kChannels;
constexpr int kEffectChannel = 0;
// How far the mixing may run ahead of the wall clock: two buffers, enough
// for any real device to keep its own buffer filled.
constexpr std::int64_t kPacingLeadFrames = 2 * kChunkFrames;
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
                                              length / kBytesPerFrame);
}

} // namespace

SdlAudioDevice::SdlAudioDevice(BackendReport& report)
    : report_(report), pacer_(kSampleRate, kPacingLeadFrames)
{
}

SdlAudioDevice::~SdlAudioDevice()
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

bool SdlAudioDevice::WithDevice(const std::function<void()>& action)
{
    std::lock_guard lock(mutex_);
    if (!EnsureOpenLocked())
        return false;
    action();
    return true;
}

SdlAudioDevice::EffectStart SdlAudioDevice::PlayEffect(const std::vector<std::uint8_t>& wav,
                                                      std::int64_t& lengthMicroseconds)
{
    std::lock_guard lock(mutex_);
    if (!EnsureOpenLocked())
        return EffectStart::NoDevice;
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk)
        return EffectStart::NotDecodable;
    Mix_HaltChannel(kEffectChannel);
    if (currentEffect_)
        Mix_FreeChunk(currentEffect_);
    currentEffect_ = chunk;
    if (Mix_PlayChannel(kEffectChannel, chunk, 0) < 0)
        return EffectStart::NoDevice;
    lengthMicroseconds = static_cast<std::int64_t>(chunk->alen) * 1000000 / (kSampleRate * kBytesPerFrame);
    return EffectStart::Started;
}

void SdlAudioDevice::ReleaseCallingThread()
{
    // SDL frees a thread's own data only for threads it made itself.
    SDL_TLSCleanup();
}

bool SdlAudioDevice::EffectPlaying()
{
    std::lock_guard lock(mutex_);
    return EnsureOpenLocked() && Mix_Playing(kEffectChannel) != 0;
}

std::unique_ptr<Synthesizer> SdlAudioDevice::CreateSynthesizer(const std::vector<std::uint8_t>& midiFile,
                                                               int sampleRate,
                                                               const std::vector<std::string>& soundFontPaths)
{
    std::vector<std::string> failed;
    std::unique_ptr<Synthesizer> synth = MidiSynth::Create(midiFile, sampleRate, soundFontPaths, &failed);
    for (const std::string& path : failed)
        report_.Warning("the soundfont " + path + " cannot be loaded: its instruments stay silent");
    for (const std::string& path : soundFontPaths)
        if (std::find(failed.begin(), failed.end(), path) == failed.end())
            report_.Debug("soundfont loaded: " + path);
    return synth;
}

void SdlAudioDevice::PaceMixing(void* self, std::uint8_t*, int length)
{
    // Runs on the audio thread at the end of each mix, so a device that
    // takes every buffer at once still gets them at the pace of real time.
    auto& pacer = static_cast<SdlAudioDevice*>(self)->pacer_;
    const auto wait = pacer.WaitBeforeRendering(length / kBytesPerFrame, RealTimePacer::Clock::now());
    if (wait > RealTimePacer::Clock::duration::zero())
        std::this_thread::sleep_for(wait);
}

bool SdlAudioDevice::StartMusic(MusicSource* source)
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

void SdlAudioDevice::DetachMusic(MusicSource* source)
{
    std::lock_guard lock(mutex_);
    if (music_ != source)
        return;
    music_ = nullptr;
    if (open_)
        Mix_HookMusic(nullptr, nullptr); // waits for a running Render to end
}

bool SdlAudioDevice::IsOpen()
{
    std::lock_guard lock(mutex_);
    return open_;
}

bool SdlAudioDevice::EnsureOpenLocked()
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
            ReportOpenFailure("no sound driver could be started");
            lastFailureMs_ = now;
            return false;
        }
        sdlReady_ = true;
    }
    // Exactly this format (no changes allowed): the music renders straight
    // into the device buffer.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr, 0) != 0) {
        ReportOpenFailure("the sound device cannot be opened");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlReady_ = false;
        lastFailureMs_ = now;
        return false;
    }
    Mix_AllocateChannels(1); // one effect at a time
    pacer_.Restart(RealTimePacer::Clock::now()); // the audio thread is not mixing yet
    Mix_SetPostMix(&SdlAudioDevice::PaceMixing, this);
    if (music_)
        Mix_HookMusic(&RenderMusic, music_);
    open_ = true;
    lastFailureMs_ = -1;
    lastFailure_.clear();
    ReportOpened();

    if (!idleCloser_.joinable())
        idleCloser_ = std::thread([this] { CloseWhenIdle(); });
    wake_.notify_all();
    return true;
}

void SdlAudioDevice::ReportOpened()
{
    // Asking for the device's name may cost a round trip to a sound server.
    if (!report_.WantsDebug())
        return;
    // What SDL made of the request, as it reports it.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    char* name = nullptr;
    SDL_AudioSpec spec{};
    std::string device = "the default device";
    if (SDL_GetDefaultAudioInfo(&name, &spec, 0) == 0 && name) {
        device = std::string("\"") + name + "\"";
        SDL_free(name);
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    report_.Debug(std::string("sound device opened: driver ") + (driver ? driver : "(none)") + ", "
                  + device + ", " + std::to_string(rate) + " Hz, " + std::to_string(channels)
                  + " channels, " + std::to_string(SDL_AUDIO_BITSIZE(format)) + "-bit "
                  + (SDL_AUDIO_ISFLOAT(format) ? "float" : SDL_AUDIO_ISSIGNED(format) ? "signed" : "unsigned")
                  + ", " + std::to_string(kChunkFrames) + " frames a buffer");
}

void SdlAudioDevice::ReportOpenFailure(const char* step)
{
    // The game retries every few seconds while it has something to play:
    // the same failure again is only worth a debug line.
    const std::string text = std::string(step) + ": " + SDL_GetError() + " (the game stays silent)";
    if (text == lastFailure_) {
        report_.Debug(text);
        return;
    }
    lastFailure_ = text;
    report_.Warning(text);
}

void SdlAudioDevice::CloseLocked()
{
    if (open_) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        open_ = false;
    }
    // The last effect's samples belong to the device that played them.
    if (currentEffect_) {
        Mix_FreeChunk(currentEffect_);
        currentEffect_ = nullptr;
    }
    // Quitting the subsystem also ends the driver's device-watching thread.
    if (sdlReady_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlReady_ = false;
    }
}

bool SdlAudioDevice::BusyLocked() const
{
    return Mix_Playing(-1) > 0 || (music_ && music_->Busy());
}

void SdlAudioDevice::CloseWhenIdle()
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
    lock.unlock();
    SDL_TLSCleanup(); // this thread is not one of SDL's own
}

} // namespace brickvault::audio
