// Turns the values of a bar layer into bars and labels.

#include <zovella/axis.h>
#include <zovella/drawarea.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/canvas/recordasimage.h"
#include "engine/xy/barlayerimpl.h"

namespace zovella {

/// The state of one painting.
class BarLayerImpl::Painter {
public:
    explicit Painter(BarLayerImpl& layer);

    void paint();

private:
    /// What the bars on one y axis have in common.
    struct ValueAxis {
        CoorMapping mapping;
        // In pixels, and limited to the plot area.
        double base;
        bool growsToLarger;
    };
    /// Where the segment of a value ends.
    struct BarPosition {
        // The coordinate stays 0 until one of the draw methods for the combine methods fills it
        // in.
        double value, coor;
        int dataSet;
    };
    struct SubBar {
        int item;
        // Those that belong to the sub-bar, whether or not they have a value at the item.
        DataSetRange dataSets;
        BarSpan span;
    };
    // Marks a label that is drawn without asking whether it fits.
    static constexpr int kAnyLength = -1;

    struct Label {
        DataItem item;
        const LabelStyle* style;
        TextPos pos;
        int maxLength;  ///< Along the bar.
        // Resolved when the label is queued, since the layer's main colour has changed by the time
        // it is drawn.
        int mainColor;
    };

    const Axis* findMainAxis() const;
    bool growsToLarger(const Axis* axis, double base) const;
    const ValueAxis& valueAxis(const Axis* axis);
    double coor(double value, int dataSet) { return valueAxis(data_[dataSet].getUseYAxis()).mapping.exactCoor(value); }
    void setMainColor(int dataSet) const { layer_.setMainColor(data_[dataSet].getDataColor()); }

    int stepToLargerPixels(int item) const;
    BarSpan placeBar(int item) const;
    void drawItem(int item);
    void drawSubBar(int item, std::span<const int> dataSets, BarSpan bar);
    void drawStackBar(const SubBar& subBar);
    void drawOverlayBar(const SubBar& subBar);
    void drawPercentageBar(const SubBar& subBar);
    Bar* createBar(const SubBar& subBar);
    const Bar* drawBarBody(const SubBar& subBar);

    void queueDataLabels(const Bar& bar, int item);
    void addAggregateLabel(const Bar& bar, const SubBar& subBar, const BarPosition& end);
    void drawLabel(const Label& label) const;

    BarLayerImpl& layer_;
    const LayerData& data_;
    const LayerFrame& frame_;
    const CoorMapping xMapping_;
    const bool xReversed_;
    const BarWidths widths_;
    const Axis* const mainAxis_;
    // A map, because valueAxis hands out references that must survive later insertions.
    std::map<const Axis*, ValueAxis> valueAxes_;
    // Drawn after the last bar, so that no bar covers them.
    std::vector<Label> delayedLabels_;

