// The high-low-open-close layer and the candlestick layer.

#include <zovella/xychart.h>

#include "engine/xy/baseboxlayerimpl.h"

namespace zovella {

namespace {

// These values index the data sets, and `kPriceFields` lists its names in the same order, so the
// two must change together.
enum PriceDataSet { kHigh, kLow, kOpen, kClose };
constexpr std::string_view kPriceFields[] = {"high", "low", "open", "close"};

class PriceLayer : public BaseBoxLayerImpl {
public:
    PriceLayer() : BaseBoxLayerImpl(kPriceFields) {}

    const char* getDefaultDataLabel() const override { return "{open}\n{high}\n{low}\n{close}"; }
    const char* getDefaultQueryString() const override {
        return "x={x}&xLabel={xLabel}&high={high}&low={low}&open={open}&close={close}";
    }
};

class HLOCLayerImpl final : public HLOCLayer, public PriceLayer {
public:
    void setColorMethod(int colorMethod, int riseColor, int fallColor, double leadValue) override {
        colorMethod_ = colorMethod;
        riseColor_ = riseColor;
        // An automatic fall colour takes the rise colour. If that is automatic too, `drawItem`
        // falls back to the colour of the high data set.
        fallColor_ = fallColor == kAutoColor ? riseColor : fallColor;
        leadValue_ = leadValue;
    }

    void layoutLegend() override;

private:
    bool colorsByTrend() const { return colorMethod_ == kHLOCOpenClose || colorMethod_ == kHLOCUpDown; }
    double previousClose(int item) const;
    bool isFalling(int item) const;
    void drawItem(ItemPainter& painter, int item) override;

    int colorMethod_ = kHLOCDefault;
    int riseColor_ = kAutoColor, fallColor_ = kAutoColor;
    // Lies below any ordinary close, so under `kHLOCUpDown` a first item with nothing before it
    // counts as rising.
    double leadValue_ = -NoValue;
};

// The data sets are parts of one series, so they share one automatic colour.
void HLOCLayerImpl::layoutLegend() {
    // `color` refers into the style, so the choice lasts. Data set 0 has to be settled first
    // because the later ones copy its colour; a colour set by the caller stays.
    for (const auto& dataSet : data()) {
        int& color = dataSet->style().dataColor;
        if (color == kAutoColor) color = dataSet->index() == 0 ? chart()->autoColor() : data()[0].getDataColor();
    }
    LayerImpl::layoutLegend();
}

// Walks back over missing closes. With closes 5, `NoValue`, 4, item 2 is compared with 5; item 0
// gets the lead value.
double HLOCLayerImpl::previousClose(int item) const {
    while (--item >= 0)
        if (const double close = data().value(kClose, item); close != NoValue) return close;
    return leadValue_;
}

bool HLOCLayerImpl::isFalling(int item) const {
    const double open = data().value(kOpen, item), close = data().value(kClose, item);
    // An item without a close, or one that ends level, is drawn in the rise colour.
    if (close == NoValue) return false;
    return colorMethod_ == kHLOCUpDown ? previousClose(item) > close : open != NoValue && open > close;
}

void HLOCLayerImpl::drawItem(ItemPainter& painter, int item) {
    const int color = !colorsByTrend() ? kAutoColor : isFalling(item) ? fallColor_ : riseColor_;
    // Set before the stem and ticks, which refer to it through `kSameAsMainColor`.
    setMainColor(color == kAutoColor ? data()[kHigh].getDataColor() : color);
    painter.stem(data().value(kHigh, item), data().value(kLow, item), kSameAsMainColor);

    // The open tick points to the earlier items.
    const HalfWidths half = painter.halfWidths();
    // True when the axes are neither swapped nor reversed, or both. The open tick then takes
    // `-half.left` and the close tick `half.right`; otherwise they trade sides.
    const bool opensLeft = frame().swapped == isXReversed();
    for (const int tick : {kOpen, kClose}) {
        if (!data().contains(tick)) break;
        painter.crossLine(data().value(tick, item), 0, (tick == kOpen) == opensLeft ? -half.left : half.right,
                          colorMethod_ == kHLOCDefault ? data()[tick].getDataColor() : kSameAsMainColor);
    }
}

class CandleStickLayerImpl final : public CandleStickLayer, public PriceLayer {
    void drawItem(ItemPainter& painter, int item) override;
};

void CandleStickLayerImpl::drawItem(ItemPainter& painter, int item) {
    double open = data().value(kOpen, item), close = data().value(kClose, item);
    // One missing end takes the value of the other, which gives a flat body that counts as rising.
    if (open == NoValue) open = close;
    if (close == NoValue) close = open;

    // The styles belong to the high and low data sets but serve other parts: their data colours
    // fill rising and falling bodies, the first edge colour outlines the body, and the second
    // colours the stem.
    const DataSetStyle &first = data()[0].style(), &second = data()[1].style();
    setMainColor(close >= open ? first.dataColor : second.dataColor);
    painter.stem(data().value(kHigh, item), data().value(kLow, item), second.edgeColor);

    // A body of one or two pixels would be all edge.
    const HalfWidths half = painter.halfWidths();
    painter.box(open, close, half.left != 0 && half.right != 0 ? first.edgeColor : kSameAsMainColor);
}

}  // namespace
}  // namespace zovella

HLOCLayer* HLOCLayer::create() { return new zovella::HLOCLayerImpl; }
CandleStickLayer* CandleStickLayer::create() { return new zovella::CandleStickLayerImpl; }
