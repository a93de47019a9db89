#pragma once
// A RandomSource that hands out a script of kinds and rotations in the order
// the game draws them, then repeats the last kind and rotation for ever.

#include "RandomSource.h"

#include <deque>
#include <stdexcept>

namespace brickvault::testing {

class ScriptedRandom : public RandomSource {
public:
    // Values as the game uses them: kinds 1..7 for a draw below 7,
    // rotations 0..3 for a draw below 4.
    explicit ScriptedRandom(std::deque<int> values) : values_(std::move(values)) {}

    void SeedFromClock() override { ++seeds; }
    int Below(int bound) override
    {
        if (values_.empty())
            throw std::logic_error("random script exhausted");
        const int value = values_.front();
        if (values_.size() > 2)
            values_.pop_front();
        else
            std::swap(values_.front(), values_.back()); // keep cycling the last pair
        return bound == 7 ? value - 1 : value;
    }

    int seeds = 0;

private:
    std::deque<int> values_;
};

} // namespace brickvault::testing
