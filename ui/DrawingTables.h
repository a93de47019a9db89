#pragma once
// Constant tables of the drawing: the game-over picture and the preview offsets.

// The words GAME OVER in cells, drawn over the well when a game ends.
// Indexed [y][x]; 2 means "not drawn", 3 and 4 are blue and green cells.

#include "Game.h"

namespace brickvault {

inline constexpr int kGameOverSkip = 2;

inline constexpr Cell GameOverPicture[kWellHeight][kWellWidth] = {
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {3, 3, 3, 4, 4, 4, 3, 2, 3, 4, 4, 4},
    {3, 2, 2, 4, 2, 4, 3, 3, 3, 4, 2, 2},
    {3, 2, 3, 4, 4, 4, 3, 2, 3, 4, 4, 4},
    {3, 2, 3, 4, 2, 4, 3, 2, 3, 4, 2, 2},
    {3, 3, 3, 4, 2, 4, 3, 2, 3, 4, 4, 4},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {4, 4, 4, 3, 2, 3, 4, 4, 4, 3, 3, 3},
    {4, 2, 4, 3, 2, 3, 4, 2, 2, 3, 2, 3},
    {4, 2, 4, 3, 2, 3, 4, 4, 4, 3, 3, 3},
    {4, 2, 4, 3, 2, 3, 4, 2, 2, 3, 3, 2},
    {4, 4, 4, 2, 3, 2, 4, 4, 4, 3, 2, 3},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
};

// Where the preview places the top-left of the next block's frame, as
// (column, row) by kind and rotation, so that every block stays in its box.
struct CellOffset {
    int x, y;
};
inline constexpr CellOffset PreviewOffsets[kBlockKinds + 1][kRotations] = {
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 0}, {0, 0}, {0, 0}, {0, 1}},
    {{0, 1}, {1, 0}, {0, 1}, {1, 0}},
    {{0, 1}, {1, 0}, {0, 1}, {1, 0}},
    {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
    {{0, 1}, {1, 0}, {0, 1}, {1, 0}},
    {{0, 1}, {1, 0}, {0, 1}, {1, 0}},
};

} // namespace brickvault
