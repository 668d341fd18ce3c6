#pragma once

#include "engine/canvas/color.h"
#include "engine/kel/geometry.h"

namespace zovella {

class Surface;

/// A corner of a shaded triangle.
struct ShadedVertex {
    PointF position;
    double brightness = 1;  ///< 0 is black, 1 the colour itself, and more leads towards white
};

/// The least of a triangle's brightness values that are numbers, in `kUnitBrightness`; black where none is. The whole
/// triangle takes it where its brightness values give no plane to follow, as where one of them is not a number.
int leastBrightness(double b1, double b2, double b3);

/// Fills a triangle whose brightness varies linearly between its corners. Triangles that share an edge neither overlap
/// nor leave a gap. With anti-aliasing, the pixels on the edges become super pixels, which the caller must commit.
void shadeTriangle(Surface& surface, const ShadedVertex& v1, const ShadedVertex& v2, const ShadedVertex& v3,
                   Color color);

}  // namespace zovella
