// Application icon: a 4 x 4 grid of bevelled cells parted by black lines,
// a small picture of a well with a few blocks in it.
#include "artwork.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace brickvault::artgen {

namespace {
struct CellLook {
    QColor base, light, dark;
};

CellLook look(QColor base)
{
    auto toward = [](QColor a, QColor b, double t) {
        return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                      int(a.blue() + (b.blue() - a.blue()) * t));
    };
    return {base, toward(base, Qt::white, 0.5), toward(base, Qt::black, 0.45)};
}

// Cell colours, row by row from the top: the left column red with yellow at
// its foot, the right column blue, a green S in the middle, yellow along the
// bottom and one white cell at the top of the third column.
QColor cellColour(int col, int row)
{
    const QColor red(228, 44, 16), yellow(250, 228, 32), blue(44, 104, 212), green(40, 170, 72),
        white(255, 255, 255), dark(34, 34, 40);
    if (col == 3)
        return blue;
    if (row == 3)
        return yellow;
    if (col == 0)
        return red;
    if (col == 2 && row == 0)
        return white;
    if ((col == 1 && row <= 1) || (col == 2 && row >= 1))
        return green;
    return dark;
}

// Sizes in pixels: white border, black line, cell, and whether a black line
// closes the grid on the right and at the bottom. Chosen so that every size
// adds up exactly and all edges fall on whole pixels.
struct Grid {
    int border, line, cell;
    bool closed;
};

Grid gridFor(int n)
{
    // 2 x border + (5 or 4) x line + 4 x cell == n for each size. The small
    // sizes leave out the closing line: the cells' dark bevel closes them.
    switch (n) {
    case 16: return {0, 1, 3, false};
    case 22: return {0, 2, 3, true};
    case 24: return {0, 1, 5, false};
    case 32: return {1, 2, 5, true};
    case 48: return {1, 2, 9, true};
    case 64: return {3, 2, 12, true};
    case 128: return {4, 4, 25, true};
    case 256: return {8, 8, 50, true};
    }
    std::fprintf(stderr, "artgen: no icon layout for %d pixels\n", n);
    std::exit(1);
}
}  // namespace

QImage appIcon(int n)
{
    const Grid g = gridFor(n);
    if (2 * g.border + (g.closed ? 5 : 4) * g.line + 4 * g.cell != n) {
        std::fprintf(stderr, "artgen: icon layout for %d pixels does not add up\n", n);
        std::exit(1);
    }
    QImage img(n, n, QImage::Format_ARGB32);
    img.fill(Qt::white);
    const int inner = n - 2 * g.border;
    for (int y = 0; y < inner; ++y)
        for (int x = 0; x < inner; ++x)
            img.setPixelColor(g.border + x, g.border + y, Qt::black);

    const int bevel = std::max(1, g.cell / 5);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const CellLook c = look(cellColour(col, row));
            const int x0 = g.border + g.line + col * (g.cell + g.line);
            const int y0 = g.border + g.line + row * (g.cell + g.line);
            for (int y = 0; y < g.cell; ++y)
                for (int x = 0; x < g.cell; ++x) {
                    const int toLeft = x, toTop = y, toRight = g.cell - 1 - x,
                              toBottom = g.cell - 1 - y;
                    const int lit = std::min(toLeft, toTop), unlit = std::min(toRight, toBottom);
                    QColor px = c.base;
                    if (std::min(lit, unlit) < bevel)
                        px = lit <= unlit ? c.light : c.dark;
                    img.setPixelColor(x0 + x, y0 + y, px);
                }
        }
    return img;
}

} // namespace brickvault::artgen
