#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/kel/geometry.h"

// Cutting lines and polygons, given by their corners with the first not repeated at the end, down to a rectangle.

namespace zovella {

/// `p` with each infinite coordinate taken as one very far off in the same direction, as the picture takes it when it
/// draws towards an infinite corner.
PointF farOff(PointF p);

/// Cuts `polygon` down to the part within `bounds` (Sutherland-Hodgman). `scratch` saves an allocation per call.
void clipPolygon(std::vector<PointF>& polygon, Rect bounds, std::vector<PointF>& scratch);

/// The part of the segment from `from` to `to` within `bounds` (Liang-Barsky), in the same direction; nothing when no
/// part of it lies there or an end is not finite.
std::optional<std::pair<PointF, PointF>> clipSegment(PointF from, PointF to, Rect bounds);

}  // namespace zovella
