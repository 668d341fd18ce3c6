/*
 * Keeps the settings of a bar layer and answers the legend's and the image map's questions about
 * it. The setters store spacing, shapes and sizes for later; updateLook copies canvas, frame and
 * effect into the look that bars and icons share. Edges start out with a marker colour, which
 * layoutLegend resolves once the border and the shapes are known. getImageMap works from the bars
 * that the last painting left behind, so it returns nothing before the first one.
 */
#include "engine/xy/barlayerimpl.h"

#include <algorithm>

#include "engine/canvas/symbolpolygon.h"
#include "engine/chart/legendboximpl.h"
#include "engine/xy/baricons.h"

BarLayer* BarLayer::create() { return new zovella::BarLayerImpl; }

namespace zovella {

namespace {

constexpr int kAll = -1;
constexpr int kDefaultIconSide = 10;

/// An edge that nobody sets ends up as the line colour or, in a layer with bar shapes, as a shade of each face.
constexpr int kUnsetEdge = kShadedEdge;

DataSet* withUnsetEdge(DataSet* dataSet) {
    static_cast<DataSetImpl*>(dataSet)->style().edgeColor = kUnsetEdge;
    return dataSet;
}

/// The first item that has a value, or else the last one.
int typicalItem(const DataSetImpl& dataSet) {
    const auto values = dataSet.stored();
    const auto found = std::ranges::find_if(values, [](double v) { return v != NoValue; });
    // If stored values begin at item 3 and are NoValue and 7, the result is item 4. An empty data
    // set gives -1, which findShape treats like kAll.
    return found == values.end() ? dataSet.size() - 1
                                 : dataSet.firstStored() + static_cast<int>(found - values.begin());
}

}  // namespace

BarLayerImpl::BarLayerImpl() { setBorderColor(kUnsetEdge, 0); }

void BarLayerImpl::setBarGap(double barGap, double subBarGap) {
    spacing_.barGap = barGap;
    if (subBarGap != NoValue) spacing_.subBarGap = subBarGap;
}

// A gap and a pixel width are alternatives, so the gap is cleared here. A sub-bar width below 1
// leaves the sub-bar settings as they were.
void BarLayerImpl::setBarWidth(int barWidth, int subBarWidth) {
    spacing_.barGap = NoValue;
    spacing_.barWidth = kel::limitPixels(barWidth);
    if (subBarWidth < 1) return;
    spacing_.subBarGap = NoValue;
    spacing_.subBarWidth = kel::limitPixels(subBarWidth);
}

void BarLayerImpl::setOverlapRatio(double overlapRatio, bool firstOnTop) {
    // An overlap is kept as a negative gap, 0.5 as -0.5, and so replaces any sub-bar gap set
    // earlier. drawItem recognises overlapping sub-bars by that sign.
    spacing_.subBarGap = -overlapRatio;
    firstOnTop_ = firstOnTop;
}

void BarLayerImpl::setBarShape(int shape, int dataGroup, int dataItem) {
    setBarShape(kel::view(symbolPolygon(shape)), dataGroup, dataItem);
}

void BarLayerImpl::setBarShape(IntArray shape, int dataGroup, int dataItem) {
    // An empty array removes the entry, so that findShape falls back to a less specific one.
    if (kel::elements(shape).empty())
        shapes_.erase({dataGroup, dataItem});
    else
        shapes_[{dataGroup, dataItem}] = BarShape(kel::toVector(shape));
}

BarShape BarLayerImpl::findShape(int dataSet, int item) const {
    const int subBar = subBarOf(dataSet);
    // From the most to the least specific key, where the item counts for more than the sub-bar:
    // with shapes for {1, all} and {all, 4}, item 4 of sub-bar 1 takes the second.
    const std::pair<int, int> keys[] = {{subBar, item}, {kAll, item}, {subBar, kAll}, {kAll, kAll}};
    for (const auto& key : keys)
        if (const auto found = shapes_.find(key); found != shapes_.end()) return found->second;
    return {};
}

void BarLayerImpl::setIconSize(int height, int width) {
    iconSize_ = {kel::limitPixels(width), kel::limitPixels(height)};
}

DataSet* BarLayerImpl::addDataSet(DoubleArray values, int color, const char* name) {
    return withUnsetEdge(LayerImpl::addDataSet(values, color, name));
}

DataSet* BarLayerImpl::addSingleValueDataSet(DoubleArray values, int index, int color, const char* name) {
    return withUnsetEdge(LayerImpl::addSingleValueDataSet(values, index, color, name));
}

int BarLayerImpl::getDataOffset(int dataSet) const {
    if (data().pointCount() == 0) return 0;
    return spacing_.subBarOffset(slotSpan(), data().pointCount(), subBarCount(), dataSet);
}

void BarLayerImpl::layoutLegend() {
    const bool hasBorder = borderColor() != kUnsetEdge;
    // A border colour set by the caller goes to each data set without an edge of its own.
    // Otherwise the choice depends on whether the layer has bar shapes by now.
    const int edge = hasBorder ? borderColor() : shapes_.empty() ? kAutoColor : kShadedEdge;
    for (const auto& dataSet : data())
        if (dataSet->style().edgeColor == kUnsetEdge) dataSet->style().edgeColor = edge;
    if (!hasBorder) setBorderColor(kLineColor, borderEffect());
    LayerImpl::layoutLegend();
}

void BarLayerImpl::setSize(int x, int y, int width, int height, bool swapXY) {
    LayerImpl::setSize(x, y, width, height, swapXY);
    // Has to follow the base class call, because the look is read from the frame.
    updateLook();
}

// Const, with a mutable look, because getCustomKey needs it too. Cylinder lighting that was
// already decided is kept.
void BarLayerImpl::updateLook() const {
    look_.canvas = canvas();
    look_.horizontal = frame().swapped;
    look_.depth = frame().depth();
    look_.effect = borderEffect();
}

Size BarLayerImpl::iconSize(bool square) const {
    const auto [width, height] = iconSize_;
    // One given side stands for both: a width of 20 without a height makes a 20 by 20 icon.
    if (width > 0 || height > 0) return {width > 0 ? width : height, height > 0 ? height : width};

    const auto orDefault = [](int size) { return size > 0 ? size : kDefaultIconSide; };
    const Size key{orDefault(legend().getPreferredKeyWidth()), orDefault(legend().getPreferredKeyHeight())};
    const int side = std::min(key.width, key.height) + 1;
    return square ? Size{side, side} : key;
}

std::optional<LegendKey> BarLayerImpl::getCustomKey(const DataSetImpl& dataSet) const {
    const DataSetStyle& style = dataSet.style();
    setMainColor(style.dataColor);
    updateLook();
    const BarShape shape = findShape(dataSet.index(), typicalItem(dataSet));
    // An empty key means no icon of the layer's own; an icon width or height of exactly 0 asks for
    // that too.
    if ((look_.isFlat() && !shape.isShadedCylinder()) || iconSize_.width == 0 || iconSize_.height == 0)
        return LegendKey{};
    const Size size = iconSize(!shapes_.empty() && !look_.isFlat());
    return LegendKey{0, makeBarIcon(look_, shape, size, {style.dataColor, style.edgeColor})};
}

IntArray BarLayerImpl::getImageMap(int dataSet, int item) {
    if (item < 0 || item >= std::ssize(areaMaps_)) return {};
    const std::vector<BarAreaMap>& maps = areaMaps_[item];
    const auto outline = [&](const BarAreaMap& map) {
        return hotSpot_.set(map.bar->getImageCoor(map.stretch, minImageMapSize_));
    };
    if (dataSet >= 0) {
        // The binary search relies on drawItem having sorted the item's entries by data set. A
        // data set without a value there has no entry and gives an empty result.
        const auto found = std::ranges::lower_bound(maps, dataSet, {}, &BarAreaMap::dataSet);
        return found != maps.end() && found->dataSet == dataSet ? outline(*found) : IntArray{};
    }

    if (maps.empty()) return {};
    // A negative data set asks for the whole item. Each outline is reduced to its bounds at once,
    // because the next call sets hotSpot_ anew.
    Rect bounds = boundsOf(outline(maps.front()));
    for (const BarAreaMap& map : maps) bounds = bounds.united(boundsOf(outline(map)));
    return hotSpot_.setRect(bounds);
}

}  // namespace zovella
