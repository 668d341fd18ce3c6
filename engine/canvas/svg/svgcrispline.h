#pragma once

#include <cstdint>
#include <span>

#include "engine/canvas/svg/svgbuilder.h"
#include "engine/canvas/svg/svgshape.h"
#include "engine/kel/geometry.h"

// A slanting line drawn one pixel wide without anti-aliasing covers one pixel of each row or column that it crosses.
// A viewer's crisp stroke of the same width takes every pixel whose centre lies within it, up to two a row on the
// diagonals, so that such lines look bolder and close the gaps that the picture leaves between lines laid side by
// side. Written as the rows of whole pixels that the picture paints, they cover exactly those in every viewer.

namespace zovella {

/// A line from the pixel `from` to the pixel `to` of the canvas, whose last pixel is left to the next line of an
/// outline without `withLast`.
struct CrispLine {
    Point from, to;
    bool withLast = true;
};

/// The pixel of the canvas on which the picture puts the corner `p` of an outline, given in document coordinates.
Point pixelAt(PointF p);

/// How many blocks of whole pixels the path of `lines` holds: one for each row or column that a line moves on to.
std::int64_t pixelBlocksOf(std::span<const CrispLine> lines);

/// Writes a "path" element over the pixels that `lines` cover; none, returning false, if they cover none.
bool writeCrispLines(SVGBuilder& out, SVGId id, std::span<const CrispLine> lines);

}  // namespace zovella
