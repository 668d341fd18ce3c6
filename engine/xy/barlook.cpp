/*
 * Works out the colours of bar faces and the lighting ramps behind them. litFace may create
 * brushes on the target canvas; the Face it returns frees them in its destructor, so a face has to
 * outlive the drawing that uses its colours. Ramps for cylinders are computed once and kept in the
 * look.
 */
#include "engine/xy/barlook.h"

#include <zovella/drawarea.h>

#include "engine/canvas/brightness.h"
#include "engine/canvas/effects.h"
#include "engine/canvas/raster/raisedeffect.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {

std::array<int, 4> getBarLighting(int code, double scale) {
    // Stops are positions from 0 to this, each with a brightness.
    constexpr int kLastStop = 256;
    double start = decodeIntensity(code & 0xFF), end = decodeIntensity(code >> 8 & 0xFF);
    double unit = kUnitBrightness * scale;
    if (unit < 0) {
        unit = -unit;
        // Keeps the middle third of the ramp: 0.9 and 0.6 become 0.8 and 0.7. The second line
        // needs the new start, so the order matters.
        start = (2 * start + end) / 3;
        end = (end + start) / 2;
    }
    return {0, kel::roundToInt(end * unit), kLastStop, kel::roundToInt(start * unit)};
}

BarLook::Face::~Face() {
    if (!brushOwner_) return;
    // The edge is the face's to free only if it was shaded from the fill; otherwise it is the
    // caller's colour.
    if (ownsEdge_) brushOwner_->freeColor(edge);
    brushOwner_->freeColor(fill);
}

bool BarLook::hasBarLighting() const { return isBarLighting(effect); }

bool BarLook::hasGlare() const { return RaisedEffect(effect).hasRelativeWidth(); }

bool BarLook::isLitFromTop() const { return RaisedEffect(effect).glareSide() == GlareSide::Bottom; }

bool BarLook::isShaded(int edge) const {
    return edge == kShadedEdge || (edge == kAutoColor && hasBarLighting() && !isFlat());
}

BarLook::Face BarLook::plainFace(DrawArea& target, BarColors colors, double edgeShade) const {
    if (isShaded(colors.edge)) return {colors.fill, target.adjustBrightness(colors.fill, edgeShade)};
    return {colors.fill, colors.edge == kAutoColor ? kTransparent : target.getARGBColor(colors.edge)};
}

BarLook::Face BarLook::litFace(DrawArea& target, BarColors colors, std::span<const int> stops, Point from, Point to,
                               double edgeShade) const {
    const int fill = target.linearLightingColor(kel::view(stops), {}, colors.fill, from.x, from.y, to.x, to.y);
    // If the canvas hands back the plain fill colour, no brush was made, and without an owner the
    // destructor frees nothing.
    const bool isNewBrush = fill != target.getARGBColor(colors.fill);
    // Shading the lit fill rather than the plain one lets the edge follow the gradient.
    const int edge = plainFace(target, {fill, colors.edge}, edgeShade).edge;
    return {fill, edge, isNewBrush ? &target : nullptr, isShaded(colors.edge)};
}

std::span<const int> BarLook::cylinderStops(int halfWidth, int halfDepth) {
    if (cylinderLighting.empty()) {
        const int code = isCylinderEffect(effect) ? effect : cylinderEffect();
        cylinderLighting = getShearedCylinderLighting(code, halfWidth, halfDepth);
    }
    return cylinderLighting;
}

}  // namespace zovella
