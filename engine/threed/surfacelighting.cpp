/*
 * Works out the brightness of faces and the colour of lines on both sides of a surface. The back
 * is in one of three states, told apart by which of its factors is `NoValue`: a fixed colour, the
 * front lighting dimmed, or lighting of its own.
 */
#include "engine/threed/surfacelighting.h"

#include <zovella/drawarea.h>

#include "engine/canvas/color.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// The brightness of a surface at a typical slant.
double typicalBrightness(const Reflection& factors) { return 0.7 * factors.diffuse + factors.ambient; }

}  // namespace

void SurfaceLighting::setBackBrightness(double brightness) {
    back_.ambient = brightness;
    back_.diffuse = NoValue;
}

void SurfaceLighting::setBackColor(int color) {
    back_.ambient = NoValue;
    back_.diffuse = static_cast<Color>(color);
}

int SurfaceLighting::backColor() const {
    return static_cast<int>(back_.diffuse <= UINT32_MAX ? static_cast<Color>(kel::toInt64(back_.diffuse)) : kBlack);
}

double SurfaceLighting::brightness(const ThreeDEngine& engine, Point3D normal, bool backSide) const {
    const bool dimmed = backSide && hasBackBrightness();
    // A dimmed underside takes the front factors scaled by its brightness, so 0.5 makes the gain 1
    // in place of 2. The diffuse factor changes sign on the back, which does for that term what
    // turning the normal over would do.
    const Reflection& factors = backSide && !dimmed ? back_ : front_;
    // The engine's lights have half the intensity that the factors are meant for.
    const double gain = dimmed ? 2 * back_.ambient : 2;
    return engine.computeBrightness(normal, {gain * factors.ambient, (backSide ? -gain : gain) * factors.diffuse,
                                             gain * factors.specular, factors.shininess});
}

int SurfaceLighting::backLineColor(DrawArea& canvas, int color) const {
    if (hasBackColor()) return backColor();
    if (hasBackBrightness()) return canvas.adjustBrightness(color, back_.ambient);
    // The checks above come first because `NoValue` must not enter this ratio. Front factors of
    // 0.5 ambient and 0.5 diffuse give 0.85, and a back of 0.5 and 0 gives 0.5, so the line is
    // scaled by about 0.59.
    const double front = typicalBrightness(front_), back = typicalBrightness(back_);
    if (back == 0) return kBlack;
    return front == 0 || front == back ? color : canvas.adjustBrightness(color, back / front);
}

}  // namespace zovella
