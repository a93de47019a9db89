// The two backgrounds: the main window's backdrop and the high-score
// window's frame. Both are a violet cobbled mosaic with darker recesses laid
// into it, and a title on top.
#include "artwork.h"

#include "mosaic.h"
#include "rng.h"

#include <algorithm>
#include <cmath>

namespace brickvault::artgen {

namespace {
constexpr double kSpacing = 14.0;  // tiles are about this many pixels across
constexpr double kJitter = 3.2;

Rgb rgb(double r, double g, double b) { return {r, g, b}; }

enum Kind { Violet = 0, Dark = 1, Rim = 2 };

// Pixel rectangles from first to last pixel inclusive, as continuous areas.
QRectF pixels(int x0, int y0, int x1, int y1) { return QRectF(x0, y0, x1 - x0 + 1, y1 - y0 + 1); }

// A sunken part of the mosaic: its own tiles, with half-tiles of the rim
// material sitting on the chosen walls.
struct Recess {
    QRectF area;
    TileSet tiles;
};

enum Wall { Left = 1, Top = 2, Right = 4, Bottom = 8 };

Recess makeRecess(const QRectF& area, int rimWalls, const std::vector<Seed>& lattice, Rng& rng)
{
    std::vector<Seed> seeds;
    // Seeds on a rimmed wall make tiles cut in half by it; lattice seeds too
    // close to such a wall would only leave slivers between the halves.
    const double clear = kSpacing * 0.7;
    for (Seed s : lattice) {
        const QPointF p = s.pos;
        if (!area.adjusted(-kSpacing, -kSpacing, kSpacing, kSpacing).contains(p))
            continue;
        if (((rimWalls & Left) && p.x() < area.left() + clear) || ((rimWalls & Right) && p.x() > area.right() - clear)
            || ((rimWalls & Top) && p.y() < area.top() + clear)
            || ((rimWalls & Bottom) && p.y() > area.bottom() - clear))
            continue;
        s.kind = Dark;
        seeds.push_back(s);
    }
    auto rim = [&](QPointF a, QPointF b) {
        for (const Seed& s : seedRow(a, b, kSpacing, 1.8, Rim, rng))
            seeds.push_back(s);
    };
    const QRectF r = area;
    if (rimWalls & Left)
        rim(r.topLeft(), r.bottomLeft());
    if (rimWalls & Right)
        rim(r.topRight(), r.bottomRight());
    if (rimWalls & Top)
        rim(r.topLeft(), r.topRight());
    if (rimWalls & Bottom)
        rim(r.bottomLeft(), r.bottomRight());
    return {area, TileSet(std::move(seeds), kSpacing)};
}

std::vector<Seed> outside(const std::vector<Seed>& seeds, const std::vector<QRectF>& holes)
{
    std::vector<Seed> kept;
    for (const Seed& s : seeds)
        if (std::none_of(holes.begin(), holes.end(), [&](const QRectF& h) { return h.contains(s.pos); }))
            kept.push_back(s);
    return kept;
}

const QString kTitleText = QStringLiteral("Brickvault");
}  // namespace

QImage backdrop(const QString& titleFont)
{
    Rng rng(0xB71C4A17);
    const Warp warp(0x5EED0001, 1.6, 9.0);
    const Bevel bevel;
    Bevel sunken = bevel;  // thinner joints keep the dark panels calm
    sunken.joint = 0.45;

    Palette palette;
    palette.kinds = {
        // Violet cobbles.
        {rgb(148, 96, 252), rgb(156, 100, 255), rgb(114, 72, 208), rgb(90, 56, 158), rgb(204, 178, 255)},
        // Near-black tiles of the recesses with lighter grey joints.
        {rgb(9, 9, 10), rgb(20, 19, 22), rgb(3, 3, 3), rgb(70, 70, 70), rgb(26, 25, 29)},
        // Olive half-tiles of the recesses' rims.
        {rgb(80, 86, 43), rgb(110, 118, 62), rgb(46, 50, 22), rgb(70, 70, 70), rgb(140, 146, 90)},
    };
    // Lighter, pinker tiles glow behind the title.
    palette.tint = {rgb(210, 128, 238), rgb(238, 170, 255), rgb(150, 84, 186), rgb(104, 56, 140),
                    rgb(255, 220, 255)};

    const QRectF frame = pixels(23, 79, 209, 384);     // yellow frame around the well
    const QRectF well = pixels(27, 83, 203, 380);      // dark part of the play field
    const QRectF wellLine = pixels(204, 83, 204, 380); // its right edge
    const QRectF preview = pixels(229, 79, 312, 164);
    const QRectF previewSquare = pixels(240, 92, 299, 151);
    const QRectF stats = pixels(229, 191, 359, 381);
    const QRectF statsTopLine = pixels(229, 191, 359, 191);
    const QRectF statsBottomLine = pixels(229, 381, 359, 381);
    const Rgb yellow = rgb(255, 255, 64), edgeLine = rgb(95, 77, 130), flatDark = rgb(5, 5, 5);

    const QPainterPath title = titlePath(kTitleText, titleFont, QRectF(61.5, 6.5, 268, 56));

    std::vector<Seed> lattice = hexLattice(QRectF(-kSpacing, -kSpacing, 400 + 2 * kSpacing, 400 + 2 * kSpacing),
                                           kSpacing, kJitter, rng);
    // Tint the tiles under and around the letters, more of them near the
    // middle of the title, leaving a few plain for a lively pattern.
    QPainterPathStroker halo;
    halo.setWidth(14);
    const QPainterPath glow = halo.createStroke(title).united(title);
    for (Seed& s : lattice) {
        if (glow.contains(s.pos) && rng.unit() < 0.8)
            s.tint = rng.range(0.55, 1.0);
        else if (title.boundingRect().adjusted(-6, -4, 6, 4).contains(s.pos) && rng.unit() < 0.3)
            s.tint = rng.range(0.2, 0.5);
    }

    const Recess wellTiles = makeRecess(well, Left | Top | Bottom, lattice, rng);
    const Recess previewTiles = makeRecess(preview, Left | Top | Right | Bottom, lattice, rng);
    const Recess statsTiles = makeRecess(stats, Left, lattice, rng);
    const TileSet violet(outside(lattice, {frame, preview, stats}), kSpacing);

    // Violet tiles bevel down into the frame and the recesses as well.
    const Limit walls = [&](QPointF p) {
        return std::min({outsideDistance(frame, p), outsideDistance(preview, p), outsideDistance(stats, p)});
    };

    QImage img = render(QSize(400, 400), [&](QPointF p) -> Rgb {
        if (previewSquare.contains(p))
            return flatDark;
        if (wellLine.contains(p) || statsTopLine.contains(p) || statsBottomLine.contains(p))
            return edgeLine;
        for (const Recess* r : {&wellTiles, &previewTiles, &statsTiles})
            if (r->area.contains(p))
                return sampleMosaic(r->tiles, palette, warp, sunken, p);
        if (frame.contains(p))
            return yellow;
        return sampleMosaic(violet, palette, warp, bevel, p, walls);
    });
    paintTitle(img, title, QColor(255, 255, 64), QColor(243, 44, 21), 1.3);
    return img;
}

QImage highScoresBackground(const QString& titleFont)
{
    Rng rng(0x4A11F4E5);
    const Warp warp(0x5EED0002, 1.6, 9.0);
    const Bevel bevel;
    Bevel sunken = bevel;  // thinner joints keep the table's field calm
    sunken.joint = 0.45;

    Palette palette;
    palette.kinds = {
        // Violet cobbles, a little lighter than the main window's.
        {rgb(166, 112, 254), rgb(172, 116, 255), rgb(126, 82, 212), rgb(100, 64, 162), rgb(216, 194, 255)},
        // Near-black tiles of the table's field.
        {rgb(16, 16, 17), rgb(27, 27, 30), rgb(7, 7, 8), rgb(38, 37, 42), rgb(33, 33, 37)},
        // Pale greyish-pink half-tiles framing the field.
        {rgb(204, 180, 190), rgb(238, 222, 230), rgb(142, 118, 132), rgb(84, 62, 100), rgb(252, 244, 248)},
    };
    palette.tint = palette.kinds[Violet];

    const QRectF field = pixels(35, 82, 358, 323);
    const double ringDepth = 7.5;  // half a tile
    const QPainterPath title = titlePath(QStringLiteral("High Scores"), titleFont, QRectF(81.2, 15.2, 232.6, 40.6));

    const std::vector<Seed> lattice =
        hexLattice(QRectF(-kSpacing, -kSpacing, 390 + 2 * kSpacing, 347 + 2 * kSpacing), kSpacing, kJitter, rng);

    std::vector<Seed> inner;
    for (Seed s : lattice)
        if (field.adjusted(-kSpacing, -kSpacing, kSpacing, kSpacing).contains(s.pos)) {
            s.kind = Dark;
            inner.push_back(s);
        }
    const TileSet fieldTiles(std::move(inner), kSpacing);

    // The frame: half-tiles whose cut side lies against the field, seeded
    // along its four sides.
    std::vector<Seed> ringSeeds;
    for (auto [a, b] : {std::pair{field.topLeft(), field.topRight()}, {field.topRight(), field.bottomRight()},
                        {field.bottomRight(), field.bottomLeft()}, {field.bottomLeft(), field.topLeft()}})
        for (const Seed& s : seedRow(a, b, kSpacing * 1.05, 1.5, Rim, rng))
            ringSeeds.push_back(s);
    const TileSet ring(std::move(ringSeeds), kSpacing);

    const QRectF ringArea = field.adjusted(-ringDepth - 1, -ringDepth - 1, ringDepth + 1, ringDepth + 1);
    const TileSet violet(outside(lattice, {ringArea}), kSpacing);

    QImage img = render(QSize(390, 347), [&](QPointF p) -> Rgb {
        if (field.contains(p))
            return sampleMosaic(fieldTiles, palette, warp, sunken, p);
        const double d = outsideDistance(field, p);
        if (d < ringDepth)
            return sampleMosaic(ring, palette, warp, bevel, p,
                                [&](QPointF q) { return ringDepth - outsideDistance(field, q); });
        return sampleMosaic(violet, palette, warp, bevel, p,
                            [&](QPointF q) { return outsideDistance(field, q) - ringDepth; });
    });
    paintTitle(img, title, QColor(240, 240, 64), QColor(236, 84, 20), 1.2);
    return img;
}

} // namespace brickvault::artgen
