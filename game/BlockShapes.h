#pragma once
// The seven block kinds in their four rotations.

#include <array>
#include <cstdint>

namespace brickvault {

// Colour code of a cell: 0 empty, 1 red, 2 yellow, 3 blue, 4 green, 5 purple.
using Cell = std::int32_t;

inline constexpr int kFrameSize = 4;      // every block sits in a 4 x 4 frame
inline constexpr int kBlockKinds = 7;     // kinds 1..7
inline constexpr int kRotations = 4;      // rotations 0..3

// One kind in one rotation, indexed [dx][dy] (column by column).
using BlockFrame = std::array<std::array<Cell, kFrameSize>, kFrameSize>;

// BlockShapes[kind][rotation][dx][dy]; kind 0 is an all-empty frame so that
// "no block" draws nothing. Rotation r + 1 is a quarter turn anticlockwise.
using BlockTable = std::array<std::array<BlockFrame, kRotations>, kBlockKinds + 1>;
extern const BlockTable BlockShapes;

} // namespace brickvault
