#pragma once

#include "engine/canvas/color.h"
#include "engine/kel/geometry.h"

namespace zovella {

class CoveredPixels;
class UnchangedLine;
class Surface;

/// Paints a line with both of its ends, anti-aliased as the surface is. The colour is asked for once per step from
/// `from` to `to`, which is what makes a dash pattern run along the line.
///
/// With `covered`, a line in its colour skips what it knows to be covered already, and tells it what it covers. A
/// short thin line not in a batch looks whether the pixels that it may paint hold its colour already, and with `found`
/// remembers what it finds.
void drawLine(Surface& surface, PointF from, PointF to, Color color, int width, CoveredPixels* covered = nullptr,
              UnchangedLine* found = nullptr);

}  // namespace zovella
