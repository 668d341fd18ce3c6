#pragma once

#include "engine/canvas/svg/svgbuilder.h"
#include "engine/canvas/svg/svgshape.h"

// An ellipse drawn without anti-aliasing covers the pixels that the picture traces for its outline, which no crisp
// arc of a document follows: a viewer takes the pixels whose centres lie on the arc as well, or misses some along the
// diagonals. Written as rows of whole pixels, it covers exactly those of the picture in every viewer.

namespace zovella {

/// Writes a "path" element over the pixels that lie inside the traced outline of `ellipse`; none if there are none.
bool writeCrispEllipseInside(SVGBuilder& out, SVGId id, const SVGEdge::Arc& ellipse);

/// Writes a "path" element over the pixels of the traced outline of `ellipse`, and over those inside it with
/// `withInside`.
void writeCrispEllipseOutline(SVGBuilder& out, SVGId id, const SVGEdge::Arc& ellipse, bool withInside);

}  // namespace zovella
