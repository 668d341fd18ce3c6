/*
 * Gives legend entries their text and paints legend keys as shapes, asking the data set's layer
 * for both.
 */
#include "engine/xy/layerlegend.h"

#include <zovella/drawarea.h>

#include "engine/xy/layerimpl.h"

namespace zovella {

std::string LayerLegend::getText(const char* format, int escapeMode) {
    ZVParser parser(format, escapeMode);
    return layer_.formatLegend(&parser, dataSet_);
}

std::string registerIcon(DrawArea& canvas, std::unique_ptr<Shape> icon) {
    // The canvas receives the raw pointer, and the number it returns is what the mark-up refers
    // to.
    return "<*img=@@" + std::to_string(canvas.registerShape(icon.release())) + "*>";
}

LegendBoxImpl& LayerIcon::getLegend() const { return dataSet_.layer().legend(); }

void LayerIcon::paintAt(DrawArea* canvas, int x, int y) const {
    // The local key owns the icon, so it must outlive the drawing call.
    const LegendKey key = dataSet_.layer().getCustomKey(dataSet_).value_or(LegendKey{});
    getLegend().drawIcon(canvas, x, y, dataSet_.getDataColor(), key.lineWidth, key.icon.get(), nullptr, kTransparent);
}

}  // namespace zovella
