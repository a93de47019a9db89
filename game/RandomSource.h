#pragma once
// Where the game's random draws come from. The game reseeds its source from
// the clock at the start of every game; tests put in a fixed or scripted one.

#include <cstdint>
#include <random>

namespace brickvault {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void SeedFromClock() = 0;
    // A uniformly distributed integer in 0 .. bound - 1.
    virtual int Below(int bound) = 0;
};

// A Mersenne Twister seeded from the clock.
class ClockSeededRandom : public RandomSource {
public:
    void SeedFromClock() override;
    int Below(int bound) override;

private:
    std::mt19937 engine_;
};

// A Mersenne Twister that always restarts from the same seed: games are
// reproducible, for tests and benchmarks.
class FixedSeedRandom : public RandomSource {
public:
    explicit FixedSeedRandom(std::uint32_t seed) : seed_(seed), engine_(seed) {}
    void SeedFromClock() override { engine_.seed(seed_); }
    int Below(int bound) override;

private:
    std::uint32_t seed_;
    std::mt19937 engine_;
};

} // namespace brickvault