    // Of the item and the sub-bar being drawn.
    std::vector<std::span<const int>> subBars_;
    std::vector<BarPosition> positions_;
};

void BarLayerImpl::paint() {
    if (data().pointCount() < 1) return;
    updateLook();
    // The hot spots hold pointers into bars_, so both are reset together.
    bars_.clear();
    areaMaps_.assign(data().pointCount(), {});
    Painter(*this).paint();
}

// Members are initialised in the order of their declaration: data_ has to come before widths_ and
// mainAxis_, whose initialisers read it.
BarLayerImpl::Painter::Painter(BarLayerImpl& layer)
    : layer_(layer),
      data_(layer.data()),
      frame_(layer.frame()),
      xMapping_(layer.xMapping()),
      xReversed_(layer.isXReversed()),
      widths_(layer.spacing_.widths(layer.slotSpan(), data_.pointCount(), layer.subBarCount())),
      mainAxis_(findMainAxis()) {}

void BarLayerImpl::Painter::paint() {
    const int count = data_.pointCount();
    std::vector<int> xCoors;
    for (int item = 0; item < count; ++item)
        if (data_.x(item) != NoValue) xCoors.push_back(xMapping_.coor(data_.x(item)));
    std::optional<RecordAsImage> image;
    // With more bars than pixels to tell them apart, vector output would grow without showing
    // more, so the painting, labels included, is recorded as an image.
    if (layer_.canvas()->hasVectorOutput() && layer_.outnumbersXPixels(xCoors)) image.emplace(*layer_.canvas());
    // On a reversed axis the last item comes first, so that with ascending x values the bars
    // overlap on screen in the same direction as on a normal axis.
    for (int k = 0; k < count; ++k) drawItem(xReversed_ ? count - 1 - k : k);
    for (const Label& label : delayedLabels_) {
        layer_.setMainColor(label.mainColor);
        drawLabel(label);
    }
    layer_.finishLabels();
    if (image) image->finish();
}

// The axis that overlaid and percentage bars take their base from. The primary axis wins as soon
// as one data set uses it; a stacked layer goes by its first data set.
const Axis* BarLayerImpl::Painter::findMainAxis() const {
    const Axis* primary = layer_.chartYAxis();
    const auto isOnPrimary = [&](const auto& dataSet) { return dataSet->getUseYAxis() == primary; };
    return data_.combineMethod() != kStack && std::ranges::any_of(data_, isOnPrimary) ? primary
                                                                                      : data_[0].getUseYAxis();
}

// Away from the edge that the base lies on; otherwise towards higher values, unless there are only lower ones.
bool BarLayerImpl::Painter::growsToLarger(const Axis* axis, double base) const {
    // valueAxis has limited the base to the plot area, so a base line outside it ends up on an
    // edge. With an area from 50 to 250, a base of 250 gives false: the bar can only go towards
    // smaller pixels.
    if (base <= frame_.yOrigin || base >= frame_.yEnd()) return base <= frame_.yOrigin;
    bool anyAbove = false, anyBelow = false;
    for (const auto& dataSet : data_) {
        if (dataSet->getUseYAxis() != axis) continue;
        for (const double value : dataSet->stored()) {
            anyAbove |= value != NoValue && value > layer_.baseLine();
            anyBelow |= value != NoValue && value < layer_.baseLine();
        }
    }
    // Pixels count downwards, so higher values lie at smaller coordinates in an upright chart.
    // Swapping the axes turns that round, and reversing the axis turns it round again.
    const bool higherIsLarger = frame_.swapped != axis->isReversed();
    // If no value differs from the base line, bars count as going towards higher values.
    return anyAbove || !anyBelow ? higherIsLarger : !higherIsLarger;
}

// Computed once for each axis and painting, because growsToLarger goes through the stored values
// of the whole layer.
const BarLayerImpl::Painter::ValueAxis& BarLayerImpl::Painter::valueAxis(const Axis* axis) {
    if (const auto found = valueAxes_.find(axis); found != valueAxes_.end()) return found->second;
    const CoorMapping mapping = layer_.yMapping(axis);
    const double base = frame_.clampY(mapping.exactCoor(layer_.baseLine()));
    return valueAxes_.emplace(axis, ValueAxis{mapping, base, growsToLarger(axis, base)}).first->second;
}

// As the axis runs, unless the x values descend around the item: each edge is to meet the neighbour on its own side.
int BarLayerImpl::Painter::stepToLargerPixels(int item) const {
    // A missing neighbour is replaced by the item itself, so the comparison also works at both
    // ends: with x values 30, 20, 10, item 0 compares 20 with 30 and finds them descending.
    const auto xOrOwn = [&](int k) {
        return k >= 0 && k < data_.pointCount() && data_.x(k) != NoValue ? data_.x(k) : data_.x(item);
    };
    const bool descends = xOrOwn(item + 1) < xOrOwn(item - 1);
    return (xReversed_ == frame_.swapped) != descends ? 1 : -1;
}

BarSpan BarLayerImpl::Painter::placeBar(int item) const {
    const int centre = xMapping_.coor(data_.x(item));
    // Around a centre of 100, a width of 9 covers 96 to 104 and a width of 10 covers 95 to 104.
    const int start = centre - widths_.bar / 2;
    if (!widths_.barsTouch) return {start, widths_.bar};

    // An edge meets the neighbour halfway or, without one, snaps to a side of the plot area that is near.
    const auto meet = [&](int edge, int neighbour, int side, int inwards) {
        if (neighbour < 0 || neighbour >= data_.pointCount())
            return (edge - side) * inwards < widths_.bar / 5 ? side : edge;
        const double x = data_.x(neighbour);
        // Both neighbours compute the same middle and share that pixel, so no gap opens: centres
        // 100 and 121 meet at 110. If the neighbour has no x value, the bar keeps its own edge.
        return x == NoValue ? edge : (centre + xMapping_.coor(x)) / 2;
    };
    const int towardsLarger = stepToLargerPixels(item);
    const int a = meet(start, item - towardsLarger, frame_.xOrigin, 1);
    const int b = meet(start + widths_.bar - 1, item + towardsLarger, frame_.xEnd(), -1);
    // Unsorted x values can put the two edges in either order. Both end pixels belong to the bar,
    // hence the 1.
    return {std::min(a, b), std::abs(b - a) + 1};
}

void BarLayerImpl::Painter::drawItem(int item) {
    if (data_.x(item) == NoValue) return;
    const BarSpan bar = placeBar(item);

    subBars_.clear();
    const std::span<const int> sets = data_.setsAt(item);
    // Cuts the data sets into runs with the same sub-bar: groups 0, 0, 1, 1 give two runs of two.
    // Data sets of one sub-bar have to be neighbours here, or it would be drawn as several bars.
    for (auto first = sets.begin(); first != sets.end();) {
        const int index = layer_.subBarOf(*first);
        const auto last = std::find_if(first, sets.end(), [&](int k) { return layer_.subBarOf(k) != index; });
        subBars_.emplace_back(first, last);
        first = last;
    }
    const bool firstOverlaps = layer_.firstOnTop_ && layer_.spacing_.subBarGap < 0 && !widths_.subBarsTouch;
    // What is drawn later lies on top. Swapped axes and a first sub-bar on top each call for the
    // reverse order, and together they cancel out.
    if (frame_.swapped != firstOverlaps) std::ranges::reverse(subBars_);

    for (const std::span<const int> dataSets : subBars_) drawSubBar(item, dataSets, bar);
    // Sub-bars may have been drawn in reverse and overlaid values by length, but getImageMap
    // searches by data set.
    std::ranges::sort(layer_.areaMaps_[item], {}, &BarAreaMap::dataSet);
}

void BarLayerImpl::Painter::drawSubBar(int item, std::span<const int> dataSets, BarSpan bar) {
    positions_.clear();
    for (const int k : dataSets)
        if (const double value = data_[k].getValue(item); value != NoValue) positions_.push_back({value, 0, k});
    // A sub-bar without values gets no bar, no hot spot and no label, not even for its total.
    if (positions_.empty()) return;

    const int index = layer_.subBarOf(dataSets.front());
    const SubBar subBar{item, layer_.isSideBySide() ? DataSetRange{index, index + 1} : data_.group(index),
                        widths_.subBarSpan(bar, index)};
    switch (data_.combineMethod()) {
        case kStack:
        // Side by side, a sub-bar holds a single data set and is drawn as a stack of one.
        case kSide: return drawStackBar(subBar);
        case kPercentage: return drawPercentageBar(subBar);
        default: return drawOverlayBar(subBar);
    }
}

void BarLayerImpl::Painter::drawStackBar(const SubBar& subBar) {
    const int first = subBar.dataSets.begin;
    double positive = 0, negative = 0;
    // Positive and negative values pile up separately on either side of 0: 3, -2 and 4 end at 3,
    // -2 and 7. The first data set's axis serves the whole stack, since sums need one scale.
    for (BarPosition& position : positions_) {
        double& sum = position.value < 0 ? negative : positive;
        sum += position.value;
        position.coor = coor(sum, first);
    }
    const Bar* bar = drawBarBody(subBar);
    if (!bar) return;
    // Each side that has a sum gets a label, here 7 and -2. A stack of zeros gets a single one,
    // from the positive side.
    if (positive > 0 || negative == 0) addAggregateLabel(*bar, subBar, {positive, coor(positive, first), first});
    if (negative < 0) addAggregateLabel(*bar, subBar, {negative, coor(negative, first), first});
}

// From the base outwards, each value shows as the band by which it exceeds the one before.
void BarLayerImpl::Painter::drawOverlayBar(const SubBar& subBar) {
    std::optional<BarPosition> highest, lowest;
    for (BarPosition& position : positions_) {
        position.coor = coor(position.value, position.dataSet);
        // Zero counts as a highest value, never as a lowest one. Among equal values the last one
        // becomes the highest but the first one the lowest. The copies are taken after the
        // coordinate is set.
        if (position.value >= (highest ? highest->value : 0)) highest = position;
        if (position.value < (lowest ? lowest->value : 0)) lowest = position;
    }
    // In pixels, because the values may lie on different axes and the base line need not be 0.
    const double base = valueAxis(mainAxis_).base;
    // drawTo adds each segment from the nearer end, so shorter values have to come first: with a
    // base of 200, the coordinates 150, 120 and 230 are drawn as 230, 150, 120. Equal lengths keep
    // the order of the data sets.
    std::ranges::stable_sort(positions_, {},
                             [&](const BarPosition& p) { return std::abs(limitCoordinate(p.coor) - base); });
    const Bar* bar = drawBarBody(subBar);
    if (!bar) return;
    if (highest) addAggregateLabel(*bar, subBar, *highest);
    if (lowest) addAggregateLabel(*bar, subBar, *lowest);
}

void BarLayerImpl::Painter::drawPercentageBar(const SubBar& subBar) {
    const int first = subBar.dataSets.begin;
    const double total = data_.getAccValue(subBar.dataSets, subBar.item);
    double sum = 0, count = 0;
    for (BarPosition& position : positions_) {
        sum += std::abs(position.value);
        ++count;
        // Values that are all 0 share the bar equally.
        position.coor = coor(total > 0 ? sum / total * 100 : count * 100 / positions_.size(), first);
    }
    // The label sits at the 100 percent end but carries the sum of the absolute values.
    if (const Bar* bar = drawBarBody(subBar)) addAggregateLabel(*bar, subBar, {sum, coor(100, first), first});
}

Bar* BarLayerImpl::Painter::createBar(const SubBar& subBar) {
    // Added in 64 bits and then limited, since a start and a width near the int range would
    // overflow.
    const int start = subBar.span.start, end = kel::saturate(std::int64_t{start} + subBar.span.width - 1);
    // A bar wholly outside the plot area is not created, and callers then skip its labels and hot
    // spots. One that is partly outside is cut at the edge.
    if (end < frame_.xOrigin || start > frame_.xEnd()) return nullptr;
    const auto limited = [&](int x) { return std::max(frame_.xOrigin, std::min(x, frame_.xEnd())); };

    const int first = subBar.dataSets.begin;
    const bool hasOwnAxis = layer_.isSideBySide() || data_.combineMethod() == kStack;
    const ValueAxis& axis = valueAxis(hasOwnAxis ? data_[first].getUseYAxis() : mainAxis_);
    // A deque does not move its elements when it grows at the end, so pointers to earlier bars in
    // areaMaps_ stay valid.
    return &layer_.bars_.emplace_back(layer_.look_, layer_.findShape(first, subBar.item), limited(start), limited(end),
                                      axis.base, axis.growsToLarger);
}

// Expects positions_ to hold final coordinates in drawing order, from the base outwards. Returns
// null if there is no bar to label.
const Bar* BarLayerImpl::Painter::drawBarBody(const SubBar& subBar) {
    Bar* bar = createBar(subBar);
    if (!bar) return nullptr;
    for (const BarPosition& position : positions_) {
        const DataSetStyle& style = data_[position.dataSet].style();
        const BarStretch stretch = bar->drawTo(position.coor, {style.dataColor, style.edgeColor});
        layer_.areaMaps_[subBar.item].push_back({position.dataSet, bar, stretch});
    }
    setMainColor(subBar.dataSets.begin);
    const BarSpacing& spacing = layer_.spacing_;
    // Bars touch their neighbours if the items do or, side by side, if the sub-bars do.
    bar->close(spacing.barGap == DataBound || (layer_.isSideBySide() && spacing.subBarGap == DataBound));
    queueDataLabels(*bar, subBar.item);
    return bar;
}

void BarLayerImpl::Painter::queueDataLabels(const Bar& bar, int item) {
    const int minSize = layer_.minLabelSize_;
    // From the bar's own base: side by side, bars on different axes start at different places.
    double low = bar.base(), high = low;
    for (const BarPosition& position : positions_) {
        // Finds the end that the value's segment started from. With a base of 200, the coordinates
        // 150, 120 and 230 start at 200, 150 and 200, as low and high move outwards.
        const double start = low >= position.coor ? low : high;
        low = std::min(low, position.coor);
        high = std::max(high, position.coor);

        setMainColor(position.dataSet);
        const LabelStyle* style = layer_.findLabelStyle(position.dataSet, item);
        const int size = std::abs(truncateCoor(position.coor) - truncateCoor(start));
        // With a minimum size set, shorter segments get no label and the others get theirs
        // unconditionally. A negative minimum filters nothing here and leaves it to drawLabel to
        // test whether the text fits.
        if (!style || size < minSize) continue;
        delayedLabels_.push_back({{position.dataSet, item, position.value},
                                  style,
                                  bar.getInnerTextPos(style->alignment(), start, position.coor),
                                  minSize < 0 ? size : kAnyLength,
                                  layer_.canvas()->getARGBColor(kSameAsMainColor)});
    }
}

void BarLayerImpl::Painter::addAggregateLabel(const Bar& bar, const SubBar& subBar, const BarPosition& end) {
    const int first = subBar.dataSets.begin, group = data_[first].group();
    // Side by side without groups of their own, data sets take the custom labels of the group with their number.
    const int styledAs = layer_.isSideBySide() && data_.groupCount() == 1 ? first : group;
    const LabelStyle* style = layer_.getDataLabelStyle(groupAsDataSet(styledAs), subBar.item);
    if (!style) return;

    setMainColor(end.dataSet);
    const Label label{{groupAsDataSet(group), subBar.item, end.value},
                      style,
                      bar.getOuterTextPos(end.coor),
                      kAnyLength,
                      layer_.canvas()->getARGBColor(kSameAsMainColor)};
    // A label beyond the top end is drawn right away in 3D, so that bars painted later can cover
    // it as they cover the bar itself.
    if (label.pos.onTop && frame_.is3D())
        drawLabel(label);
    else
        delayedLabels_.push_back(label);
}

void BarLayerImpl::Painter::drawLabel(const Label& label) const {
    // The label is laid out before anything is painted, because its size decides whether it
    // appears.
    const auto box = layer_.layoutLabel(*label.style, label.item, label.pos.point, label.pos.alignment);
    const Size text = box->contentSize();
    // The text has to fit along the bar: a height of 12 fits a 12 pixel segment, but in a swapped
    // chart a width of 12 needs at least 13. kAnyLength is negative and fails this test, hence the
    // separate one below.
    const bool fits = frame_.swapped ? text.width < label.maxLength : text.height <= label.maxLength;
    if (fits || label.maxLength == kAnyLength) layer_.paintLaidOutLabel(*box);
}

}  // namespace zovella
