#pragma once

#include <span>
#include <vector>

#include "engine/canvas/svg/svgcrispline.h"
#include "engine/kel/geometry.h"

// A lit face drawn without anti-aliasing fills whole pixels. Viewers that smooth every edge, whatever rendering the
// document asks for, would leave a pale seam between two such faces, so the face is written as the very pixels that
// the picture fills, whose blocks meet those of the next face edge to edge.

namespace zovella {

/// The pixels of the canvas `canvas` that the convex face with `corners` fills, with rows of the same columns taken
/// together. A face of more than three corners fills the triangles that fan out from its first corner.
std::vector<PixelBlock> crispFaceBlocks(std::span<const PointF> corners, Rect canvas);

}  // namespace zovella
