/*
 * Supplies the icon that a bar layer's legend shows for a data set: a shaded rectangle when the
 * look is flat, otherwise the bar's cross-section. The cross-section icon keeps its own copy of
 * the shape and gets a settled edge colour, while the flat one keeps a reference to the look and
 * asks it for the shading when it paints.
 */
#include "engine/xy/baricons.h"

#include <zovella/drawarea.h>

namespace zovella {

namespace {

class BarIcon : public Shape {
public:
    BarIcon(Size size, BarColors colors) : size_(size), colors_(colors) {}

    int getWidth() const override { return size_.width; }
    int getHeight() const override { return size_.height; }

protected:
    Size size_;
    BarColors colors_;
};

class CrossSectionIcon final : public BarIcon {
public:
    CrossSectionIcon(BarShape shape, Size size, BarColors colors) : BarIcon(size, colors), shape_(std::move(shape)) {}

    void paintAt(DrawArea* canvas, int x, int y) const override {
        // Coordinates include the last pixel, so an icon 11 pixels wide runs from x to x + 10.
        const int w = size_.width - 1, h = size_.height - 1;
        if (shape_.isPolygon()) {
            constexpr double kFrame = BarShape::kFrame;
            canvas->polygonEx(kel::view(shape_.coor()), x + w * 0.5, y + h, 0, w / kFrame, h / kFrame, colors_.edge,
                              colors_.fill);
        } else {
            canvas->circle(x + w / 2, y + h / 2, w / 2, h / 2, colors_.edge, colors_.fill);
        }
    }

private:
    BarShape shape_;
};

class FlatCylinderIcon final : public BarIcon {
public:
    FlatCylinderIcon(BarLook& look, Size size, BarColors colors) : BarIcon(size, colors), look_(look) {}

    void paintAt(DrawArea* canvas, int x, int y) const override {
        const Rect box = Rect::at({x, y}, size_);
        const bool horizontal = look_.horizontal;
        // The gradient runs across the bar, so downwards for a horizontal one. The face frees its
        // brush when it goes out of scope and has to live until the rectangle is drawn.
        const BarLook::Face face =
            look_.litFace(*canvas, colors_, look_.cylinderStops(horizontal ? size_.height : size_.width, 0),
                          horizontal ? Point{0, box.top} : Point{box.left, 0},
                          horizontal ? Point{0, box.bottom} : Point{box.right, 0}, 1);
        canvas->rect(box.left, box.top, box.right, box.bottom, face.edgeOrFill(), face.fill, 0);
    }

private:
    BarLook& look_;
};

}  // namespace

std::unique_ptr<const Shape> makeBarIcon(BarLook& look, const BarShape& shape, Size size, BarColors colors) {
    // With a flat look, getCustomKey asks for an icon only if the shape is a shaded cylinder, so
    // the shape needs no test here.
    if (look.isFlat()) return std::make_unique<FlatCylinderIcon>(look, size, colors);

    int edge = look.plainFace(*look.canvas, colors).edge;
    if (edge == kTransparent && look.hasGlare() && shape.isDefault())
        edge = look.canvas->adjustBrightness(colors.fill, BarLook::kEdgeShade);
    return std::make_unique<CrossSectionIcon>(shape, size, BarColors{colors.fill, edge});
}

}  // namespace zovella
