#pragma once

#include "engine/canvas/raster/shapepainter.h"

namespace zovella {

/// ry over rx.
double aspectOf(const Ellipse& ellipse);

/// The inner border of a band along an ellipse, `width` thick at the sides and in proportion at the top. `width` must
/// be less than rx.
Ellipse shrunk(const Ellipse& ellipse, int width);

/// The outer border of a band around an ellipse, `width` thick at the sides and `aspect` times that at the top.
Ellipse grown(const Ellipse& ellipse, int width, double aspect);

/// The edges of a sector of a ring.
class SectorOutline {
public:
    SectorOutline(const Ring& ring, double startAngle, double endAngle);

    /// Adds the outer arc, the end side, the inner arc if there is one, and the start side.
    void addSides(EdgeShape& shape, const RingOutline& colors) const;

    /// Adds the edges of the area that an outline of this width leaves free. Returns false if it leaves none.
    bool addHole(EdgeShape& shape, int width, Color color) const;

private:
    Arc insetArc(const Ellipse& ellipse, int width) const;

    Arc outer_, inner_;
    bool hasInnerArc_;
};

}  // namespace zovella
