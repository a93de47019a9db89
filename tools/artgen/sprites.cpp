// Cell sprites: a cell pressed into a bevelled pit.
//
// Layout of the 15 x 15 pixels (columns and rows 0..14):
//   frame   columns 0 and 14, rows 0 and 14, and the inner corners
//           (1,1), (13,1), (1,13), (13,13);
//   band    the bright band inside it: columns 1-2 and 12-13, rows 1 and 13;
//   ring k  (k = 1..4) the one-pixel rectangle from column 2+k to 12-k and
//           from row 1+k to 13-k;
//   slit    column 7, rows 6..8, inside ring 4.
// A ring's "sides" are its whole left and right columns, corners included;
// its "top and bottom" are the rest of its top and bottom rows. Each ring
// steps a quarter of the way from the band's colour to the innermost ring's
// colours, sides and top/bottom separately, so the pit darkens evenly.
#include "artwork.h"

#include <cmath>

namespace brickvault::artgen {

namespace {
QColor lerp(QColor a, QColor b, double t)
{
    auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}
}  // namespace

QImage cellSprite(const SpriteColours& c)
{
    QImage img(15, 15, QImage::Format_RGB888);
    img.fill(c.band);
    for (int i = 0; i < 15; ++i) {
        img.setPixelColor(i, 0, c.frame);
        img.setPixelColor(i, 14, c.frame);
        img.setPixelColor(0, i, c.frame);
        img.setPixelColor(14, i, c.frame);
    }
    for (auto [x, y] : {std::pair{1, 1}, {13, 1}, {1, 13}, {13, 13}})
        img.setPixelColor(x, y, c.frame);

    for (int k = 1; k <= 4; ++k) {
        const QColor sides = lerp(c.band, c.innerSides, k / 4.0);
        const QColor topBottom = lerp(c.band, c.innerTopBottom, k / 4.0);
        const int left = 2 + k, right = 12 - k, top = 1 + k, bottom = 13 - k;
        for (int x = left + 1; x < right; ++x) {
            img.setPixelColor(x, top, topBottom);
            img.setPixelColor(x, bottom, topBottom);
        }
        for (int y = top; y <= bottom; ++y) {
            img.setPixelColor(left, y, sides);
            img.setPixelColor(right, y, sides);
        }
    }
    for (int y = 6; y <= 8; ++y)
        img.setPixelColor(7, y, c.slit);
    return img;
}

} // namespace brickvault::artgen
