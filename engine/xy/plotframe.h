#pragma once

#include "engine/kel/geometry.h"

namespace zovella {

/// Where a plot area lies, in pixels. The right and bottom edges belong to it, so it covers one pixel more each way
/// than its size says.
struct PlotFrame {
    int left = 0, top = 0, width = 0, height = 0;
    int depthX = 0, depthY = 0;  ///< How far the back wall lies to the right of the front face, and above it.

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool hasDepth() const { return depthX != 0 || depthY != 0; }
    Rect backWall() const { return {left + depthX, top - depthY, right() + depthX, bottom() - depthY}; }
};

}  // namespace zovella
