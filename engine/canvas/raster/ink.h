#pragma once

#include "engine/canvas/colortable.h"

namespace zovella {

/// The colour of one drawing call: resolved once, and per pixel only if it comes from a brush.
class Ink {
public:
    Ink(ColorTable& colors, Color color) : colors_(&colors), word_(colors.resolve(color)) {}

    bool isClear() const { return word_ == kClear; }
    bool isPlain() const { return word_ < kMetalBase; }
    Color word() const { return word_; }

    /// The plain colour at a pixel. Dash brushes count the pixels that they are asked for, so the order matters.
    Color at(int x, int y) const { return colors_->resolveAt(word_, x, y); }

private:
    ColorTable* colors_;
    Color word_;
};

}  // namespace zovella
