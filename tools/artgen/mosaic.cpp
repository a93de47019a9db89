/*
 * Builds bevelled tile mosaics. Seeds from hexLattice or seedRow go into a TileSet, which sorts
 * them into square buckets for nearest-seed lookup and lists each seed's nearby neighbours once,
 * at construction. sampleMosaic finds the tile under a noise-warped point, measures a rounded
 * signed distance to that tile's border (optionally softened against an outer limit), and shade
 * turns that distance and its numeric gradient into a lit colour from the seed's material. render
 * averages a sampler over sub-pixel points into an RGB888 image.
 */
#include "mosaic.h"

#include "rng.h"

#include <algorithm>
#include <cmath>

namespace brickvault::artgen {

// Per-channel linear blend: t = 0 gives a, t = 1 gives b, and t outside 0 to 1 extrapolates.
Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Material mix(const Material& a, const Material& b, double t)
{
    return {mix(a.face, b.face, t), mix(a.lit, b.lit, t), mix(a.shadow, b.shadow, t),
            mix(a.joint, b.joint, t), mix(a.gloss, b.gloss, t)};
}

// Smooth minimum: at most k·ln 2 below the true minimum, reached when a equals b; e.g. a = b = 1,
// k = 0.5 gives 1 − 0.5·ln 2 ≈ 0.653, and the correction fades as the gap grows. The infinity
// check returns lo directly, which keeps two infinite inputs from giving NaN through inf − inf.
double softMin(double a, double b, double k)
{
    const double lo = std::min(a, b), hi = std::max(a, b);
    if (std::isinf(hi))
        return lo;
    return lo - k * std::log1p(std::exp(-(hi - lo) / k));
}

// Buckets are squares of side spacing laid from the bounding box's top-left corner; e.g. seeds
// spanning x from 0 to 10 with spacing 4 give cols = int(10 / 4) + 1 = 3. With no seeds the grid
// stays empty.
TileSet::TileSet(std::vector<Seed> seeds, double spacing)
    : seeds_(std::move(seeds)), bucket_(spacing)
{
    if (seeds_.empty())
        return;
    double x0 = seeds_[0].pos.x(), y0 = seeds_[0].pos.y(), x1 = x0, y1 = y0;
    for (const Seed& s : seeds_) {
        x0 = std::min(x0, s.pos.x());
        y0 = std::min(y0, s.pos.y());
        x1 = std::max(x1, s.pos.x());
        y1 = std::max(y1, s.pos.y());
    }
    origin_ = QPointF(x0, y0);
    cols_ = int((x1 - x0) / bucket_) + 1;
    rows_ = int((y1 - y0) / bucket_) + 1;
    buckets_.resize(std::size_t(cols_ * rows_));
    for (int i = 0; i < int(seeds_.size()); ++i) {
        const int cx = int((seeds_[i].pos.x() - x0) / bucket_);
        const int cy = int((seeds_[i].pos.y() - y0) / bucket_);
        buckets_[std::size_t(cy * cols_ + cx)].push_back(i);
    }
    // Neighbours close enough to share a border (generously: a few extra only
    // cost time, a missing one would leave a tile without its edge).
    const double reach = 2.6 * spacing;
    // Every pair is compared, so this costs time quadratic in the seed count; distances are
    // compared squared to avoid a square root.
    neighbours_.resize(seeds_.size());
    for (int i = 0; i < int(seeds_.size()); ++i)
        for (int j = 0; j < int(seeds_.size()); ++j) {
            if (i == j)
                continue;
            const QPointF d = seeds_[j].pos - seeds_[i].pos;
            if (d.x() * d.x() + d.y() * d.y() < reach * reach)
                neighbours_[i].push_back(j);
        }
}

// Returns the index of the seed closest to p, or -1 when there are none.
int TileSet::nearest(QPointF p) const
{
    if (seeds_.empty())
        return -1;
    // floor rather than a cast, so a point left of or above the origin falls in bucket -1, not 0;
    // out-of-grid buckets are then skipped.
    const int cx = int(std::floor((p.x() - origin_.x()) / bucket_));
    const int cy = int(std::floor((p.y() - origin_.y()) / bucket_));
    int best = -1;
    double bestD = 0;
    // The searched square grows by one bucket each round; with r = 2 a seed within one bucket
    // width of p is accepted at once.
    for (int r = 2;; ++r) {
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x) {
                if (x < 0 || y < 0 || x >= cols_ || y >= rows_)
                    continue;
                for (int i : buckets_[std::size_t(y * cols_ + x)]) {
                    const QPointF d = seeds_[i].pos - p;
                    const double dd = d.x() * d.x() + d.y() * d.y();
                    if (best < 0 || dd < bestD) {
                        best = i;
                        bestD = dd;
                    }
                }
            }
        // A seed found within the searched square is the nearest one only if
        // nothing outside the square can be closer.
        if (best >= 0 && std::sqrt(bestD) <= (r - 1) * bucket_)
            return best;
        // Stops once r exceeds cols + rows + 2 and returns whatever was found, which may be -1.
        if (r > cols_ + rows_ + 2)
            return best;
    }
}

