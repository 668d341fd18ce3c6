#pragma once

#include "engine/canvas/color.h"
#include "engine/kel/geometry.h"

namespace zovella {

class Surface;

/// Replaces what lies outside a quarter circle in each corner of `surface` by `outerColor`, whatever the clip
/// rectangle. The radii must not exceed `kel::kMaxPixels`.
void clipCorners(Surface& surface, CornerRadii radii, Color outerColor);

}  // namespace zovella
