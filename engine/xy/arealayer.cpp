#include <zovella/arealayer.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/canvas/recordasimage.h"
#include "engine/chart/alignment.h"
#include "engine/xy/areahotspot.h"
#include "engine/xy/layerimpl.h"

namespace zovella {

namespace {

struct AreaPoint : AreaColumn {
    int item = 0;
    bool gapFollows = false;
};

/// The points of one data set in painting order.
using Band = std::vector<AreaPoint>;

class AreaLayerImpl final : public AreaLayer, public LayerImpl {
public:
    void setMinLabelSize(int size) override { minLabelSize_ = size; }
    void setGapColor(int fillColor) override { gapColor_ = fillColor; }

    void paint() override;
    IntArray getImageMap(int dataSet, int item) override;

private:
    /// The hot spots show the areas as they were painted.
    void beforeDataChange() override { hotSpots(); }
    int baseY(const Axis* axis) const { return kel::toInt(frame().clampY(getExactYCoor(baseLine(), axis))); }
    int itemAt(int step) const { return isXReversed() ? data().pointCount() - 1 - step : step; }
    bool breaksAfter(const AreaPoint& point) const { return point.gapFollows && gapColor_ == kTransparent; }
    /// Whether the points of a band outnumber the pixels that they lie along, when its depth and labels are drawn as
    /// the image of their pixels.
    bool isDense(const Band& band) const;
    int fillAfter(const AreaPoint& point, int dataSet) const;

    bool isStacked() const { return data().isPercentage() || (data().combineMethod() == kStack && data().count() > 1); }
    /// The sums of a stack so far at each item, and the top of its last band there.
    struct Stack {
        std::vector<double> totals;
        std::vector<int> tops;
        std::vector<bool> filled;  ///< Whether any data set has a value at the item.
    };
    Stack startStack(int zeroY) const;
    /// Stacks the band of a data set on those below it, in place of what `band` held.
    void stackBand(int dataSet, int zeroY, Stack& stack, Band& band) const;
    /// Stacks the value of a data set at an item that some data set has a value at, `x` being where the item lies.
    AreaPoint stackPoint(int dataSet, int item, int x, const CoorMapping& ys, int zeroY, Stack& stack) const;
    double percentOf(double sum, int dataSet, int item) const;
    void drawStack();
    void drawStackDepth(int zeroY) const;

    int depthZeroY() const;
    void drawDepth();
    Band separateBand(const DataSetImpl& dataSet, Point shift, int zeroY) const;

    /// Makes the hot spots of all points, once they are asked for.
    const std::vector<std::vector<AreaHotSpot>>& hotSpots();
    void shareHotSpots(int dataSet, const Band& band);

    void drawBand(int dataSet, const Band& band, int zeroY, Point depth);
    void drawOutline(const DataSetStyle& style, const Band& band) const;

    int labelAlignment(int alignment, int x) const;
    int inwardAlignment(int y, int zeroY) const;
    void drawDataLabels(int dataSet, const Band& band, int zeroY);
    void drawAggregateLabels(const Band& band, const std::vector<double>& totals, int zeroY);

