#pragma once

#include <zovella/arrays.h>

#include "engine/canvas/image.h"
#include "engine/canvas/svg/svgbuilder.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// Opens an "image" element that holds the bytes of an image file. A `stretched` image fills `size` whatever its own
/// shape, where a viewer would otherwise keep that shape within it.
void makeImageTag(SVGBuilder& out, Point topLeft, Size size, MemBlock file, bool stretched = false);
/// The same, placed anywhere and scaled to `extent`.
void makePlacedImageTag(SVGBuilder& out, PointF topLeft, PointF extent, MemBlock file, bool stretched);

/// Whether a box at `topLeft` of `size` reaches farther from the canvas than a document's coordinates go, where a
/// picture placed by its corner would move as the corner is held back.
bool reachesPastCoordinates(Point topLeft, Size size);

/// The pixels of a picture that a viewer samples over a canvas of `canvas`, and where the first of them lies.
struct PicturePart {
    Image pixels;
    PointF topLeft;
};

/// The part of `pixels`, each scaled to `scale` with the first one's corner at `origin`, that a viewer samples over
/// the canvas: the pixels whose middles lie on it and those beyond it that it smooths them with.
PicturePart partSampled(PixelView pixels, PointF origin, PointF scale, Size canvas);

}  // namespace zovella
