#pragma once

#include "engine/threed/threedengine.h"

namespace zovella {

/// How the two sides of a surface are lit.
class SurfaceLighting {
public:
    void setFront(const Reflection& factors) { front_.update(factors); }
    void setBack(const Reflection& factors) { back_.update(factors); }
    void setBackBrightness(double brightness);
    void setBackColor(int color);

    /// Whether the underside is painted in `backColor`, unlit.
    bool hasBackColor() const { return back_.ambient == NoValue; }
    int backColor() const;

    /// The brightness for a unit normal in view space. Not for an underside that has a colour of its own.
    double brightness(const ThreeDEngine& engine, Point3D normal, bool backSide) const;
    /// What becomes of the colour of a line where it runs on the underside.
    int backLineColor(DrawArea& canvas, int color) const;

private:
    bool hasBackBrightness() const { return back_.diffuse == NoValue; }

    Reflection front_{0.5, 0.5, 1, 8};
    /// A brightness is kept as `ambient` with no `diffuse`, and a colour as `diffuse` with no `ambient`. They share the
    /// places because a factor that `setBack` is not given keeps whatever was set there last.
    Reflection back_{0.5, NoValue, 0, 8};
};

}  // namespace zovella