// Signed distance from p to tile i's border, positive inside: each neighbour's perpendicular
// bisector gives (mid − p)·axis / |axis|. Every neighbour lowers dmin, but only the first 64 enter
// the soft sum. A seed with no neighbours gives kNoLimit.
double TileSet::edgeDistance(int i, QPointF p, double round) const
{
    const QPointF si = seeds_[i].pos;
    // Distances to the perpendicular bisectors towards every neighbour,
    // combined by a soft minimum (log-sum-exp around the smallest).
    double dmin = kNoLimit;
    double ds[64];
    int n = 0;
    for (int j : neighbours_[i]) {
        const QPointF sj = seeds_[j].pos;
        const QPointF axis = sj - si;
        const double len = std::hypot(axis.x(), axis.y());
        const QPointF mid = (si + sj) / 2;
        const double d = ((mid - p).x() * axis.x() + (mid - p).y() * axis.y()) / len;
        if (n < 64)
            ds[n++] = d;
        dmin = std::min(dmin, d);
    }
    if (n == 0)
        return kNoLimit;
    // Subtracting dmin keeps each exponent in (0, 1] so nothing overflows; the smallest term
    // contributes 1, so sum ≥ 1 and the result never exceeds dmin. Two equal distances d with
    // round 0.5 give d − 0.5·ln 2.
    double sum = 0;
    for (int k = 0; k < n; ++k)
        sum += std::exp(-(ds[k] - dmin) / round);
    return dmin - round * std::log(sum);
}

// Rows lie spacing·√3/2 apart and every other row shifts half a spacing left, forming equilateral
// triangles. Both loops run a step past the bottom and right so jittered seeds still cover the
// edges. Each seed draws its x jitter, y jitter and tone in that order.
std::vector<Seed> hexLattice(QRectF area, double spacing, double jitter, Rng& rng)
{
    std::vector<Seed> seeds;
    const double rowStep = spacing * std::sqrt(3.0) / 2;
    int row = 0;
    for (double y = area.top(); y <= area.bottom() + rowStep; y += rowStep, ++row) {
        const double shift = (row % 2) ? spacing / 2 : 0;
        for (double x = area.left() - shift; x <= area.right() + spacing; x += spacing) {
            Seed s;
            s.pos = QPointF(x + rng.range(-jitter, jitter), y + rng.range(-jitter, jitter));
            s.tone = rng.range(0.9, 1.08);
            seeds.push_back(s);
        }
    }
    return seeds;
}

// Places n + 1 seeds along the segment, n being its length over spacing, rounded, at least 1; e.g.
// length 10, spacing 4 gives lround(2.5) = 3 and four seeds. A random offset slides them along and
// clamp pins the outer ones to the ends before jitter; sideways jitter is half the lengthwise.
std::vector<Seed> seedRow(QPointF from, QPointF to, double spacing, double jitter, int kind, Rng& rng)
{
    std::vector<Seed> seeds;
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const int n = std::max(1, int(std::lround(len / spacing)));
    const QPointF along = d / len, across(-along.y(), along.x());
    const double offset = rng.range(0.0, 1.0);
    for (int k = 0; k <= n; ++k) {
        const double t = std::clamp((k + offset - 0.5) / n, 0.0, 1.0) * len
                         + rng.range(-jitter, jitter);
        Seed s;
        s.pos = from + along * t + across * rng.range(-jitter, jitter) * 0.5;
        s.kind = kind;
        s.tone = rng.range(0.88, 1.1);
        seeds.push_back(s);
    }
    return seeds;
}

namespace {
// Mixes two cell coordinates and a salt into 64 spread-out bits; equal inputs always give equal
// output.
std::uint64_t hash3(std::int64_t x, std::int64_t y, std::uint64_t salt)
{
    std::uint64_t h = salt * 0x9E3779B97F4A7C15ull;
    h ^= std::uint64_t(x) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 29)) * 0x94D049BB133111EBull;
    h ^= std::uint64_t(y) * 0xD6E8FEB86659FD93ull;
    h = (h ^ (h >> 32)) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}
// Smoothstep: 0 at 0, 1 at 1, 0.5 at 0.5, with zero slope at both ends, so the noise has no
// creases at cell borders.
double smooth(double t) { return t * t * (3 - 2 * t); }
}  // namespace

Warp::Warp(std::uint64_t seed, double amplitude, double scale)
    : seed_(seed), amplitude_(amplitude), scale_(scale)
{
}

