#pragma once

#include "engine/canvas/color.h"
#include "engine/kel/geometry.h"

// Both fills spread through horizontal and vertical neighbours only, and stay within the clip rectangle.

namespace zovella {

class Surface;

/// Stores `color`, without compositing, in the region that has the colour of the pixel `seed`.
void replaceFill(Surface& surface, Point seed, Color color);

/// Paints `color` over the region around `seed` that pixels of `borderColor` or of `color` itself enclose.
void borderFill(Surface& surface, Point seed, Color color, Color borderColor);

}  // namespace zovella
