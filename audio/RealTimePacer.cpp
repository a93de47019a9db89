#include "RealTimePacer.h"

namespace brickvault::audio {

RealTimePacer::RealTimePacer(int sampleRate, std::int64_t leadFrames)
    : sampleRate_(sampleRate), leadFrames_(leadFrames)
{
}

void RealTimePacer::Restart(Clock::time_point now)
{
    start_ = now;
    frames_ = 0;
    started_ = true;
}

std::int64_t RealTimePacer::FramesDueBy(Clock::time_point when) const
{
    using namespace std::chrono;
    const auto elapsed = duration_cast<nanoseconds>(when - start_).count();
    return elapsed * sampleRate_ / 1'000'000'000;
}

RealTimePacer::Clock::duration RealTimePacer::WaitBeforeRendering(int frameCount,
                                                                  Clock::time_point now)
{
    if (!started_ || FramesDueBy(now) > frames_ + leadFrames_) {
        // Behind the clock by more than the lead: the device has been
        // taking its time. Count from here rather than catch up.
        Restart(now);
    }
    frames_ += frameCount;
    const std::int64_t ahead = frames_ - leadFrames_ - FramesDueBy(now);
    if (ahead <= 0)
        return Clock::duration::zero();
    // Until the clock has reached the frames rendered, less the lead.
    const auto wait = std::chrono::nanoseconds((ahead * 1'000'000'000 + sampleRate_ - 1) / sampleRate_);
    return std::chrono::duration_cast<Clock::duration>(wait);
}

} // namespace brickvault::audio
