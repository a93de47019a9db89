// The wall-clock pacing of the mixing, with times given by the test.
#include "RealTimePacer.h"

#include <gtest/gtest.h>

#include <chrono>

using brickvault::audio::RealTimePacer;
using namespace std::chrono_literals;

namespace {

constexpr int kRate = 1000; // one frame a millisecond keeps the numbers plain
constexpr int kLead = 20;
const RealTimePacer::Clock::time_point t0{};

std::chrono::milliseconds Ms(RealTimePacer::Clock::duration d)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(d);
}

} // namespace

TEST(audioPacer, ADeviceThatTakesEveryBufferAtOnceWaitsForTheClock)
{
    struct Case {
        const char* what;
        std::chrono::milliseconds askedAt;  // since the start
        std::chrono::milliseconds expectedWait;
    };
    // Buffers of 10 frames (10 ms), each asked for as soon as the last was
    // mixed: waits once the lead of 20 frames is used up.
    const Case cases[] = {
        {"first buffer", 0ms, 0ms},
        {"second buffer, inside the lead", 0ms, 0ms},
        {"third buffer, 10 ms past the lead", 0ms, 10ms},
        {"fourth, asked when the third was due", 10ms, 10ms},
        {"fifth, asked late but still ahead", 25ms, 5ms},
    };
    RealTimePacer pacer(kRate, kLead);
    pacer.Restart(t0);
    for (const Case& c : cases)
        EXPECT_EQ(Ms(pacer.WaitBeforeRendering(10, t0 + c.askedAt)), c.expectedWait) << c.what;
}

TEST(audioPacer, ADeviceThatKeepsTimeNeverWaits)
{
    RealTimePacer pacer(kRate, kLead);
    pacer.Restart(t0);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(pacer.WaitBeforeRendering(10, t0 + i * 10ms), RealTimePacer::Clock::duration::zero());
}

TEST(audioPacer, FallingBehindStartsCountingAfreshInsteadOfCatchingUp)
{
    RealTimePacer pacer(kRate, kLead);
    pacer.Restart(t0);
    EXPECT_EQ(Ms(pacer.WaitBeforeRendering(10, t0)), 0ms);
    // The device asked for nothing for a second; then it takes buffers at once.
    EXPECT_EQ(Ms(pacer.WaitBeforeRendering(10, t0 + 1000ms)), 0ms);
    EXPECT_EQ(pacer.FramesCounted(), 10);
    EXPECT_EQ(Ms(pacer.WaitBeforeRendering(10, t0 + 1000ms)), 0ms);
    EXPECT_EQ(Ms(pacer.WaitBeforeRendering(10, t0 + 1000ms)), 10ms);
}
