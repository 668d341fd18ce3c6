#pragma once

#include <cmath>

#include "engine/kel/geometry.h"

namespace zovella {

/// Whether a shape's values, which differ by `range` and change by `slope` per pixel, all lie within half a pixel. Its
/// gradient can be too steep for the 16.16 numbers of some SVG renderers, which then reject the whole document. One
/// colour looks the same.
inline bool isSliver(double range, PointF slope) { return range < 0.5 * std::hypot(slope.x, slope.y); }

}  // namespace zovella
