#pragma once

#include <span>
#include <vector>

#include "engine/xy/multiline.h"

// Cardinal splines, flattened into polylines.

namespace zovella {

/// How a spline bends, and where it is worth following.
struct SplineShape {
    double tension = 0;
    int monotonicity = kMonotonicNone;  ///< A `Monotonicity`; any value but the three constraints means none.
    Size canvas;                        ///< The curve is not followed closely far outside this.
};

/// A spline as a polyline.
struct FlatSpline {
    std::vector<XYPoint> points;
    std::vector<int> knots;  ///< For each control point, its index among `points`.
};

/// The fewest control points that make a curve.
inline constexpr std::size_t kMinSplinePoints = 3;

/// The curve through at least `kMinSplinePoints` points, to within half a pixel. Gaps carry over to its pieces.
FlatSpline flattenSpline(std::span<const XYPoint> controls, const SplineShape& shape);

/// The directions in which `points` never turn back.
Monotonicity monotonicityOf(std::span<const XYPoint> points);

/// The stretch of a polyline around the corner `centre` that reaches half way, by length, to the corners `before` and
/// `after`. It has at least two points.
std::vector<PointF> stretchAround(std::span<const PointF> points, int before, int centre, int after);

}  // namespace zovella
