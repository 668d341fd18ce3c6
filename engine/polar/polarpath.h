#pragma once

#include <span>
#include <vector>

#include "engine/kel/geometry.h"

// The paths that polar layers draw through their points. They run straight or curve on the canvas, not along circles.

namespace zovella {

/// A point of a path on the canvas.
struct PolarPoint {
    PointF at;
    bool gap = false;  ///< The segment that starts here bridges missing data.
};

inline constexpr std::size_t kMinPolarSplinePoints = 3;

/// The cardinal spline through `kMinPolarSplinePoints` or more, with a sample about every two pixels. It runs from the
/// first point to the last, or if `closed` on to the first again. Either way the two ends count as neighbours.
/// Stretches far outside a canvas of the given size are straightened.
///
/// Unlike the XY charts' `flattenSpline`, which halves each segment until it is nearly straight and leaves no curvature
/// at an open end, this samples every segment evenly by the length of its chord; polar charts are drawn from these
/// samples.
std::vector<PolarPoint> splineThrough(std::span<const PolarPoint> points, double tension, bool closed, Size canvas);

}  // namespace zovella
