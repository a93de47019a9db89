#pragma once
// The program's way to its one sound device, shared by the effects and the
// music. The sound libraries sit in a plugin (AudioBackend.h) that is loaded
// the first time something must sound; without the plugin, or without a
// usable device, everything stays silent.
//
// The first open of the device can take a tenth of a second, longest when
// there is no device at all. An effect that finds the plugin not yet loaded
// therefore loads it, opens the device and plays on a thread of its own and
// returns at once; whatever needs the device meanwhile waits for that start,
// so everything still sounds in the order it was asked for.

#include "AudioBackend.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace brickvault::audio {

class AudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBytesPerFrame = 2 * kChannels;

    static AudioOutput& Instance();

    // The backend, loaded now if nobody asked for it before, after any start
    // in the background has finished; nullptr when there is none.
    AudioBackend* Backend();

    // Runs task with the backend: at once when it is loaded, otherwise on
    // the starting thread after the plugin has loaded and the device has
    // been tried. A task given while the start is still under way replaces
    // the one waiting before it (effects cut each other off anyway). Without
    // a backend the task is dropped.
    void WithBackendSoon(std::function<void(AudioBackend&)> task);

    // While held, an effect that would start the plugin in the background
    // keeps waiting instead, so the start does not compete with building and
    // showing the first window; releasing starts it. Anything that needs the
    // backend at once still loads it on its own thread, after running the
    // waiting effect. Hold before anything has sounded.
    void HoldBackgroundStart();
    void ReleaseBackgroundStart();

    // Runs action with the device open and its lock held; returns false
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

    enum class LoadState { NotLoaded, Starting, Loaded };

    std::unique_ptr<AudioBackend> LoadAndOpen();
    // Loads the backend and runs the waiting tasks; state_ is Starting.
    AudioBackend* Start();
    void StartInBackground();

    std::mutex mutex_;
    std::condition_variable loaded_;
    LoadState state_ = LoadState::NotLoaded;
    std::unique_ptr<AudioBackend> backend_; // fixed once state_ is Loaded
    std::function<void(AudioBackend&)> waitingTask_;
    bool backgroundStartHeld_ = false;
    std::thread starter_;
};

} // namespace brickvault::audio
