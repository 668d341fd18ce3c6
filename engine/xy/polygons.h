#pragma once

#include <span>
#include <vector>

#include "engine/kel/geometry.h"

// Operations on polygons that are given by their corners, the first not repeated at the end.

namespace zovella {

/// Cuts `polygon` down to the part within `bounds` (Sutherland-Hodgman). `scratch` saves an allocation per call.
void clipPolygon(std::vector<PointF>& polygon, Rect bounds, std::vector<PointF>& scratch);

/// The outline of the union of two simple polygons that overlap or share an edge. Holes are filled.
std::vector<PointF> mergeSimplePolygons(std::span<const PointF> a, std::span<const PointF> b);

}  // namespace zovella
