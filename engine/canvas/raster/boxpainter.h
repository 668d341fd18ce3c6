#pragma once

#include "engine/canvas/boxoutline.h"

class DrawArea;

namespace zovella {

class DrawSVG;
class RaisedEffect;
class ShapePainter;
class Surface;

/// Paints boxes with their lighting, glare and 3D edge. Each of these is itself a rounded rectangle, and the vector
/// recorder receives the same rectangles as the raster.
class BoxPainter {
public:
    /// `canvas` makes the brushes, which are freed again before a call returns. `recorder` may be null.
    BoxPainter(DrawArea& canvas, Surface& surface, ShapePainter& shapes, DrawSVG* recorder)
        : canvas_(canvas), surface_(surface), shapes_(shapes), recorder_(recorder) {}

    /// `box` must not be empty and must lie within `kel::kMaxPixels`. The radii are reduced to what fits.
    void roundedRect(Rect box, CornerRadii radii, Color edgeColor, Color fillColor, int raisedEffect);

private:
    Color cylinderLighting(Rect box, Color fillColor, int effectCode);
    Color softLighting(Rect box, Color fillColor, RaisedEffect effect);
    void drawGlare(Rect box, CornerRadii radii, bool hasEdge, Color fillColor, RaisedEffect effect);
    void drawRings(Rect box, CornerRadii radii, RaisedEffect effect);

    void drawRoundedRect(Rect box, CornerRadii radii, SideColors sides, Color fillColor);
    void paintBox(Rect box, CornerRadii radii, SideColors sides, Color fillColor);
    void paintSquare(Rect box, SideColors sides, Color fillColor);
    void paintRounded(Rect box, CornerRadii radii, SideColors sides, Color fillColor);

    DrawArea& canvas_;
    Surface& surface_;
    ShapePainter& shapes_;
    DrawSVG* recorder_;
};

}  // namespace zovella
