#pragma once

#include <array>
#include <memory>

#include "engine/kel/geometry.h"

class ColorAxis;
class DrawArea;

namespace zovella {

/// A point of a surface on the canvas, with its data value.
struct HeightPoint {
    PointF at;
    double z;
};

/// Draws triangles and lines whose colour follows their z values through a colour axis.
class HeightPainter {
public:
    HeightPainter(DrawArea& canvas, const ColorAxis& colors) : canvas_(canvas), colors_(colors) {}

    void triangle(const std::array<HeightPoint, 3>& corners, const std::array<double, 3>& brightness);
    /// A triangle in one colour, unlit.
    void triangle(const std::array<HeightPoint, 3>& corners, int color);
    void line(HeightPoint from, HeightPoint to, double brightness, int width);

private:
    struct Plane;
    class SurfaceColor;

    static Plane planeThrough(const std::array<HeightPoint, 3>& corners);
    /// A dynamic colour that shows `plane` until the next call.
    int colorOf(const Plane& plane);
    void shade(const std::array<HeightPoint, 3>& corners, const std::array<double, 3>& brightness, int color);

    DrawArea& canvas_;
    const ColorAxis& colors_;
    std::shared_ptr<Plane> plane_;  // Shared with the brush, which the canvas owns.
    int planeColor_ = 0;
};

}  // namespace zovella
