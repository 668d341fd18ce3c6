/*
 * Builds the clickable outline around each point of a band. share gives two neighbours their
 * halves of the strip between them, unite merges the spots of one item across bands, and outline
 * joins up to three columns into a polygon.
 */
#include "engine/xy/areahotspot.h"

#include <algorithm>

namespace zovella {

namespace {

AreaColumn upright(AreaColumn c) { return {c.x, std::min(c.top, c.bottom), std::max(c.top, c.bottom)}; }

AreaColumn halfway(AreaColumn a, AreaColumn b, int rounding) {
    // With x at 10 and 15, rounding 0 gives 12 for the left half and rounding 1 gives 13 for the
    // right, so the halves meet without overlapping.
    return upright({(a.x + b.x + rounding) / 2, (a.top + b.top + rounding) / 2, (a.bottom + b.bottom + rounding) / 2});
}

void grow(std::optional<AreaColumn>& column, const std::optional<AreaColumn>& other, auto chooseX) {
    if (column && other)
        column = {chooseX(column->x, other->x), std::min(column->top, other->top),
                  std::max(column->bottom, other->bottom)};
    else if (other)
        column = other;
}

}  // namespace

void AreaHotSpot::share(AreaColumn from, AreaHotSpot& fromSpot, AreaColumn to, AreaHotSpot& toSpot) {
    fromSpot.point_ = upright(from);
    fromSpot.after_ = halfway(from, to, 0);
    toSpot.before_ = halfway(from, to, 1);
    toSpot.point_ = upright(to);
}

void AreaHotSpot::unite(const AreaHotSpot& other) {
    grow(before_, other.before_, std::ranges::min);
    // The outer columns move outwards, while the middle one keeps the x of the first band.
    grow(point_, other.point_, [](int first, int) { return first; });
    grow(after_, other.after_, std::ranges::max);
}

std::vector<Point> AreaHotSpot::outline() const {
    if (!point_) return {};
    const auto top = [](AreaColumn c) { return Point{c.x, c.top}; };
    const auto bottom = [](AreaColumn c) { return Point{c.x, c.bottom}; };
    // share sets point_ together with one side, so a spot that lacks before_ has after_.
    if (!before_) return {top(*point_), bottom(*point_), bottom(*after_), top(*after_)};
    if (!after_) return {top(*before_), bottom(*before_), bottom(*point_), top(*point_)};
    return {top(*before_), bottom(*before_), bottom(*point_), bottom(*after_), top(*after_), top(*point_)};
}

}  // namespace zovella
