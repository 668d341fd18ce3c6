/*
 * Fills the space between two lines through the layer painter, with one pair of colours for the
 * fill and one for gaps.
 */
#include <zovella/interlinelayer.h>

#include "engine/xy/layerimpl.h"
#include "engine/xy/layerpainter.h"

namespace zovella {

namespace {

// An automatic second colour repeats the first.
FillColors fillColors(int color12, int color21) { return {color12, color21 == kAutoColor ? color12 : color21}; }

class InterLineLayerImpl final : public InterLineLayer, public LayerImpl {
public:
    // Gaps look like the rest until `setGapColor` is called.
    InterLineLayerImpl(LineObj* line1, LineObj* line2, FillColors colors)
        : line1_(line1), line2_(line2), colors_(colors), gapColors_(colors) {}

    void setGapColor(int gapColor12, int gapColor21) override { gapColors_ = fillColors(gapColor12, gapColor21); }

    void paint() override {
        if (!line1_ || !line2_) return;
        LayerPainter(canvas(), frame().swapped).vFill(line1_, line2_, colors_, gapColors_, frame().area());
    }

    IntArray getImageMap(int, int) override { return {}; }

private:
    // Not owned: the lines are never deleted here and must still exist when `paint` runs.
    LineObj *line1_, *line2_;
    FillColors colors_, gapColors_;
};

}  // namespace
}  // namespace zovella

InterLineLayer* InterLineLayer::create(LineObj* line1, LineObj* line2, int color12, int color21) {
    return new zovella::InterLineLayerImpl(line1, line2, zovella::fillColors(color12, color21));
}
