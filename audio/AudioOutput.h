#pragma once
// The one sound device of the program, shared by the effects and the music.
//
// The device is opened when something is about to play and closed again when
// nothing has played for a short while, so an idle program has no audio
// thread waking it up. When no device can be opened everything stays silent.
// All SDL_mixer calls go through this class, under its lock.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace brickvault::audio {

// What the device plays as music: interleaved 16-bit stereo frames at
// AudioOutput::kSampleRate. Render runs on the audio thread.
class MusicSource {
public:
    virtual ~MusicSource() = default;
    virtual void Render(std::int16_t* stereoFrames, int frameCount) = 0;
    // Something is still sounding or about to sound; keeps the device open.
    virtual bool Busy() const = 0;
};

class AudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBytesPerFrame = 2 * kChannels;

    static AudioOutput& Instance();

    // Runs action with the device open and the lock held; returns false
    // without running it when there is no usable device.
    bool WithDevice(const std::function<void()>& action);

    // Opens the device and makes source the music it plays.
    bool StartMusic(MusicSource* source);
    // Forgets source; its Render is not running and will not run again.
    void DetachMusic(MusicSource* source);

    // The device is open right now (for tests and the cost probe).
    bool IsOpen();

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

private:
    AudioOutput();
    ~AudioOutput();

    bool EnsureOpenLocked();
    void CloseLocked();
    bool BusyLocked() const;
    void CloseWhenIdle();

    std::mutex mutex_;
    std::condition_variable wake_;
    bool sdlReady_ = false;
    bool open_ = false;
    bool quitting_ = false;
    std::int64_t lastFailureMs_ = -1;
    MusicSource* music_ = nullptr;
    std::thread idleCloser_;
};

} // namespace brickvault::audio
