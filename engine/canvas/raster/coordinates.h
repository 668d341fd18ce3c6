#pragma once

#include <algorithm>
#include <cmath>

#include "engine/kel/geometry.h"
#include "engine/kel/numeric.h"

namespace zovella {

/// The farthest pixel coordinate that scan conversion works with: the difference of two still fits an `int`.
inline constexpr int kMaxCoordinate = (1 << 30) - 1;

/// A coordinate within `kMaxCoordinate` of 0. NaN gives the lower limit.
constexpr double limitCoordinate(double v) {
    return std::min<double>(std::max<double>(-kMaxCoordinate, v), kMaxCoordinate);
}

// These limit their argument first, which spares the inner loops the branches of the general conversions.

constexpr int floorCoordinate(double v) {
    v = limitCoordinate(v);
    const int whole = static_cast<int>(v);
    return whole - (v < whole);
}

constexpr int ceilCoordinate(double v) {
    v = limitCoordinate(v);
    const int whole = static_cast<int>(v);
    return whole + (v > whole);
}

constexpr int roundCoordinate(double v) { return floorCoordinate(v + 0.5); }

constexpr Point nearestPixel(PointF p) { return {roundCoordinate(p.x), roundCoordinate(p.y)}; }

/// Rounds, without a branch, the coordinates of a line whose ends lie on the surface: those of its ends are not
/// negative, and those beside it lie within `kShift` of 0. Shifted, a bound can round outwards by a pixel, never
/// inwards, and its last places count for less than the margins of the bounds of lines.
struct SurfaceCoordinates {
    static constexpr double kShift = 1 << 30;

    static int round(double v) { return static_cast<int>(v + 0.5); }
    static int floor(double v) { return static_cast<int>(v + kShift) - static_cast<int>(kShift); }
    static int ceil(double v) { return static_cast<int>(kShift) - static_cast<int>(kShift - v); }
};

/// The unit step along the axis that an offset mainly follows, as a line's corner takes it. A diagonal counts as
/// horizontal, and no offset as right.
constexpr Point mainDirection(PointF offset) {
    if ((offset.y < 0 ? -offset.y : offset.y) > (offset.x < 0 ? -offset.x : offset.x))
        return {0, offset.y < 0 ? -1 : 1};
    return {offset.x < 0 ? -1 : 1, 0};
}

/// The change in x from one row to the next along the edge from `from` to `to`, within 1e7 either way. A level edge
/// counts as a steep one.
constexpr double edgeSlope(PointF from, PointF to) {
    const PointF run = to - from;
    return std::clamp(run.y == 0 ? run.x * 1000 : run.x / run.y, -1e7, 1e7);
}

/// The column at which an edge that is followed down row by row stands, from its position plus half a pixel. Two
/// triangles reach their shared edge by different sums, so the position is first rounded to millionths for them to
/// agree on its column.
inline int edgeColumn(double x) { return static_cast<int>(limitCoordinate(kel::roundToWhole(x * 1e6) / 1e6)); }

/// The whole number that lies within `tolerance` of `v`, if there is one; otherwise `v`.
constexpr double snapToWhole(double v, double tolerance) {
    const double nearest = roundCoordinate(v);
    return std::max(v - nearest, nearest - v) <= tolerance ? nearest : v;
}

}  // namespace zovella
