#pragma once

#include <zovella/drawarea.h>
#include <zovella/ttftext.h>

#include <cstdint>

#include "engine/canvas/anchor.h"
#include "engine/kel/convert.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// The measures of a piece of laid-out text, in pixels.
struct TextMetrics {
    int width = 0, height = 0;
    int ascender = 0, descender = 0;
    int lineDistance = 0;
};

/// What can stand in a line of a block: a run of characters, an image or another block.
class TextItem : public TTFText {
public:
    int getWidth() const final { return metrics_.width; }
    int getHeight() const final { return metrics_.height; }
    int getLineDistance() const final { return metrics_.lineDistance; }
    int getAscender() const final { return metrics_.ascender; }
    int getDescender() const final { return metrics_.descender; }
    TextItem* getNextLine() override { return nullptr; }

    void draw(int x, int y, int color, int alignment) const final { drawOn(canvas_, x, y, color, alignment); }
    void drawOn(DrawArea* canvas, int x, int y, int color, int alignment) const final {
        if (canvas) paint(*canvas, alignedCorner(x, y, {metrics_.width, metrics_.height}, alignment), color, alignment);
    }

    /// The pixels of all the temporary canvases that drawing this item takes.
    virtual std::int64_t scratchPixels() const { return 0; }

protected:
    explicit TextItem(DrawArea* canvas) : canvas_(canvas) {}

    /// Draws the item with the top-left corner of its box at `corner`.
    virtual void paint(DrawArea& canvas, Point corner, int color, int alignment) const = 0;

    DrawArea* canvas_;
    TextMetrics metrics_;
};

}  // namespace zovella
