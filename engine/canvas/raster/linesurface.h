#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/canvas/linegeometry.h"
#include "engine/canvas/raster/surface.h"
#include "engine/kel/geometry.h"
#include "engine/kel/numeric.h"

// Where a line lies beside the surface that paints it: whether it paints there at all, and the part of it that is
// walked.

namespace zovella {

/// Whether both ends of a line of `width` lie beyond the same side of the surface, too far for it to paint there. A
/// line with a NaN coordinate does.
bool isBeyondOneSide(const Surface& surface, PointF from, PointF to, int width);

/// Whether a point lies within the pixel centres of the surface, where clipping leaves a line's end as it is.
inline bool isOnSurface(const Surface& surface, PointF p) {
    return p.x >= 0 && p.x <= surface.width() - 1 && p.y >= 0 && p.y <= surface.height() - 1;
}

/// The part of a line from `from` to `to` that the walk over a surface takes: the line itself, or, where an end lies
/// much farther off, the part from where it comes near. Nothing where it never comes near.
std::optional<std::pair<PointF, PointF>> walkedPart(PointF from, PointF to);

/// Whether the walk of a line goes along y, a pixel to each step.
bool walksAlongY(PointF from, PointF to);

/// Whether a line runs at 45 degrees between whole pixels, so that it passes through pixel centres only and is crisper
/// without anti-aliasing. Inline, as every line asks it: called, it cost a polar line of 10,000,000 points 0.5 % more
/// instructions.
inline bool isWholeDiagonal(PointF from, PointF to) {
    using kel::isWhole;
    return std::abs(from.x - to.x) == std::abs(from.y - to.y) && isWhole(from.x) && isWhole(to.x) && isWhole(from.y);
}

/// Whether a line of `width` paints on the surface: some of it passes near enough to its pixels for its cross-sections
/// to reach them.
bool crossesSurface(const Surface& surface, PointF from, PointF to, int width);

/// The width with which a line is painted.
inline int limitLineWidth(const Surface& surface, int width) {
    return paintedLineWidth(width, {surface.width(), surface.height()});
}

}  // namespace zovella