// Value noise: a hashed value at each integer lattice point, blended bilinearly with smoothstep
// weights. Different salts give independent fields from one seed.
double Warp::noise(double x, double y, std::uint64_t salt) const
{
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = std::int64_t(fx), iy = std::int64_t(fy);
    auto v = [&](std::int64_t a, std::int64_t b) {
        // Maps the top 53 hash bits into [-1, 1).
        return double(hash3(a, b, seed_ + salt) >> 11) / 4503599627370496.0 - 1.0;
    };
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * tx;
    const double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

// Shifts p by at most amplitude on each axis, from two noise fields (salts 1 and 2) sampled at p /
// scale; zero amplitude returns p without hashing.
QPointF Warp::operator()(QPointF p) const
{
    if (amplitude_ == 0)
        return p;
    const double x = p.x() / scale_, y = p.y() / scale_;
    return p + QPointF(noise(x, y, 1), noise(x, y, 2)) * amplitude_;
}

namespace {
// Light from the top left, a little above.
struct Vec3 {
    double x, y, z;
};
Vec3 normalized(Vec3 v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}
// Normalised so the dot product with a unit normal is a cosine; a flat surface gets exactly
// kLight.z.
const Vec3 kLight = normalized({-0.6, -0.75, 0.9});

Rgb shade(const Material& m, double tone, double e, QPointF grad, const Bevel& b)
{
    // Points closer to the border than b.joint get the plain joint colour; t then runs from 0 at
    // the joint to 1 one bevel width further in.
    if (e < b.joint)
        return m.joint;
    const double t = std::clamp((e - b.joint) / b.width, 0.0, 1.0);
    // Height rises steeply at the edge and flattens towards the middle; the
    // surface normal tilts outwards, against the edge distance's gradient.
    const double slope = b.steep * 2 * (1 - t) + b.dome;
    const Vec3 n = normalized({-grad.x() * slope, -grad.y() * slope, 1});
    const double d = n.x * kLight.x + n.y * kLight.y + n.z * kLight.z;
    // How much more (positive) or less (negative) light than a flat surface, scaled to reach 1
    // facing the light and -1 at d = 0.
    const double rel = d >= kLight.z ? (d - kLight.z) / (1 - kLight.z) : (d - kLight.z) / kLight.z;
    Rgb c = rel >= 0 ? mix(m.face, m.lit, std::min(1.0, rel * 1.6))
                     : mix(m.face, m.shadow, std::min(1.0, -rel * 1.3));
    // Cubing the positive part confines gloss to strongly lit slopes: rel = 0.5 gives 0.125, times
    // 1.5 gives a 0.19 blend.
    const double gloss = std::pow(std::max(0.0, rel), 3.0);
    c = mix(c, m.gloss, std::min(1.0, gloss * 1.5));
    return {c.r * tone, c.g * tone, c.b * tone};
}
}  // namespace

// The tile is chosen once from the warped p, so the gradient samples at p ± 0.3 stay on the same
// tile even across its border. The edge is measured at warped points, but the limit at unwarped
// ones, so tiles also bevel softly against that outer boundary.
Rgb sampleMosaic(const TileSet& tiles, const Palette& palette, const Warp& warp, const Bevel& bevel,
                 QPointF p, const Limit& limit)
{
    const int i = tiles.nearest(warp(p));
    const Seed& s = tiles.seed(i);
    auto edge = [&](QPointF q) {
        double e = tiles.edgeDistance(i, warp(q), bevel.round);
        if (limit)
            e = softMin(e, limit(q), bevel.round);
        return e;
    };
    const double h = 0.3;
    const double e = edge(p);
    const QPointF grad((edge(p + QPointF(h, 0)) - edge(p - QPointF(h, 0))) / (2 * h),
                       (edge(p + QPointF(0, h)) - edge(p - QPointF(0, h))) / (2 * h));
    Material m = palette.kinds[std::size_t(s.kind)];
    if (s.tint > 0)
        m = mix(m, palette.tint, s.tint);
    return shade(m, s.tone, e, grad, bevel);
}

// Averages ss × ss samples at sub-pixel centres; ss = 2 samples at offsets 0.25 and 0.75. Each
// channel is rounded and clamped to 0 to 255 after averaging, so out-of-range sample values
// saturate.
QImage render(QSize size, const std::function<Rgb(QPointF)>& sample, int ss)
{
    QImage img(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            Rgb sum;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    const Rgb c = sample(QPointF(x + (sx + 0.5) / ss, y + (sy + 0.5) / ss));
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                }
            const double n = ss * ss;
            auto q = [n](double v) { return std::clamp(int(std::lround(v / n)), 0, 255); };
            img.setPixel(x, y, qRgb(q(sum.r), q(sum.g), q(sum.b)));
        }
    return img;
}

// The smallest of the four side distances: positive inside r, zero on its border, negative
// outside.
double insideDistance(const QRectF& r, QPointF p)
{
    return std::min({p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y()});
}

// Euclidean distance to r, 0 inside or on it; each max picks the overshoot past either side, or 0
// when p is between them.
double outsideDistance(const QRectF& r, QPointF p)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

} // namespace brickvault::artgen
