#pragma once

#include <algorithm>

#include "engine/kel/geometry.h"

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

/// The whole number that lies within `tolerance` of `v`, if there is one; otherwise `v`.
constexpr double snapToWhole(double v, double tolerance) {
    const double nearest = roundCoordinate(v);
    return std::max(v - nearest, nearest - v) <= tolerance ? nearest : v;
}

}  // namespace zovella
