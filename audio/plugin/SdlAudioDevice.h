#pragma once
// The sound device on SDL_mixer: one effect channel and the music hook.
//
// The device is opened when something is about to play and closed again when
// nothing has played for a short while, so an idle program has no audio
// thread waking it up. When no device can be opened everything stays silent.
// All SDL_mixer calls go through this class, under its lock. Whatever the
// device does, the mixing runs no faster than real time.

#include "AudioBackend.h"
#include "RealTimePacer.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace brickvault::audio {

class SdlAudioDevice : public AudioBackend {
public:
    // report hears of each open of the device and of each failure to open it.
    explicit SdlAudioDevice(BackendReport& report);
    ~SdlAudioDevice() override;

    bool WithDevice(const std::function<void()>& action) override;
    EffectStart PlayEffect(const std::vector<std::uint8_t>& wav,
                           std::int64_t& lengthMicroseconds) override;
    bool EffectPlaying() override;
    bool StartMusic(MusicSource* source) override;
    void DetachMusic(MusicSource* source) override;
    bool IsOpen() override;
    void ReleaseCallingThread() override;
    std::unique_ptr<Synthesizer> CreateSynthesizer(const std::vector<std::uint8_t>& midiFile,
                                                   int sampleRate,
                                                   const std::vector<std::string>& soundFontPaths) override;

    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

private:
    static void PaceMixing(void* self, std::uint8_t* stream, int length);

    bool EnsureOpenLocked();
    void CloseLocked();
    bool BusyLocked() const;
    void ReportOpened();
    void ReportOpenFailure(const char* step);
    void CloseWhenIdle();

    BackendReport& report_;
    std::string lastFailure_; // reported as a warning once, then as debug while it stays the same
    std::mutex mutex_;
    std::condition_variable wake_;
    bool sdlReady_ = false;
    bool open_ = false;
    bool quitting_ = false;
    std::int64_t lastFailureMs_ = -1;
    MusicSource* music_ = nullptr;
    Mix_Chunk* currentEffect_ = nullptr; // freed when the next effect replaces it, even across a reopen
    RealTimePacer pacer_;                // only on the audio thread while open
    std::thread idleCloser_;
};

} // namespace brickvault::audio