    int minLabelSize_ = -1;
    int gapColor_ = kSameAsMainColor;
    bool painted_ = false;
    /// By data set and item.
    std::vector<std::vector<AreaHotSpot>> hotSpots_;
    HotSpot outline_;
};

void AreaLayerImpl::paint() {
    if (data().pointCount() < 1) return;
    hotSpots_.clear();
    painted_ = true;
    if (isStacked())
        drawStack();
    else
        drawDepth();
}

// A run that breaks off at a gap still ends in a solid face.
int AreaLayerImpl::fillAfter(const AreaPoint& point, int dataSet) const {
    return point.gapFollows && !breaksAfter(point) ? gapColor_ : data()[dataSet].getDataColor();
}

// Each band is drawn as it is stacked, so that a stack keeps one band at a time. The depth of a stack goes behind all
// of its fronts.
void AreaLayerImpl::drawStack() {
    const int zeroY = baseY(data()[0].getUseYAxis());
    if (frame().is3D()) drawStackDepth(zeroY);
    Stack stack = startStack(zeroY);
    Band band;
    for (int d = 0; d < data().count(); ++d) {
        stackBand(d, zeroY, stack, band);
        drawBand(d, band, zeroY, {});
    }
    drawAggregateLabels(band, stack.totals, zeroY);
}

AreaLayerImpl::Stack AreaLayerImpl::startStack(int zeroY) const {
    Stack stack{std::vector<double>(data().pointCount(), NoValue), std::vector<int>(data().pointCount(), zeroY),
                std::vector<bool>(data().pointCount())};
    for (int item = 0; item < data().pointCount(); ++item) {
        const auto hasValue = [&](const auto& dataSet) { return dataSet->getValue(item) != NoValue; };
        stack.filled[item] = data().x(item) != NoValue && std::ranges::any_of(data(), hasValue);
    }
    return stack;
}

// Every band has a point wherever any data set has a value, so the bands match point for point.
void AreaLayerImpl::stackBand(int dataSet, int zeroY, Stack& stack, Band& band) const {
    const CoorMapping xs = xMapping(), ys = yMapping(data()[0].getUseYAxis());
    band.clear();
    band.reserve(data().pointCount());
    for (int step = 0; step < data().pointCount(); ++step) {
        const int item = itemAt(step);
        if (!stack.filled[item]) {
            if (!band.empty()) band.back().gapFollows = true;
            continue;
        }

        band.push_back(stackPoint(dataSet, item, xs.coor(data().x(item)), ys, zeroY, stack));
    }
}

AreaPoint AreaLayerImpl::stackPoint(int dataSet, int item, int x, const CoorMapping& ys, int zeroY,
                                    Stack& stack) const {
    const bool percentage = data().isPercentage();
    double& sum = stack.totals[item];
    if (const double value = data().value(dataSet, item); value != NoValue)
        sum = (sum == NoValue ? 0 : sum) + (percentage ? std::abs(value) : value);
    const int y = sum == NoValue ? zeroY : ys.coor(percentage ? percentOf(sum, dataSet, item) : sum);
    const AreaPoint point{{x, y, stack.tops[item]}, item};
    stack.tops[item] = y;
    return point;
}

// Values that are all 0 share the height equally.
double AreaLayerImpl::percentOf(double sum, int dataSet, int item) const {
    const DataSetRange all{0, data().count()};
    const double total = data().getAccValue(all, item);
    if (total != 0) return sum / total * 100;
    return 100.0 * data().countAllZero({0, dataSet + 1}, item) / data().countAllZero(all, item);
}

bool AreaLayerImpl::isDense(const Band& band) const {
    std::vector<int> xCoors(band.size());
    std::ranges::transform(band, xCoors.begin(), &AreaPoint::x);
    return outnumbersXPixels(xCoors);
}

// Column by column and from the bottom up, so that each face covers those that it hides. The stack is made again a
// column at a time, so that it keeps one point of each band.
void AreaLayerImpl::drawStackDepth(int zeroY) const {
    Stack stack = startStack(zeroY);
    const CoorMapping xs = xMapping(), ys = yMapping(data()[0].getUseYAxis());
    std::vector<int> xCoors;
    for (int step = 0; step < data().pointCount(); ++step)
        if (const int item = itemAt(step); stack.filled[item]) xCoors.push_back(xs.coor(data().x(item)));
    if (xCoors.empty()) return;
    std::optional<RecordAsImage> image;
    if (canvas()->hasVectorOutput() && outnumbersXPixels(xCoors)) image.emplace(*canvas());
    xCoors = {};
    std::vector<AreaPainter> painters;
    for (const auto& dataSet : data()) {
        painters.emplace_back(canvas(), frame(), frame().depth(),
                              painters.empty() ? std::optional(zeroY) : std::nullopt, dataSet->style().edgeColor);
    }

    // The last point of each band drawn, and the next.
    std::vector<AreaPoint> last(data().count()), next(data().count());
    bool started = false;
    const auto drawColumn = [&](bool end) {
        for (int d = 0; d < data().count(); ++d) {
            AreaPainter& painter = painters[d];
            setMainColor(data()[d].getDataColor());
            const int fill = started ? fillAfter(last[d], d) : kTransparent;
            if (end || (started && breaksAfter(last[d]))) {
                painter.closeDepth(fill);
                painter.restart();
            }
            if (end) continue;
            painter.drawDepthTo(next[d], fill);
            painter.advance(next[d]);
        }
        std::swap(last, next);
        started = true;
    };
    for (int step = 0; step < data().pointCount(); ++step) {
        const int item = itemAt(step);
        if (!stack.filled[item]) {
            if (started) std::ranges::for_each(last, [](AreaPoint& point) { point.gapFollows = true; });
            continue;
        }
        const int x = xs.coor(data().x(item));
        for (int d = 0; d < data().count(); ++d) next[d] = stackPoint(d, item, x, ys, zeroY, stack);
        drawColumn(false);
    }
    drawColumn(true);
    if (image) image->finish();
}

// The data sets stand one behind the other, each in its slice of the depth.
int AreaLayerImpl::depthZeroY() const {
    const auto isOnPrimary = [&](const auto& dataSet) { return dataSet->getUseYAxis() == chartYAxis(); };
    return baseY(std::ranges::any_of(data(), isOnPrimary) ? chartYAxis() : data()[data().count() - 1].getUseYAxis());
}

void AreaLayerImpl::drawDepth() {
    const int count = data().count(), zeroY = depthZeroY();
    const Point slice = frame().depthSlice(count);
    for (int d = count - 1; d >= 0; --d) {
        const Point shift = frame().recede({d * slice.x, d * slice.y});
        drawBand(d, separateBand(data()[d], shift, zeroY + shift.y), zeroY + shift.y, slice);
    }
}

Band AreaLayerImpl::separateBand(const DataSetImpl& dataSet, Point shift, int zeroY) const {
    const CoorMapping xs = xMapping(), ys = yMapping(dataSet.getUseYAxis());
    const auto shifted = [](int coor, int by) { return std::clamp(coor + by, -kMaxCoordinate, kMaxCoordinate); };
    Band band;
    for (int step = 0; step < data().pointCount(); ++step) {
        const int item = itemAt(step);
        if (item >= dataSet.size()) continue;
        const double x = data().x(item), value = dataSet.getValue(item);
        if (x != NoValue && value != NoValue)
            band.push_back({{shifted(xs.coor(x), shift.x), shifted(ys.coor(value), shift.y), zeroY}, item});
        else if (!band.empty())
            band.back().gapFollows = true;
    }
    return band;
}

void AreaLayerImpl::drawBand(int dataSet, const Band& band, int zeroY, Point depth) {
    const DataSetStyle& style = data()[dataSet].style();
    setMainColor(style.dataColor);
    AreaPainter painter(canvas(), frame(), depth, zeroY, style.edgeColor);

    std::optional<RecordAsImage> image;
    if (depth != Point{} && canvas()->hasVectorOutput() && isDense(band)) image.emplace(*canvas());
    int fill = style.dataColor;
    for (std::size_t k = 0; k < band.size(); ++k) {
        const AreaPoint& point = band[k];
        painter.drawDepthTo(point, fill);
        painter.drawFrontTo(point, fill);
        painter.advance(point);

        fill = fillAfter(point, dataSet);
        if (breaksAfter(point) || k + 1 == band.size()) {
            painter.closeDepth(fill);
            painter.closeFront(zeroY);
            painter.restart();
        }
    }
    if (image) image->finish();
    drawOutline(style, band);
    drawDataLabels(dataSet, band, zeroY);
}

void AreaLayerImpl::drawOutline(const DataSetStyle& style, const Band& band) const {
    const LayerPainter painter(canvas(), frame().swapped);
    painter.initLineTo();
    for (std::size_t k = 1; k < band.size(); ++k) {
        const AreaPoint &from = band[k - 1], &to = band[k];
        if (breaksAfter(from))
            painter.initLineTo();
        else
            painter.lineTo(toPointF({from.x, from.top}), toPointF({to.x, to.top}), style.edgeColor, style.lineWidth);
    }
}

/// The alignment that puts a label at `y` on the side towards the base line.
int AreaLayerImpl::inwardAlignment(int y, int zeroY) const {
    if (frame().swapped) return y >= zeroY ? kRight : kLeft;
    return y <= zeroY ? kTop : kBottom;
}

/// Keeps a label at either end of the x axis inside the plot area.
int AreaLayerImpl::labelAlignment(int alignment, int x) const {
    const int towardsOrigin = frame().swapped ? kTop - kCenter : kLeft - kCenter;
    if (x <= frame().xOrigin) return alignment + towardsOrigin;
    return x >= frame().xEnd() ? alignment - towardsOrigin : alignment;
}

void AreaLayerImpl::drawDataLabels(int dataSet, const Band& band, int zeroY) {
    if (!hasLabels(dataSet)) return;
    std::optional<RecordAsImage> image;
    if (canvas()->hasVectorOutput() && isDense(band)) image.emplace(*canvas());
    for (const AreaPoint& point : band) {
        const double value = data().value(dataSet, point.item);
        const LabelStyle* style = value == NoValue ? nullptr : getDataLabelStyle(dataSet, point.item);
        const int height = std::abs(point.top - point.bottom);
        if (!style || height < minLabelSize_) continue;

        const bool centred = style->alignment() == kCenter;
        const Point anchor{point.x, centred ? (point.top + point.bottom) / 2 : point.top};
        const int alignment = labelAlignment(centred ? kCenter : inwardAlignment(point.top, zeroY), point.x);
        const auto box = layoutLabel(*style, {dataSet, point.item, value}, frame().toCanvas(anchor), alignment);
        const int needed = frame().swapped ? box->contentSize().width : box->contentSize().height;
        if (minLabelSize_ >= 0 || needed <= height) paintLaidOutLabel(*box);
    }
    finishLabels();
    if (image) image->finish();
}

void AreaLayerImpl::drawAggregateLabels(const Band& band, const std::vector<double>& totals, int zeroY) {
    if (!hasLabels(kAggregate)) return;
    std::optional<RecordAsImage> image;
    if (canvas()->hasVectorOutput() && isDense(band)) image.emplace(*canvas());
    for (const AreaPoint& point : band) {
        const LabelStyle* style = getDataLabelStyle(kAggregate, point.item);
        if (!style) continue;
        const int outwards = reflectAlignment(inwardAlignment(point.top, zeroY));
        Point anchor{point.x, point.top};
        if (outwards == kBottom || outwards == kLeft) anchor = anchor + frame().recede(frame().depth());
        paintLabel(*style, {kAggregate, point.item, totals[point.item]}, frame().toCanvas(anchor),
                   labelAlignment(outwards, point.x));
    }
    finishLabels();
    if (image) image->finish();
}

// The bands are made again as painting made them: keeping the hot spots of millions of points while painting would
// take several times the memory of their data.
const std::vector<std::vector<AreaHotSpot>>& AreaLayerImpl::hotSpots() {
    if (!painted_ || !hotSpots_.empty()) return hotSpots_;
    for (const auto& dataSet : data()) hotSpots_.emplace_back(dataSet->size());
    if (isStacked()) {
        const int zeroY = baseY(data()[0].getUseYAxis());
        Stack stack = startStack(zeroY);
        Band band;
        for (int d = 0; d < data().count(); ++d) {
            stackBand(d, zeroY, stack, band);
            shareHotSpots(d, band);
        }
    } else {
        const int zeroY = depthZeroY();
        const Point slice = frame().depthSlice(data().count());
        for (int d = 0; d < data().count(); ++d) {
            const Point shift = frame().recede({d * slice.x, d * slice.y});
            shareHotSpots(d, separateBand(data()[d], shift, zeroY + shift.y));
        }
    }
    return hotSpots_;
}

void AreaLayerImpl::shareHotSpots(int dataSet, const Band& band) {
    // In a stack the band of a short data set goes on beyond its last item.
    AreaHotSpot unused;
    std::vector<AreaHotSpot>& spots = hotSpots_[dataSet];
    const auto spotOf = [&](const AreaPoint& p) -> AreaHotSpot& {
        return p.item < std::ssize(spots) ? spots[p.item] : unused;
    };
    // Neighbours share where they lie in the same run.
    for (std::size_t k = 1; k < band.size(); ++k)
        if (!breaksAfter(band[k - 1])) AreaHotSpot::share(band[k - 1], spotOf(band[k - 1]), band[k], spotOf(band[k]));
}

IntArray AreaLayerImpl::getImageMap(int dataSet, int item) {
    const std::vector<std::vector<AreaHotSpot>>& hotSpots = this->hotSpots();
    AreaHotSpot spot;
    const auto add = [&](const std::vector<AreaHotSpot>& spots) {
        if (item >= 0 && item < std::ssize(spots)) spot.unite(spots[item]);
    };
    if (dataSet < 0)
        std::ranges::for_each(hotSpots, add);
    else if (dataSet < std::ssize(hotSpots))
        add(hotSpots[dataSet]);
    return outline_.set(spot.outline(), frame().swapped);
}

}  // namespace
}  // namespace zovella

AreaLayer* AreaLayer::create() { return new zovella::AreaLayerImpl; }
