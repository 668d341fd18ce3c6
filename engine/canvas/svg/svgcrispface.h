#pragma once

#include <span>

#include "engine/canvas/svg/svgbuilder.h"
#include "engine/kel/geometry.h"

// A lit face drawn without anti-aliasing fills whole pixels. Viewers that smooth every edge, whatever rendering the
// document asks for, would leave a pale seam between two such faces, so the face is written as the very pixels that
// the picture fills, whose outline meets that of the next face edge to edge.

namespace zovella {

/// Writes a "path" element round the pixels of the canvas `canvas` that the convex face with `corners` fills; none,
/// returning false, if it fills none. A face of more than three corners fills the triangles that fan out from its
/// first corner.
bool writeCrispFace(SVGBuilder& out, SVGId id, std::span<const PointF> corners, Rect canvas);

}  // namespace zovella
