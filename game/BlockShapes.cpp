#include "BlockShapes.h"

#include <string_view>

namespace brickvault {
namespace {

// Each kind drawn as it appears on screen: one string per frame row (dy),
// holding the four rotations side by side, separated by single spaces.
// A digit is the colour code of a set cell, a dot an empty cell.
constexpr std::string_view kPictures[kBlockKinds][kFrameSize] = {
    // kind 1, red
    {"....  .1..  ....  .1..",
     "1111  .1..  1111  .1..",
     "....  .1..  ....  .1..",
     "....  .1..  ....  .1.."},
    // kind 2, yellow
    {".2..  ....  .2..  .2..",
     "22..  222.  .22.  222.",
     ".2..  .2..  .2..  ....",
     "....  ....  ....  ...."},
    // kind 3, blue
    {".33.  3...  .33.  3...",
     "33..  33..  33..  33..",
     "....  .3..  ....  .3..",
     "....  ....  ....  ...."},
    // kind 4, red
    {"11..  .1..  11..  .1..",
     ".11.  11..  .11.  11..",
     "....  1...  ....  1...",
     "....  ....  ....  ...."},
    // kind 5, yellow
    {"22..  22..  22..  22..",
     "22..  22..  22..  22..",
     "....  ....  ....  ....",
     "....  ....  ....  ...."},
    // kind 6, green
    {"444.  44..  4...  .4..",
     "..4.  4...  444.  .4..",
     "....  4...  ....  44..",
     "....  ....  ....  ...."},
    // kind 7, purple
    {"..5.  55..  555.  5...",
     "555.  .5..  5...  5...",
     "....  .5..  ....  55..",
     "....  ....  ....  ...."},
};

constexpr int kPictureColumnStride = kFrameSize + 2; // four cells and two spaces

constexpr BlockTable BuildTable()
{
    BlockTable table{};
    for (int kind = 1; kind <= kBlockKinds; ++kind)
        for (int dy = 0; dy < kFrameSize; ++dy)
            for (int rotation = 0; rotation < kRotations; ++rotation)
                for (int dx = 0; dx < kFrameSize; ++dx) {
                    const char c = kPictures[kind - 1][dy][rotation * kPictureColumnStride + dx];
                    table[kind][rotation][dx][dy] = (c == '.') ? 0 : c - '0';
                }
    return table;
}

} // namespace

constexpr BlockTable BlockShapes = BuildTable();

} // namespace brickvault
