#pragma once
// Bevelled tile mosaics: the cobbled look shared by the game's backdrop and
// the high-score window. A mosaic is a Voronoi pattern of jittered seeds;
// each tile's edge distance is a soft minimum over its cell's borders, which
// rounds the corners, and the height profile over that distance gives the
// bevel that is then lit from the top left.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace brickvault::artgen {

class Rng;

struct Rgb {
    double r = 0, g = 0, b = 0;
};
Rgb mix(Rgb a, Rgb b, double t);

// Colours of one kind of tile.
struct Material {
    Rgb face;    // flat top
    Rgb lit;     // bevel turned to the light
    Rgb shadow;  // bevel turned away from it
    Rgb joint;   // mortar between tiles
    Rgb gloss;   // highlight on the most lit bevels
};
Material mix(const Material& a, const Material& b, double t);

struct Seed {
    QPointF pos;
    int kind = 0;       // index into the scene's palette
    double tone = 1.0;  // per-tile brightness, so that no two tiles look alike
    double tint = 0.0;  // how far the tile leans toward the palette's tint
};

struct Palette {
    std::vector<Material> kinds;
    Material tint;  // what tinted tiles lean toward
};

// Shape of the tiles' edges.
struct Bevel {
    double joint = 0.7;  // half width of the mortar lines
    double width = 3.2;  // how far the rounded bevel reaches into a tile
    double round = 1.3;  // scale of the corner rounding
    double steep = 1.6;  // slope of the bevel at the tile's edge
    double dome = 0.12;  // gentle slope left on the tile's top
};

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Soft minimum: equal to min(a, b) when they are far apart, smaller and
// smooth where they are close, which is what rounds the tile corners.
double softMin(double a, double b, double k);

// A set of seeds with their Voronoi neighbours, for fast tile look-ups.
class TileSet {
public:
    TileSet(std::vector<Seed> seeds, double spacing);

    // Index of the seed nearest to p (-1 if there are none).
    int nearest(QPointF p) const;
    // Rounded distance from p to the border of tile i; positive inside.
    double edgeDistance(int i, QPointF p, double round) const;
    const Seed& seed(int i) const { return seeds_[std::size_t(i)]; }
    std::size_t size() const { return seeds_.size(); }

private:
    std::vector<Seed> seeds_;
    std::vector<std::vector<int>> neighbours_;
    std::vector<std::vector<int>> buckets_;
    double bucket_;
    QPointF origin_;
    int cols_ = 0, rows_ = 0;
};

// Seeds on a hexagonal lattice over `area`, each moved by up to `jitter`.
std::vector<Seed> hexLattice(QRectF area, double spacing, double jitter, Rng& rng);

// Seeds in a row along a line, for half-tiles cut by a wall.
std::vector<Seed> seedRow(QPointF from, QPointF to, double spacing, double jitter, int kind, Rng& rng);

// Smooth wobble of the coordinates, so tile borders are not ruler straight.
class Warp {
public:
    Warp(std::uint64_t seed, double amplitude, double scale);
    QPointF operator()(QPointF p) const;

private:
    double noise(double x, double y, std::uint64_t salt) const;
    std::uint64_t seed_;
    double amplitude_, scale_;
};

// Extra wall a tile bevels against (e.g. the rim of a recess): the distance
// from p to it, positive on the tile's side; kNoLimit where there is none.
using Limit = std::function<double(QPointF)>;

// Colour of the mosaic at p.
Rgb sampleMosaic(const TileSet& tiles, const Palette& palette, const Warp& warp, const Bevel& bevel,
                 QPointF p, const Limit& limit = {});

// Renders size.width() x size.height() pixels, averaging ss x ss samples in
// each pixel; a pixel whose samples all agree gets exactly that colour.
QImage render(QSize size, const std::function<Rgb(QPointF)>& sample, int ss = 3);

// Signed distance from p to the outside of rect r (positive inside).
double insideDistance(const QRectF& r, QPointF p);
// Distance from p to rect r (0 inside).
double outsideDistance(const QRectF& r, QPointF p);

} // namespace brickvault::artgen
