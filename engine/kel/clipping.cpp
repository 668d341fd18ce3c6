#include "engine/kel/clipping.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <utility>

namespace zovella {
namespace {

/// a * b - c * d, with no more than the rounding of the result.
double exactCross(double a, double b, double c, double d) {
    const double ab = a * b, cd = c * d;
    return (ab - cd) + (std::fma(a, b, -ab) - std::fma(c, d, -cd));
}

/// The inner side of one edge of a rectangle.
struct HalfPlane {
    double PointF::*across, PointF::*along;
    double limit;
    bool above;

    bool contains(PointF p) const { return above ? p.*across >= limit : p.*across <= limit; }
    bool touches(PointF p) const { return p.*across == limit; }

    /// Where the segment from `from` to `to`, which crosses the edge, meets it. Ends far off would lose to rounding, or
    /// to overflow, where the segment passes near the rectangle, so the part that depends on both ends at once is their
    /// cross product, found exactly.
    PointF crossing(PointF from, PointF to) const {
        const double run = to.*across - from.*across, rise = to.*along - from.*along;
        // Scaling by a power of two is exact. It keeps the products of coordinates far off from overflowing, and no
        // more, as it would lose those of coordinates near the rectangle.
        constexpr int kProductsFit = 500;
        const double largest = std::max({std::abs(from.x), std::abs(from.y), std::abs(to.x), std::abs(to.y), 1.0});
        const int exponent = std::isfinite(largest) ? std::max(std::ilogb(largest) - kProductsFit, 0) : 0;
        const auto scaled = [&](double v) { return std::ldexp(v, -exponent); };
        const double product =
            exactCross(scaled(to.*across), scaled(from.*along), scaled(from.*across), scaled(to.*along));
        PointF p;
        p.*across = limit;
        p.*along = std::ldexp(product / scaled(run), exponent) + limit * (rise / run);
        return p;
    }
};

void clipSide(std::span<const PointF> polygon, const HalfPlane& side, std::vector<PointF>& out) {
    out.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PointF from = polygon[i], to = polygon[i + 1 < polygon.size() ? i + 1 : 0];
        const bool inside = side.contains(from);
        if (inside) out.push_back(from);
        if (inside != side.contains(to) && !side.touches(inside ? from : to)) out.push_back(side.crossing(from, to));
    }
}

bool isFinite(PointF p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

PointF farOff(PointF p) {
    // As far as scan conversion reaches, so that the picture and its SVG turn an infinite corner into the same one.
    constexpr double kFar = (1 << 30) - 1;
    const auto limit = [](double v) { return std::isinf(v) ? std::copysign(kFar, v) : v; };
    return {limit(p.x), limit(p.y)};
}

void clipPolygon(std::vector<PointF>& polygon, Rect bounds, std::vector<PointF>& scratch) {
    const PointF low = toPointF({bounds.left, bounds.top}), high = toPointF({bounds.right, bounds.bottom});
    const auto isInside = [&](PointF p) { return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y; };
    if (std::ranges::all_of(polygon, isInside)) return;

    clipSide(polygon, {&PointF::x, &PointF::y, low.x, true}, scratch);
    clipSide(scratch, {&PointF::y, &PointF::x, low.y, true}, polygon);
    clipSide(polygon, {&PointF::y, &PointF::x, high.y, false}, scratch);
    clipSide(scratch, {&PointF::x, &PointF::y, high.x, false}, polygon);
}

std::optional<std::pair<PointF, PointF>> clipSegment(PointF from, PointF to, Rect bounds) {
    const PointF low = toPointF({bounds.left, bounds.top}), high = toPointF({bounds.right, bounds.bottom});
    const auto isInside = [&](PointF p) { return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y; };
    if (isInside(from) && isInside(to)) return std::pair{from, to};
    if (!isFinite(from) || !isFinite(to)) return std::nullopt;
    const HalfPlane sides[] = {{&PointF::x, &PointF::y, low.x, true},
                               {&PointF::x, &PointF::y, high.x, false},
                               {&PointF::y, &PointF::x, low.y, true},
                               {&PointF::y, &PointF::x, high.y, false}};
    const PointF d = to - from;
    // The share of the way from `from` to `to` at which the segment enters and leaves the rectangle (Liang-Barsky).
    double enter = 0, leave = 1;
    for (const HalfPlane& side : sides) {
        const double along = side.above ? -(d.*side.across) : d.*side.across;
        const double room = side.above ? from.*side.across - side.limit : side.limit - from.*side.across;
        if (along == 0 && room < 0) return std::nullopt;
        if (along < 0) enter = std::max(enter, room / along);
        if (along > 0) leave = std::min(leave, room / along);
        if (enter > leave) return std::nullopt;
    }
    // Points found as shares of a very long segment would lose what lies within the rectangle to rounding, so an end
    // beyond a side moves to where the segment crosses it. Of the sides that it lies beyond, it crosses the one where
    // it then meets the rectangle.
    const auto moved = [&](PointF end) {
        std::optional<PointF> best;
        double bestMiss = 0;
        for (const HalfPlane& side : sides) {
            if (side.contains(end)) continue;
            const PointF p = side.crossing(from, to);
            double miss = std::max({low.*side.along - p.*side.along, p.*side.along - high.*side.along, 0.0});
            if (std::isnan(miss)) miss = INFINITY;
            if (!best || miss < bestMiss) {
                best = p;
                bestMiss = miss;
            }
        }
        if (!best) return end;
        return PointF{std::clamp(best->x, low.x, high.x), std::clamp(best->y, low.y, high.y)};
    };
    return std::pair{moved(from), moved(to)};
}

}  // namespace zovella
