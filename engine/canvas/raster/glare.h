#pragma once

#include "engine/canvas/raster/raisedeffect.h"

namespace zovella {

/// The band of reflected light along one side of a glass box.
struct GlareBand {
    Rect box;
    CornerRadii radii;
    int thickness = 0;
    /// The light fades from `origin`, on the band's outer edge, in the direction of this gradient angle.
    double angle = 0;
    Point origin;
};

/// The band that reaches `sizePercent` of the way across `box`.
GlareBand layOutGlare(Rect box, CornerRadii radii, bool hasEdge, int sizePercent, GlareSide side);

/// The transparency of the glare at its outer edge. It takes a denser white to show on a light fill.
Color glareTransparency(Color fillColor);

}  // namespace zovella
