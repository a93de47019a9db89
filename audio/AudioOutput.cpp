/*
 * Owns the one audio backend and loads its plugin and opens the device once. The load happens
 * either on demand, with the caller blocking in Backend(), or on a background thread started by
 * WithBackendSoon. Under mutex_, state_ moves from NotLoaded through Starting to Loaded and never
 * back, and loaded_ wakes every thread waiting in Backend(). Tasks handed over during loading run
 * on the loading thread before the state turns Loaded. A failed load still ends in Loaded with a
 * null backend, which every wrapper treats as having no device.
 */
#include "AudioOutput.h"

#include "AudioPlugin.h"

#include <utility>

namespace brickvault::audio {

AudioOutput& AudioOutput::Instance()
{
    // Function-local static, made on first use and destroyed at exit, when the destructor joins
    // any starter thread before dropping the backend.
    static AudioOutput output;
    return output;
}

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput()
{
    if (starter_.joinable())
        starter_.join();
    // Closes the device; the plugin itself stays loaded to the end.
    backend_.reset();
}

std::unique_ptr<AudioBackend> AudioOutput::LoadAndOpen()
{
    std::unique_ptr<AudioBackend> backend = LoadAudioPlugin(AudioPluginPath());
    // The slow part: the device is tried now rather than by the first sound.
    if (backend)
        backend->WithDevice([] {});
    return backend;
}

AudioBackend* AudioOutput::Backend()
{
    std::unique_lock lock(mutex_);
    if (state_ == LoadState::NotLoaded) {
        state_ = LoadState::Starting;
        lock.unlock();
        Start();
        lock.lock();
    }
    // Also covers a load that another thread started: the caller blocks until it finishes.
    loaded_.wait(lock, [this] { return state_ == LoadState::Loaded; });
    return backend_.get();
}

void AudioOutput::WithBackendSoon(std::function<void(AudioBackend&)> task)
{
    std::unique_lock lock(mutex_);
    switch (state_) {
    case LoadState::Loaded: {
        AudioBackend* backend = backend_.get();
        lock.unlock();
        if (backend)
            task(*backend);
        return;
    }
    case LoadState::Starting:
        // Only one task waits; a newer one replaces any task not yet run.
        waitingTask_ = std::move(task);
        return;
    case LoadState::NotLoaded:
        waitingTask_ = std::move(task);
        // While the start is held, the task only waits; ReleaseBackgroundStart starts the thread
        // later.
        if (!backgroundStartHeld_) {
            state_ = LoadState::Starting;
            starter_ = std::thread([this] { StartInBackground(); });
        }
        return;
    }
}

void AudioOutput::HoldBackgroundStart()
{
    std::lock_guard lock(mutex_);
    backgroundStartHeld_ = true;
}

void AudioOutput::ReleaseBackgroundStart()
{
    std::lock_guard lock(mutex_);
    backgroundStartHeld_ = false;
    if (state_ == LoadState::NotLoaded && waitingTask_) {
        state_ = LoadState::Starting;
        starter_ = std::thread([this] { StartInBackground(); });
    }
}

AudioBackend* AudioOutput::Start()
{
    std::unique_ptr<AudioBackend> backend = LoadAndOpen();
    AudioBackend* ready = backend.get();
    std::unique_lock lock(mutex_);
    backend_ = std::move(backend);
    // Tasks given meanwhile, in order; nobody else uses the backend until
    // the state says Loaded.
    while (waitingTask_) {
        std::function<void(AudioBackend&)> task = std::exchange(waitingTask_, nullptr);
        lock.unlock();
        if (ready)
            task(*ready);
        lock.lock();
    }
    state_ = LoadState::Loaded;
    loaded_.notify_all();
    return ready;
}

void AudioOutput::StartInBackground()
{
    // The background thread ends after this, so the backend frees what it kept for that thread.
    if (AudioBackend* ready = Start())
        ready->ReleaseCallingThread();
}

bool AudioOutput::WithDevice(const std::function<void()>& action)
{
    AudioBackend* backend = Backend();
    return backend && backend->WithDevice(action);
}

bool AudioOutput::StartMusic(MusicSource* source)
{
    AudioBackend* backend = Backend();
    return backend && backend->StartMusic(source);
}

void AudioOutput::DetachMusic(MusicSource* source)
{
    {
        // Music is only ever attached through a loaded backend.
        std::lock_guard lock(mutex_);
        // Returns without loading anything when no load was ever started.
        if (state_ == LoadState::NotLoaded)
            return;
    }
    if (AudioBackend* backend = Backend())
        backend->DetachMusic(source);
}

bool AudioOutput::IsOpen()
{
    AudioBackend* backend = Backend();
    return backend && backend->IsOpen();
}

} // namespace brickvault::audio
