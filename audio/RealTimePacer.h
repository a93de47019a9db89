#pragma once
// Keeps a renderer from running ahead of the wall clock. A sound device that
// takes samples as fast as they come (a null device, or one that does not
// block) would otherwise have the audio thread render music at full speed.
//
// Before each buffer the renderer asks how long to wait: nothing while the
// frames rendered so far stay within `lead` frames of the time passed since
// the start, otherwise until the clock has caught up. A device that blocks
// by itself takes frames at its own pace and never waits here. When the
// renderer falls behind the clock (the device stopped asking for a while) it
// starts counting afresh, so no backlog is rendered in a burst later.
//
// Not thread-safe: one renderer calls it.

#include <chrono>
#include <cstdint>

namespace brickvault::audio {

class RealTimePacer {
public:
    using Clock = std::chrono::steady_clock;

    RealTimePacer(int sampleRate, std::int64_t leadFrames);

    // Forgets the frames counted so far; counting starts again at now.
    void Restart(Clock::time_point now);

    // How long to wait at now before rendering frameCount more frames.
    // The frames count as rendered from then on.
    Clock::duration WaitBeforeRendering(int frameCount, Clock::time_point now);

    // Frames counted since the last Restart.
    std::int64_t FramesCounted() const { return frames_; }

private:
    std::int64_t FramesDueBy(Clock::time_point when) const;

    int sampleRate_;
    std::int64_t leadFrames_;
    Clock::time_point start_{};
    std::int64_t frames_ = 0;
    bool started_ = false;
};

} // namespace brickvault::audio
