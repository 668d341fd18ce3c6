#include "engine/kel/clipping.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <utility>

namespace zovella {
namespace {

/// The inner side of one edge of a rectangle.
struct HalfPlane {
    double PointF::*across, PointF::*along;
    double limit;
    bool above;

    bool contains(PointF p) const { return above ? p.*across >= limit : p.*across <= limit; }
    bool touches(PointF p) const { return p.*across == limit; }

    /// The same point whichever way the edge runs. It is found from the end nearer the limit, so that an end far off
    /// neither overflows the sums nor takes the precision.
    PointF crossing(PointF from, PointF to) const {
        const auto distance = [&](PointF p) { return std::abs(p.*across - limit); };
        if (std::tuple(distance(to), to.*across, to.*along) < std::tuple(distance(from), from.*across, from.*along))
            std::swap(from, to);
        PointF p;
        p.*across = limit;
        const double share = (limit - from.*across) / (to.*across - from.*across);
        p.*along = from.*along + share * (to.*along - from.*along);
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
    const auto isInside = [&](PointF p) {
        return p.x >= bounds.left && p.x <= bounds.right && p.y >= bounds.top && p.y <= bounds.bottom;
    };
    if (isInside(from) && isInside(to)) return std::pair{from, to};
    if (!isFinite(from) || !isFinite(to)) return std::nullopt;
    const PointF d = to - from;
    // The share of the way from `from` to `to` at which the segment enters and leaves the rectangle.
    double enter = 0, leave = 1;
    const auto keepWhere = [&](double along, double room) {
        if (along == 0) return room >= 0;
        const double t = room / along;
        if (along < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    const bool crosses = keepWhere(-d.x, from.x - bounds.left) && keepWhere(d.x, bounds.right - from.x) &&
                         keepWhere(-d.y, from.y - bounds.top) && keepWhere(d.y, bounds.bottom - from.y);
    if (!crosses) return std::nullopt;
    return std::pair{enter == 0 ? from : from + d * enter, leave == 1 ? to : from + d * leave};
}

}  // namespace zovella
