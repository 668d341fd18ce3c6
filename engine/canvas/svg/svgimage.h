#pragma once

#include <zovella/arrays.h>

#include "engine/canvas/svg/svgbuilder.h"

namespace zovella {

/// Opens an "image" element that holds the bytes of an image file. A `stretched` image fills `size` whatever its own
/// shape, where a viewer would otherwise keep that shape within it.
void makeImageTag(SVGBuilder& out, Point topLeft, Size size, MemBlock file, bool stretched = false);

}  // namespace zovella
