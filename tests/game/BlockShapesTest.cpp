#include "BlockShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

using namespace brickvault;

namespace {

using CellSet = std::set<std::pair<int, int>>; // (dx, dy)

CellSet CellsOf(int kind, int rotation)
{
    CellSet cells;
    for (int dx = 0; dx < kFrameSize; ++dx)
        for (int dy = 0; dy < kFrameSize; ++dy)
            if (BlockShapes[kind][rotation][dx][dy] != 0)
                cells.insert({dx, dy});
    return cells;
}

// Moves a shape so that its leftmost column and top row are 0.
CellSet Normalised(const CellSet& cells)
{
    int minX = 99, minY = 99;
    for (auto [x, y] : cells) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
    }
    CellSet result;
    for (auto [x, y] : cells)
        result.insert({x - minX, y - minY});
    return result;
}

// A quarter turn anticlockwise as seen on screen (y grows downwards).
CellSet TurnedAnticlockwise(const CellSet& cells)
{
    CellSet result;
    for (auto [x, y] : cells)
        result.insert({y, -x});
    return Normalised(result);
}

// The frame drawn as text, one row per dy, '.' for empty cells.
std::string Picture(int kind, int rotation)
{
    std::string text;
    for (int dy = 0; dy < kFrameSize; ++dy) {
        for (int dx = 0; dx < kFrameSize; ++dx) {
            const Cell c = BlockShapes[kind][rotation][dx][dy];
            text += c == 0 ? '.' : static_cast<char>('0' + c);
        }
        text += '\n';
    }
    return text;
}

} // namespace

TEST(BlockShapes, EveryFrameHasFourCellsOfItsKindsColour)
{
    const int colour[] = {0, 1, 2, 3, 1, 2, 4, 5};
    for (int kind = 1; kind <= kBlockKinds; ++kind)
        for (int rotation = 0; rotation < kRotations; ++rotation) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << " rotation " << rotation);
            EXPECT_EQ(CellsOf(kind, rotation).size(), 4u);
            for (int dx = 0; dx < kFrameSize; ++dx)
                for (int dy = 0; dy < kFrameSize; ++dy) {
                    const Cell c = BlockShapes[kind][rotation][dx][dy];
                    EXPECT_TRUE(c == 0 || c == colour[kind]);
                }
        }
}

TEST(BlockShapes, NextRotationIsAQuarterTurnAnticlockwise)
{
    for (int kind = 1; kind <= kBlockKinds; ++kind)
        for (int rotation = 0; rotation < kRotations; ++rotation) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << " rotation " << rotation);
            const int next = (rotation + 1) % kRotations;
            EXPECT_EQ(TurnedAnticlockwise(Normalised(CellsOf(kind, rotation))),
                      Normalised(CellsOf(kind, next)));
        }
}

TEST(BlockShapes, FramesSitWhereTheyAreDrawn)
{
    // Where each rotation sits in its frame is not implied by the turn,
    // so check the frames whose placement matters at the walls and in the preview.
    EXPECT_EQ(Picture(1, 0), "....\n1111\n....\n....\n");
    EXPECT_EQ(Picture(1, 1), ".1..\n.1..\n.1..\n.1..\n");
    EXPECT_EQ(Picture(2, 2), ".2..\n.22.\n.2..\n....\n");
    EXPECT_EQ(Picture(2, 3), ".2..\n222.\n....\n....\n");
    EXPECT_EQ(Picture(3, 0), ".33.\n33..\n....\n....\n");
    EXPECT_EQ(Picture(4, 1), ".1..\n11..\n1...\n....\n");
    EXPECT_EQ(Picture(5, 3), "22..\n22..\n....\n....\n");
    EXPECT_EQ(Picture(6, 0), "444.\n..4.\n....\n....\n");
    EXPECT_EQ(Picture(6, 3), ".4..\n.4..\n44..\n....\n");
    EXPECT_EQ(Picture(7, 0), "..5.\n555.\n....\n....\n");
    EXPECT_EQ(Picture(7, 2), "555.\n5...\n....\n....\n");
}

TEST(BlockShapes, KindZeroIsEmpty)
{
    for (int rotation = 0; rotation < kRotations; ++rotation)
        EXPECT_TRUE(CellsOf(0, rotation).empty());
}
