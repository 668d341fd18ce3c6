#include "engine/canvas/svg/svgseams.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// Corners of faces that meet are computed alike, so they agree far more closely than this, in pixels.
constexpr double kGrid = 1.0 / 4096;

/// Where two edges are nearly parallel their moved lines meet far off; a corner that would move farther is cut off.
constexpr double kLongestMove = 1.5 * SVGSeams::kOverhang;

/// A face narrower than its overhang overhangs by this share of its width at most. The seam that the overhang closes
/// loses no more than such a face covers, while many slivers in one pixel, such as the faces of a narrow cone, would
/// each cover a whole overhang there, and the pixel would come out far darker than the picture's.
constexpr double kSliverShare = 1;

/// The outward unit normal of the edge from `from` to `to` of a face whose corners turn by `turn` (its area's sign).
PointF outwardNormal(PointF from, PointF to, double turn) {
    const PointF along = to - from;
    const double size = length(along);
    if (!(size > 0)) return {};
    return PointF{along.y, -along.x} * (turn / size);
}

/// Where a corner goes when the edge before it moves `before` outwards along its normal and the edge after it `after`:
/// one point where the moved edges meet, or, when that is far off because the edges are nearly parallel, the moved ends
/// of both.
void moveCorner(std::vector<PointF>& out, PointF corner, PointF normalBefore, double before, PointF normalAfter,
                double after) {
    const double sine = cross(normalBefore, normalAfter);
    if (std::abs(sine) > 1e-9) {
        const PointF move =
            PointF{before * normalAfter.y - after * normalBefore.y, after * normalBefore.x - before * normalAfter.x} /
            sine;
        if (length(move) <= kLongestMove) return out.push_back(corner + move);
    }
    out.push_back(corner + normalBefore * before);
    if (normalAfter * after != normalBefore * before) out.push_back(corner + normalAfter * after);
}

/// How far the face of `corners` reaches inwards from the edge through `from` whose outward unit normal is `normal`.
double widthFrom(std::span<const PointF> corners, PointF from, PointF normal) {
    double width = 0;
    for (const PointF corner : corners) width = std::max(width, -dot(corner - from, normal));
    return width;
}

}  // namespace

std::size_t SVGSeams::EdgeHash::operator()(const Edge& edge) const {
    std::size_t seed = 0;
    for (const std::int64_t part : {edge.x1, edge.y1, edge.x2, edge.y2})
        seed = seed * 1000003 ^ std::hash<std::int64_t>{}(part);
    return seed;
}

SVGSeams::Edge SVGSeams::keyOf(PointF from, PointF to) {
    const auto onGrid = [](double v) { return kel::toInt64(std::round(v / kGrid)); };
    Edge edge{onGrid(from.x), onGrid(from.y), onGrid(to.x), onGrid(to.y)};
    if (std::tie(edge.x1, edge.y1) > std::tie(edge.x2, edge.y2)) {
        std::swap(edge.x1, edge.x2);
        std::swap(edge.y1, edge.y2);
    }
    return edge;
}

std::vector<PointF> SVGSeams::overhangingCorners(std::span<const PointF> corners, bool opaque) {
    const std::size_t count = corners.size();
    if (count < 3 || !std::ranges::all_of(corners, [](PointF p) { return std::isfinite(p.x) && std::isfinite(p.y); }))
        return {corners.begin(), corners.end()};

    double area = 0;
    for (std::size_t i = 0; i < count; ++i) area += cross(corners[i], corners[(i + 1) % count]);
    std::vector<PointF> normals(count);
    std::vector<double> overhang(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const PointF from = corners[i], to = corners[(i + 1) % count];
        // An edge belongs to two faces, so it is forgotten once both have come: what stays remembered is the border of
        // what has been drawn, and not every edge of a large solid.
        const auto [remembered, isNew] = edges_.insert(keyOf(from, to));
        if (isNew) continue;
        edges_.erase(remembered);
        if (opaque && area != 0) {
            normals[i] = outwardNormal(from, to, area > 0 ? 1 : -1);
            overhang[i] = std::min(kOverhang, kSliverShare * widthFrom(corners, from, normals[i]));
        }
    }
    std::vector<PointF> moved;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t before = (i + count - 1) % count;
        if (overhang[before] == 0 && overhang[i] == 0) {
            moved.push_back(corners[i]);
            continue;
        }
        // The normal of an edge that stays is needed only for its direction, along which the corner slides.
        const auto normalOf = [&](std::size_t edge) {
            return overhang[edge] != 0 ? normals[edge]
                                       : outwardNormal(corners[edge], corners[(edge + 1) % count], area > 0 ? 1 : -1);
        };
        moveCorner(moved, corners[i], normalOf(before), overhang[before], normalOf(i), overhang[i]);
    }
    return moved;
}

