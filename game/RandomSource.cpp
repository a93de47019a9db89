#include "RandomSource.h"

#include <chrono>

namespace brickvault {
namespace {

int UniformBelow(std::mt19937& engine, int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(engine);
}

} // namespace

void ClockSeededRandom::SeedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

int ClockSeededRandom::Below(int bound) { return UniformBelow(engine_, bound); }

int FixedSeedRandom::Below(int bound) { return UniformBelow(engine_, bound); }

} // namespace brickvault
