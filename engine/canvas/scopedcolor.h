#pragma once

#include <zovella/drawarea.h>

namespace zovella {

/// A dynamic colour that is needed only while one shape is drawn. A canvas holds only so many, and a chart may have
/// more shapes than that.
class ScopedColor {
public:
    ScopedColor(DrawArea& canvas, int color) : canvas_(canvas), color_(color) {}
    ScopedColor(const ScopedColor&) = delete;
    ScopedColor& operator=(const ScopedColor&) = delete;
    ~ScopedColor() { canvas_.freeColor(color_); }

    operator int() const { return color_; }

private:
    DrawArea& canvas_;
    int color_;
};

}  // namespace zovella
