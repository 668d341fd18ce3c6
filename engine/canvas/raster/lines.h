#pragma once

#include <optional>
#include <utility>

#include "engine/canvas/color.h"
#include "engine/kel/geometry.h"

namespace zovella {

class CoveredPixels;
class HeldLine;
class Surface;

/// Paints a line with both of its ends, anti-aliased as the surface is. The colour is asked for once per step from
/// `from` to `to`, which is what makes a dash pattern run along the line.
///
/// With `covered`, a line in its colour skips what it knows to be covered already, and tells it what it covers. A
/// short thin line not in a batch looks whether the pixels that it may paint hold its colour already, and with `held`
/// remembers what it finds.
void drawLine(Surface& surface, PointF from, PointF to, Color color, int width, CoveredPixels* covered = nullptr,
              HeldLine* held = nullptr);

/// Whether both ends of a line of `width` lie beyond the same side of the surface, too far for it to paint there. A
/// line with a NaN coordinate does.
bool isBeyondOneSide(const Surface& surface, PointF from, PointF to, int width);

/// Whether a point lies within the pixel centres of the surface, where clipping leaves a line's end as it is.
bool isOnSurface(const Surface& surface, PointF p);

/// The part of a line from `from` to `to` that the walk over a surface takes: the line itself, or, where an end lies
/// much farther off, the part from where it comes near. Nothing where it never comes near.
std::optional<std::pair<PointF, PointF>> walkedPart(PointF from, PointF to);

/// Whether the walk of a line goes along y, a pixel to each step.
bool walksAlongY(PointF from, PointF to);

/// Whether a line of `width` paints on the surface: some of it passes near enough to its pixels for its cross-sections
/// to reach them.
bool crossesSurface(const Surface& surface, PointF from, PointF to, int width);

/// The width with which a line is painted.
int limitLineWidth(const Surface& surface, int width);

/// The transparency for pixels that two segments of a polyline both paint: two coats of it give about one coat of
/// `transparency`.
Color lightenedTransparency(Color transparency);

}  // namespace zovella