SVGOverlaps::SVGOverlaps(Size document)
    : size_{std::max(document.width, 0), std::max(document.height, 0)},
      stamps_(static_cast<std::size_t>(size_.width) * size_.height, 0) {}

void SVGOverlaps::clear(Size document) {
    if (document != size_) *this = SVGOverlaps(document);
    clear();
}

template <class Visit>
bool SVGOverlaps::forEachInnerPixel(std::span<const PointF> corners, Visit visit) const {
    // Neighbours' corners agree far more closely than this, in pixels, so a pixel centre that lies as far inside one of
    // them lies outside the other. Faces too thin to hold one are left out, and only they may go unnoticed.
    constexpr double kMargin = 0.125;
    const std::size_t count = corners.size();
    double area = 0;
    for (std::size_t i = 0; i < count; ++i) area += cross(corners[i], corners[(i + 1) % count]);
    if (count < 3 || !std::isfinite(area) || area == 0) return true;

    // Each edge as the inward unit normal n and the offset k, so that a point p lies far enough inside it when n p >=
    // k.
    struct Side {
        PointF normal;
        double offset;
    };
    std::vector<Side> sides;
    Interval xs{HUGE_VAL, -HUGE_VAL}, ys{HUGE_VAL, -HUGE_VAL};
    for (std::size_t i = 0; i < count; ++i) {
        const PointF from = corners[i], along = corners[(i + 1) % count] - from;
        const double size = length(along);
        if (!(size > 0)) return true;
        const PointF normal = PointF{-along.y, along.x} * ((area > 0 ? 1 : -1) / size);
        sides.push_back({normal, normal.x * from.x + normal.y * from.y + kMargin});
        xs = {std::min(xs.low, from.x), std::max(xs.high, from.x)};
        ys = {std::min(ys.low, from.y), std::max(ys.high, from.y)};
    }
    const auto first = [](double v, int end) {
        return std::clamp(kel::toInt64(std::ceil(v)), std::int64_t{0}, std::int64_t{end});
    };
    const auto last = [](double v, int end) {
        return std::clamp(kel::toInt64(std::floor(v) + 1), std::int64_t{0}, std::int64_t{end});
    };
    for (std::int64_t y = first(ys.low, size_.height); y < last(ys.high, size_.height); ++y) {
        // On a row each side bounds x from one end: n.x x >= k - n.y y.
        Interval row = xs;
        for (const Side& side : sides) {
            const double bound = side.offset - side.normal.y * static_cast<double>(y);
            if (side.normal.x > 0)
                row.low = std::max(row.low, bound / side.normal.x);
            else if (side.normal.x < 0)
                row.high = std::min(row.high, bound / side.normal.x);
            else if (bound > 0)
                row = {1, 0};
        }
        for (std::int64_t x = first(row.low, size_.width); x < last(row.high, size_.width); ++x) {
            const bool inside = std::ranges::all_of(sides, [&](const Side& side) {
                return side.normal.x * static_cast<double>(x) + side.normal.y * static_cast<double>(y) >= side.offset;
            });
            if (inside && !visit(static_cast<std::size_t>(y) * size_.width + static_cast<std::size_t>(x))) return false;
        }
    }
    return true;
}

bool SVGOverlaps::add(std::span<const PointF> corners) {
    if (!forEachInnerPixel(corners, [&](std::size_t pixel) { return stamps_[pixel] != generation_; })) return false;
    forEachInnerPixel(corners, [&](std::size_t pixel) {
        stamps_[pixel] = generation_;
        return true;
    });
    return true;
}

}  // namespace zovella
