#pragma once

#include <zovella/arrays.h>

#include <optional>

#include "engine/canvas/image.h"
#include "engine/canvas/svg/svgbuilder.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// Opens an "image" element that holds the bytes of an image file. A `stretched` image fills `size` whatever its own
/// shape, where a viewer would otherwise keep that shape within it.
void makeImageTag(SVGBuilder& out, Point topLeft, Size size, MemBlock file, bool stretched = false);
/// The same, placed anywhere and scaled to `extent`.
void makePlacedImageTag(SVGBuilder& out, PointF topLeft, PointF extent, MemBlock file, bool stretched);

/// The part of a picture that is scaled to `size` at `topLeft` which shows on a canvas of `canvas`, with the pixels
/// beside it that a viewer smooths it with, and the place that it is scaled to.
struct PicturePart {
    Image pixels;
    PointF topLeft, extent;
};

/// The part of `pixels`, scaled to `size` at `topLeft`, that a document can place, where the picture reaches farther
/// from the canvas than a document's coordinates go, and a part of no pixels where none of it shows; none where the
/// document can place all of it.
std::optional<PicturePart> partWithinReach(PixelView pixels, Point topLeft, Size size, Size canvas);

}  // namespace zovella
