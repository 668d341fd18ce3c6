/*
 * Draws box-whisker items from data sets in a fixed order and colours them in one of two ways. By
 * default the items take the colours of the sets, unless setBoxColor gave an item its own;
 * setBoxColors switches to a colour, name and legend icon for each item. In both modes
 * layoutLegend replaces automatic colours by real ones, which boxColor, drawItem and the legend
 * helpers then read.
 */
#include <zovella/drawarea.h>
#include <zovella/xychart.h>

#include <map>

#include "engine/xy/baseboxlayerimpl.h"
#include "engine/xy/layerlegend.h"

namespace zovella {

namespace {

// The values are data set indexes, and kBoxFields names the sets in the same order, so the two
// must change together. Any set from kMaximum on is drawn as a cross line, the fifth being med.
enum BoxDataSet { kBoxTop, kBoxBottom, kMaximum, kMinimum };
constexpr std::string_view kBoxFields[] = {"top", "bottom", "max", "min", "med"};

/// As the colour of a cross line: the whisker colour of each item.
constexpr int kSameAsWhisker = -2;

class BoxWhiskerLayerImpl final : public BoxWhiskerLayer, public BaseBoxLayerImpl {
public:
    BoxWhiskerLayerImpl() : BaseBoxLayerImpl(kBoxFields) {}

    void setBoxColors(IntArray colors, StringArray names) override;
    void setBoxColor(int item, int boxColor) override;
    void setWhiskerBrightness(double whiskerBrightness) override { whiskerBrightness_ = whiskerBrightness; }

    const char* getLegendIcon(int index) override;
    void layoutLegend() override;
    void addLegendKeys() override;
    const char* getDefaultDataLabel() const override { return "{value}"; }
    const char* getDefaultQueryString() const override {
        return "x={x}&xLabel={xLabel}&top={top}&bottom={bottom}&max={max}&min={min}&med={med}";
    }

    int boxColor(int item) const;
    std::string_view itemName(int item) const {
        return item < std::ssize(itemNames_) ? itemNames_[item] : std::string_view();
    }

private:
    void settleItemColors();
    void settleSharedColors();
    void drawItem(ItemPainter& painter, int item) override;

    /// Items, not data sets, have the colours, names and icons.
    bool colorsItems_ = false;
    // May be shorter than the list of items; boxColor treats a missing entry as kAutoColor.
    std::vector<int> boxColors_;
    std::vector<std::string> itemNames_;
    // Keeps the texts alive for the pointers that getLegendIcon returns; adding an entry to a map
    // does not move the others.
    std::map<int, std::string> iconTexts_;
    double whiskerBrightness_ = 0.5;
};

// The legend text of one item: the label and dataSetName fields give the item's name, and any
// other field is formatted as for the item's box top.
class ItemLegend final : public LegendText {
public:
    ItemLegend(BoxWhiskerLayerImpl& layer, int item) : layer_(layer), item_(item) {}

    std::string getText(const char* format, int escapeMode) override {
        ZVParser parser(format, escapeMode);
        return parser.fill(layer_.formatter(), [&](const char* field) {
            if (const std::string_view name = field; name == "label" || name == "dataSetName")
                parser.replaceAttr(layer_.itemName(item_));
            else
                layer_.formatAttr(parser, field, {kBoxTop, item_, layer_.data().value(kBoxTop, item_)});
        });
    }

private:
    BoxWhiskerLayerImpl& layer_;
    int item_;
};

class ColorBoxIcon final : public LayerIcon {
public:
    ColorBoxIcon(const BoxWhiskerLayerImpl& layer, int item)
        : LayerIcon(layer.data()[kBoxTop]), layer_(layer), item_(item) {}

