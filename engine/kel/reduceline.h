#pragma once

#include <vector>

#include "engine/kel/geometry.h"

namespace kel {

/// Simplifies the polyline of the points `first` to `last` in place (Douglas-Peucker): a point is dropped only when it
/// lies within `tolerance` of the segment that replaces it, or when its y is `NoValue`. The kept points are packed from
/// `first` on, and the index after the last of them is returned.
///
/// Fewer than three points, or a tolerance of 0 or below, are left as they are.
int reduceLine(double* x, double* y, int first, int last, double tolerance);

/// The same for a whole list of points, which shrinks to those that are kept.
void reduceLine(std::vector<zovella::PointF>& points, double tolerance);

}  // namespace kel
