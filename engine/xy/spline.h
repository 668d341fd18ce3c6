#pragma once

#include <span>
#include <vector>

#include "engine/xy/multiline.h"
#include "engine/xy/splinestream.h"

// Cardinal splines, flattened into polylines.

namespace zovella {

/// A spline as a polyline.
struct FlatSpline {
    std::vector<XYPoint> points;
    std::vector<int> knots;  ///< For each control point, its index among `points`.
};

/// The curve through at least `kMinSplinePoints` points, to within half a pixel. Gaps carry over to its pieces.
FlatSpline flattenSpline(std::span<const XYPoint> controls, const SplineShape& shape);

/// The directions in which `points` never turn back.
Monotonicity monotonicityOf(std::span<const XYPoint> points);

/// The stretch of a polyline around the corner `centre` that reaches half way, by length, to the corners `before` and
/// `after`. It has at least two points.
std::vector<PointF> stretchAround(std::span<const PointF> points, int before, int centre, int after);

}  // namespace zovella