    // The colour is read while painting, so one settled after the icon was made still shows.
    void paintAt(DrawArea* canvas, int x, int y) const override {
        getLegend().drawIcon(canvas, x, y, layer_.boxColor(item_), 0, nullptr, nullptr, kTransparent);
    }

private:
    const BoxWhiskerLayerImpl& layer_;
    int item_;
};

void BoxWhiskerLayerImpl::setBoxColors(IntArray colors, StringArray names) {
    colorsItems_ = true;
    boxColors_ = kel::toVector(colors);
    itemNames_.clear();
    for (const char* name : kel::elements(names)) itemNames_.emplace_back(kel::textOf(name));
}

void BoxWhiskerLayerImpl::setBoxColor(int item, int boxColor) {
    // Items that the data does not have yet are ignored, so the data has to come first.
    if (item < 0 || item >= data().pointCount()) return;
    boxColors_.resize(data().pointCount(), kAutoColor);
    boxColors_[item] = boxColor;
}

int BoxWhiskerLayerImpl::boxColor(int item) const {
    const int own = item < std::ssize(boxColors_) ? boxColors_[item] : kAutoColor;
    return own != kAutoColor ? own : data()[kBoxTop].getDataColor();
}

const char* BoxWhiskerLayerImpl::getLegendIcon(int index) {
    if (!colorsItems_) return LayerImpl::getLegendIcon(index);
    if (index < 0 || index >= data().pointCount()) return nullptr;
    std::string& text = iconTexts_[index];
    if (text.empty()) text = registerIcon(*canvas(), std::make_unique<ColorBoxIcon>(*this, index));
    return text.c_str();
}

void BoxWhiskerLayerImpl::layoutLegend() {
    if (colorsItems_)
        settleItemColors();
    else if (data().count() >= 2)
        settleSharedColors();
    LayerImpl::layoutLegend();
}

void BoxWhiskerLayerImpl::settleItemColors() {
    // Item colours are settled first, because the box top set may take over the colour of item 0
    // below.
    boxColors_.resize(data().pointCount(), kAutoColor);
    for (int& color : boxColors_)
        if (color == kAutoColor) color = chart()->autoColor();
    for (const auto& dataSet : data()) {
        int& color = dataSet->style().dataColor;
        if (color != kAutoColor) continue;
        // kSameAsWhisker stays in the style until drawItem swaps it for the item's own whisker
        // colour.
        color = dataSet->index() != kBoxTop ? kSameAsWhisker : boxColors_.empty() ? kTransparent : boxColors_[0];
    }
}

void BoxWhiskerLayerImpl::settleSharedColors() {
    int& fill = data()[kBoxTop].style().dataColor;
    int& whisker = data()[kBoxBottom].style().dataColor;
    if (fill == kAutoColor) fill = chart()->autoColor();
    // Has to follow the line that settles fill, as an automatic whisker colour is derived from it.
    // The loop then gives the whisker colour to the other sets that are still automatic.
    if (whisker == kAutoColor) whisker = canvas()->halfColor(fill);
    for (const auto& dataSet : data())
        if (dataSet->getDataColor() == kAutoColor) dataSet->style().dataColor = whisker;
}

void BoxWhiskerLayerImpl::addLegendKeys() {
    if (!colorsItems_) return LayerImpl::addLegendKeys();
    for (int item = 0; item < std::ssize(boxColors_); ++item) {
        // An item without a name gets no legend entry.
        if (!itemName(item).empty())
            legend().addEntry(getLegendZ(item), std::make_unique<ItemLegend>(*this, item), boxColor(item), 0, nullptr);
    }
}

void BoxWhiskerLayerImpl::drawItem(ItemPainter& painter, int item) {
    const int fill = boxColor(item);
    setMainColor(fill);
    const int whisker =
        colorsItems_ ? canvas()->adjustBrightness(fill, whiskerBrightness_) : data()[kBoxBottom].getDataColor();
    // The stem runs from maximum to minimum in one piece; the box is then painted over its middle,
    // and the cross lines come on top of both.
    painter.stem(data().value(kMaximum, item), data().value(kMinimum, item), whisker);
    painter.box(data().value(kBoxBottom, item), data().value(kBoxTop, item), data()[kBoxTop].style().edgeColor);

    const HalfWidths half = painter.halfWidths();
    for (int k = kMaximum; k < data().count(); ++k) {
        const int color = data()[k].getDataColor();
        painter.crossLine(data().value(k, item), -half.left, half.right, color == kSameAsWhisker ? whisker : color);
    }
}

}  // namespace
}  // namespace zovella

BoxWhiskerLayer* BoxWhiskerLayer::create() { return new zovella::BoxWhiskerLayerImpl; }
