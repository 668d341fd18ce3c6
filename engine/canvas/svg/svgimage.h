#pragma once

#include <zovella/arrays.h>

#include "engine/canvas/svg/svgbuilder.h"

namespace zovella {

/// Opens an "image" element that holds the bytes of an image file.
void makeImageTag(SVGBuilder& out, Point topLeft, Size size, MemBlock file);

}  // namespace zovella
