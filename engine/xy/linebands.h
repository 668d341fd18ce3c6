#pragma once

#include <span>
#include <vector>

#include "engine/kel/geometry.h"

// The outlines of the hot spots along lines, in layer coordinates. Each function appends corners to `outline`.

namespace zovella {

/// A data point, and the points half way to its neighbours; where it has none, the point itself. All are whole pixels.
struct LineJoint {
    PointF before, centre, after;
};

/// The band that reaches `halfWidth` to both sides of a joint, with a mitred or bevelled corner. At least one arm must
/// be longer than `halfWidth`.
void outlineBand(std::vector<PointF>& outline, const LineJoint& joint, double halfWidth);

/// The band that reaches `halfWidth` to both sides of a curve.
void outlineBand(std::vector<PointF>& outline, std::span<const PointF> curve, double halfWidth);

/// The faces of the 3D ribbon of a joint, whose back edge is the front edge moved by `depth`.
void outlineRibbon(std::vector<PointF>& outline, const LineJoint& joint, PointF depth);

/// The same for a curve of at least one point.
void outlineRibbon(std::vector<PointF>& outline, std::span<const PointF> curve, PointF depth);

/// The same for a line that shows one face all along.
void outlineFace(std::vector<PointF>& outline, std::span<const PointF> front, PointF depth);

}  // namespace zovella
