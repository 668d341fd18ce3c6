/*
 * Keeps two end points, a colour and a width, and passes them to the canvas on painting. The
 * setters just store, so the values at the time of paint count. A null canvas draws nothing.
 */
#include <zovella/drawarea.h>
#include <zovella/drawobj.h>

#include "engine/kel/geometry.h"

namespace zovella {
namespace {

class LineImpl final : public Line {
public:
    void setPos(int x1, int y1, int x2, int y2) override {
        from_ = {x1, y1};
        to_ = {x2, y2};
    }
    void setColor(int color) override { color_ = color; }
    void setWidth(int width) override { width_ = width; }

    void paint(DrawArea* canvas) override {
        if (canvas) canvas->line(from_.x, from_.y, to_.x, to_.y, color_, width_);
    }

private:
    Point from_, to_;
    int color_ = kLineColor;
    int width_ = 1;
};

}  // namespace
}  // namespace zovella

Line* Line::create() { return new zovella::LineImpl; }
