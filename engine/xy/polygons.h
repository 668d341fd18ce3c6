#pragma once

#include <span>
#include <vector>

#include "engine/kel/clipping.h"
#include "engine/kel/geometry.h"

// Operations on polygons that are given by their corners, the first not repeated at the end.

namespace zovella {

/// The outline of the union of two simple polygons that overlap or share an edge. Holes are filled.
std::vector<PointF> mergeSimplePolygons(std::span<const PointF> a, std::span<const PointF> b);

}  // namespace zovella
