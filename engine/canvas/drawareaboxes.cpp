// The canvas's boxes and rounded corners.

#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/raster/boxpainter.h"
#include "engine/canvas/raster/cornerclip.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/kel/convert.h"

namespace zovella {

using kel::limitPixels;

// Four zero radii make this the square case of `roundedRect`, so both kinds of box share one
// painter.
void DrawAreaImpl::rect(int x1, int y1, int x2, int y2, int edgeColor, int fillColor, int raisedEffect) {
    roundedRect(x1, y1, x2, y2, 0, 0, 0, 0, edgeColor, fillColor, raisedEffect);
}

void DrawAreaImpl::roundedRect(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4, int edgeColor,
                               int fillColor, int raisedEffect) {
    const Rect box = Rect::between(limitPoint(x1, y1), limitPoint(x2, y2));
    BoxPainter(*this, surface_, shapes_, recorder())
        .roundedRect(box, {r1, r2, r3, r4}, edgeColor, fillColor, raisedEffect);
}

void DrawAreaImpl::clipRoundedCorners(int r1, int r2, int r3, int r4, int outerColor) {
    const Color outer = colors_.resolve(outerColor);
    // An opaque outer colour leaves the flag as it was; `kClear` or a partly transparent colour
    // sets it, and nothing here resets it.
    if (outer == kClear || (!isOpaqueColor(outer) && !isInvisible(outer))) output_.translucentBackground = true;
    cornerRadii_ = {limitPixels(r1), limitPixels(r2), limitPixels(r3), limitPixels(r4)};
    // The recorder gets the same limited radii and resolved colour as the pixels, so the two
    // outputs agree.
    if (recorder_) recorder_->clipRoundedCorners(cornerRadii_, outer);
    clipCorners(surface_, cornerRadii_, outer);
}

}  // namespace zovella
