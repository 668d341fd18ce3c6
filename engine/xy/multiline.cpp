/*
 * Stores a line's corners with their gaps, hands them back as flagged points, and reads the y of
 * the line at a given x. A gap is the index of the corner that starts it, in a sorted list, so
 * looking one up is a binary search.
 */
#include "engine/xy/multiline.h"

#include <algorithm>
#include <cmath>

namespace zovella {

void MultiLine::setPoints(std::span<const XYPoint> points) {
    reset(points.size());
    for (const XYPoint& p : points) {
        addPoint(p);
        if (p.gap) addGap();
    }
}

bool MultiLine::bridgesGap(std::size_t corner) const { return std::ranges::binary_search(gaps_, corner); }

// Corners that are still deferred are not made here, so a caller that needs them calls
// `makePoints` first.
std::vector<XYPoint> MultiLine::corners() const {
    std::vector<XYPoint> corners(points_.size());
    for (std::size_t i = 0; i < points_.size(); ++i) corners[i] = {points_[i]};
    for (const std::size_t gap : gaps_) corners[gap].gap = true;
    return corners;
}

double MultiLine::getY(double x) {
    makePoints();
    inGap_ = false;
    if (points_.empty()) return NoValue;

    x += origin_.x;
    const bool ascending = points_.back().x >= points_.front().x;
    // The standard searches demand sorted data, which nothing guarantees here.
    std::size_t next = 0;
    // Finds the first corner not before x in drawing direction. With corners at 10, 20, 30 and x =
    // 20, it stops at index 1.
    for (std::size_t count = points_.size(); count > 0;) {
        const std::size_t half = count / 2;
        const double middle = points_[next + half].x;
        const bool passed = ascending ? middle < x : middle > x;
        next += passed ? half + 1 : 0;
        count = passed ? count - half - 1 : half;
    }
    if (next == points_.size()) return NoValue;

    const PointF q = points_[next];
    // This comes before the test for index 0, because the first corner has a value but no segment
    // before it.
    if (q.x == x) {
        inGap_ = bridgesGap(next);
        return q.y - origin_.y;
    }
    if (next == 0) return NoValue;

    const PointF p = points_[next - 1];
    // The weight of the earlier corner: between x = 10 and x = 20, an x of 12 gives 0.8.
    const double t = (q.x - x) / (q.x - p.x);
    const double y = (1 - t) * q.y + t * p.y - origin_.y;
    inGap_ = bridgesGap(next - 1);
    return std::isfinite(y) ? y : NoValue;
}

}  // namespace zovella
