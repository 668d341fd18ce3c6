/*
 * Places the points of each data set at layout, paints the lines with their symbols and labels,
 * and makes the hot spots of the items. At layout a dense line in fast mode is reduced and stored
 * at once; for other lines only the placement is kept in `deferred_`, and the corners are made
 * when `getLine` asks or streamed directly to the canvas by `paint`. In both cases `feedPoints` is
 * the source, and steppers, splines, reducers and trackers are sinks put between it and the
 * target. Layout must therefore come before painting, and `prepareImageMap` before `getImageMap`.
 */
#include "engine/xy/linelayerimpl.h"

#include <zovella/axis.h>
#include <zovella/plotarea.h>
#include <zovella/xychart.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/canvas/recordasimage.h"
#include "engine/chart/alignment.h"
#include "engine/chart/legendboximpl.h"
#include "engine/xy/columnreducer.h"

namespace zovella {

namespace {

/// Fast line mode sets in at this many points to a pixel.
constexpr int kDensePointsPerPixel = 3;

/// Collects the points of a line, and on request the position in the data of each.
struct LineSink {
    void addPoint(PointF point, int position) {
        line.addPoint(point);
        // Positions are kept just for smooth lines, as they cost an entry per point and
        // `shapeLine` is promised them for no other line.
        if (keepsPositions) positions.push_back(position);
    }
    void addGap() { line.addGap(); }

    MultiLine& line;
    bool keepsPositions;
    std::vector<int> positions = {};
};

/// How far a label must move to clear a symbol.
Point clearanceOf(int alignment, Size symbol) {
    // The alignment names the side of the label that touches the point, so a bottom-aligned label
    // sits above it and moves up. A symbol 9 pixels high moves it by 4.
    if (isBottom(alignment)) return {0, -(symbol.height / 2)};
    if (isTop(alignment)) return {0, symbol.height / 2};
    if (alignment == kLeft) return {symbol.width / 2, 0};
    if (alignment == kRight) return {-(symbol.width / 2), 0};
    return {};
}

/// Keeps a label above or below a point at either end of the plot area from sticking out.
int turnedInwards(int alignment, int x, const PlotArea& plot) {
    const bool above = isBottom(alignment);
    if (!above && !isTop(alignment)) return alignment;
    // With the left edge at 50, a point at 50 or 51 gets a label that starts at the point and runs
    // right; with the right edge at 450, the turn to the left begins at 448.
    if (x <= plot.getLeftX() + 1) return above ? kBottomLeft : kTopLeft;
    if (x >= plot.getRightX() - 2) return above ? kBottomRight : kTopRight;
    return alignment;
}

}  // namespace

// `setDataCombineMethod` of this class ignores its argument, so a call to it leaves the overlay
// chosen here in place.
LineLayerImpl::LineLayerImpl(const LineLook& look) : look_(look) { data().setCombineMethod(kOverlay); }

void LineLayerImpl::setSymbolScale(DoubleArray zDataX, ScaleType scaleTypeX, DoubleArray zDataY, ScaleType scaleTypeY) {
    symbolScale_.x = {kel::copyData(chart()->filterData(zDataX)), scaleTypeX};
    symbolScale_.y = {kel::copyData(chart()->filterData(zDataY)), scaleTypeY};
}

void LineLayerImpl::setGapColor(int lineColor, int lineWidth) {
    // This colour also decides whether gaps are bridged at all: `kTransparent` leaves them open,
    // for painting and for the neighbours that hot spots reach to.
    look_.gapColor = lineColor;
    look_.gapWidth = kel::limitPixels(lineWidth);
}

MultiLine* LineLayerImpl::getLine(int dataSet) {
    if (!data().contains(dataSet)) return nullptr;
    MultiLine& line = lineOf(dataSet);
    // The caller gets a pointer to finished points, so corners still deferred have to be made
    // before it is returned.
    line.makePoints();
    return &line;
}

MultiLine& LineLayerImpl::lineOf(int dataSet) {
    // Both lists grow together, so an index that is valid in `lines_` is valid in `deferred_`.
    // Growing a deque at its end leaves references to its elements intact, which pointers given
    // out by `getLine` rely on.
    if (dataSet >= std::ssize(lines_)) {
        lines_.resize(dataSet + 1);
        deferred_.resize(dataSet + 1);
    }
    return lines_[dataSet];
}

// Runs from the callback that `layoutLine` sets, which stores the placement first; without one,
// reading `deferred_` here would be undefined.
void LineLayerImpl::makeLine(int dataSet, MultiLine& line) {
    line.reset(cornersOf(data()[dataSet].size()));
    LineSink sink{line, look_.smooth};
    feedCorners(sink, [&](auto& corners) { feedPoints(data()[dataSet], *deferred_[dataSet], corners); });
    shapeLine(dataSet, line, sink.positions);
}

// Deferred corners are computed from the data when asked for, so they must be made while the old
// values are still there.
void LineLayerImpl::beforeDataChange() {
    // A line shows the data as it was laid out.
    for (MultiLine& line : lines_) line.makePoints();
}

// Legend and templates

void LineLayerImpl::layoutLegend() {
    // The lighting shades the sides of a ribbon, so they start from the full colour.
    if (isCylinderEffect(borderEffect())) {
        for (const auto& dataSet : data())
            if (int& color = dataSet->style().shadowColor; color == kAutoColor) color = kSameAsMainColor;
    }
    LayerImpl::layoutLegend();
}

std::optional<LegendKey> LineLayerImpl::getCustomKey(const DataSetImpl& dataSet) const {
    return LegendKey{dataSet.style().lineWidth, makeSymbolShape(dataSet.symbol())};
}

void LineLayerImpl::formatAttr(ZVParser& parser, const char* field, const DataItem& item) {
    // The symbol scale is asked first; a field for which it has no value goes on to the base
    // class.
    if (const std::optional<double> z = symbolScale_.field(field, item.item))
        parser.replaceNumber(*formatter(), *z);
    else
        LayerImpl::formatAttr(parser, field, item);
}

// Layout

void LineLayerImpl::layoutChart() {
    LayerImpl::layoutChart();
    for (const auto& dataSet : data()) layoutLine(*dataSet);
}

bool LineLayerImpl::isDense() const {
    const Axis* axis = chart()->xAxis();
    // A reversed axis gives a negative difference, hence `abs`. The 64 bits keep the product below
    // from overflowing; an axis 600 pixels long is dense from 1800 points.
    const std::int64_t pixels = std::abs(getXCoor(axis->getMaxValue()) - getXCoor(axis->getMinValue()));
    return data().pointCount() >= kDensePointsPerPixel * pixels;
}

bool LineLayerImpl::marksOutnumberPixels(const DataSetImpl& dataSet, const ItemMapping& mapping) const {
    std::vector<int> xCoors;
    // Items without an x or y value draw no mark, so they are left out of the comparison.
    for (int item = 0; item < dataSet.size(); ++item)
        if (const std::optional<PointF> value = valueOf(dataSet, item)) xCoors.push_back(mapping.x.coor(value->x));
    return outnumbersXPixels(xCoors);
}

template <class Sink>
void LineLayerImpl::feedPoints(const DataSetImpl& dataSet, const Placement& placement, Sink& sink) const {
    // Placed a block at a time, as `exactPosition` places each point, so that the arithmetic runs in vectorised loops.
    constexpr int kBlock = 256;
    // `xs` and `ys` keep the data values while `us` and `vs` are converted in place to pixels.
    // Both are needed, since `NoValue` can be recognised only before conversion.
    std::array<double, kBlock> xs, ys, us, vs;
    const ItemMapping& mapping = placement.mapping;
    const PointF offset = toPointF(mapping.offset);
    for (int first = 0, count = dataSet.size(); first < count; first += kBlock) {
        const int size = std::min(kBlock, count - first);
        // Of 600 points on a reversed axis, the second block has `first` 256 and starts at item
        // 343, then walks down to item 88.
        const int item = drawingPosition(first, count, placement.reversed), step = placement.reversed ? -1 : 1;
        data().xPositions().fill(item, step, data().pointCount(), {xs.data(), std::size_t(size)});
        for (int i = 0; i < size; ++i) ys[i] = dataSet.getValue(item + i * step);
        std::copy_n(xs.begin(), size, us.begin());
        std::copy_n(ys.begin(), size, vs.begin());
        mapping.x.toExactCoors({us.data(), std::size_t(size)});
        mapping.y.toExactCoors({vs.data(), std::size_t(size)});
        for (int i = 0; i < size; ++i) {
            // The sink gets the drawing position, not the item; `drawingPosition` turns it back. A
            // missing value uses up its position, so later positions still match their items.
            if (xs[i] != NoValue && ys[i] != NoValue)
                sink.addPoint(PointF{us[i], vs[i]} + offset, first + i);
            else
                sink.addGap();
        }
    }
}

// Taking the source as a function lets whole and reduced points go through the same steps.
// `finish` is called once the feed has ended, as only then is the last point known.
template <class Sink, class Feed>
void LineLayerImpl::feedCorners(Sink& sink, const Feed& feed) const {
    if (const std::optional<StepPlace> place = stepPlace()) {
        Stepper steps(sink, *place);
        feed(steps);
        steps.finish();
    } else {
        feed(sink);
    }
}

// A spline shape takes precedence over a step place, so a line that had both would be streamed as
// a curve.
template <class Sink, class Feed>
void LineLayerImpl::feedDrawnCorners(Sink& sink, const Feed& feed) const {
    if (const std::optional<SplineShape> shape = splineShape()) {
        SplineStream curve(sink, *shape);
        feed(curve);
        curve.finish();
    } else {
        feedCorners(sink, feed);
    }
}

template <class Feed>
void LineLayerImpl::settleCurveFrom(const Feed& feed) {
    // Other lines return before feeding, which spares them a whole pass over the data.
    if (!look_.smooth) return;
    MonotonicityTracker trend;
    feed(trend);
    settleCurve(trend);
}

void LineLayerImpl::layoutLine(const DataSetImpl& dataSet) {
    const int index = dataSet.index();
    MultiLine& line = lineOf(index);
    const Placement placement{ItemMapping(*this, dataSet), isXReversed()};
    // Forgets the placement of an earlier layout, so that a line which now takes the fast path is
    // left without one.
    deferred_[index].reset();
    if (fastLineMode_ && isDense()) {
        line.reset(0);
        LineSink sink{line, look_.smooth};
        feedCorners(sink, [&](auto& corners) {
            ColumnReducer reducer(corners);
            feedPoints(dataSet, placement, reducer);
            reducer.finish();
        });
        // The trend is settled before `shapeLine` runs, and from the reduced points, as those are
        // the ones that get shaped. The tracker is given no gaps here, and 0 in place of each
        // position.
        settleCurveFrom([&](MonotonicityTracker& trend) {
            for (const PointF p : line.points()) trend.addPoint(p, 0);
        });
        shapeLine(index, line, sink.positions);
    } else {
        // Painting needs the points only one by one, and keeping millions of them would cost more than placing them.
        settleCurveFrom([&](MonotonicityTracker& trend) { feedPoints(dataSet, placement, trend); });
        deferred_[index] = placement;
        // The callback captures the index and looks the placement up when it runs, so the entry in
        // `deferred_` must stay until the corners are made.
        line.deferPoints([this, index](MultiLine& points) { makeLine(index, points); });
    }

    // The origin recedes with the line, so that lines at different depths can be compared.
    line.setOrigin(Point{frame().xOrigin, frame().yOrigin} + placement.mapping.offset);
}

// Painting

void LineLayerImpl::paint() {
    if (data().count() == 0) return;
    const LineStroker stroker(*this, look_);
    // Going from the last data set to the first leaves the first on top.
    for (int i = data().count() - 1; i >= 0; --i) {
        const DataSetImpl& dataSet = data()[i];
        setMainColor(dataSet.style().dataColor);
        // A flat line still deferred is painted as its points are computed, without storing them.
        // Ribbons look at neighbouring segments, so they go through `getLine`, which makes and
        // keeps the points.
        if (lineOf(i).isDeferred() && stroker.paintsFlat()) {
            LineStroker::Stream stream(stroker, dataSet.style(), cornersOf(dataSet.size()));
            feedDrawnCorners(stream, [&](auto& corners) { feedPoints(dataSet, *deferred_[i], corners); });
        } else {
            stroker.paint(*getLine(i), dataSet.style());
        }
    }
    canvas()->commitAllSuperPixels();
    // Symbols wait for a second pass, so that no line of this layer covers the marks of another
    // data set.
    for (int i = data().count() - 1; i >= 0; --i) paintSymbolsAndLabels(data()[i]);
}

void LineLayerImpl::paintSymbolsAndLabels(DataSetImpl& dataSet) {
    setMainColor(dataSet.style().dataColor);
    const DrawArea* picture = dataSet.getSymbol();
    const bool labelled = hasLabels(dataSet.index());
    if (!picture && !labelled) return;

    const ItemMapping mapping(*this, dataSet);
    const bool reversed = isXReversed();
    std::optional<RecordAsImage> image;
    // Marks that outnumber the pixels across would swell vector output, so they are recorded as an
    // image, which is finished only after the labels.
    if (canvas()->hasVectorOutput() && marksOutnumberPixels(dataSet, mapping)) image.emplace(*canvas());
    for (int position = 0, count = dataSet.size(); position < count; ++position) {
        const int item = drawingPosition(position, count, reversed);
        const std::optional<PointF> value = valueOf(dataSet, item);
        if (!value) continue;

        const Point centre = frame().toCanvas(mapping.frontPixel(*value) + mapping.offset);
        const Size size = picture ? symbolScale_.sizeOf(item, *value, mapping, dataSet.symbol().naturalSize()) : Size{};
        dataSet.symbol().paint(canvas(), centre.x, centre.y, size.width, size.height);
        if (const LabelStyle* style = labelled ? getDataLabelStyle(dataSet.index(), item) : nullptr)
            paintPointLabel(*style, {dataSet.index(), item, value->y}, centre, size);
    }
    finishLabels();
    if (image) image->finish();
}

void LineLayerImpl::paintPointLabel(const LabelStyle& style, const DataItem& item, Point centre, Size symbol) {
    paintLabel(style, item, centre + clearanceOf(style.alignment(), symbol),
               turnedInwards(style.alignment(), centre.x, *chart()->getPlotArea()));
}

// Hot spots

Rect LineLayerImpl::visibleArea() const {
    // Without a clip rectangle the whole chart counts as visible. The edges of one are limited
    // before use, like other pixel values given by callers.
    int edges[4];
    if (chart()->getPlotArea()->getClipRect(edges)) {
        for (int& edge : edges) edge = kel::limitPixels(edge);
        return Rect::ofEdges(edges);
    }
    return {0, 0, chart()->getWidth(), chart()->getHeight()};
}

void LineLayerImpl::prepareImageMap() {
    hotSpots_.prepare(frame(), data().count(), visibleArea());
    mappings_.clear();
    // One mapping per data set, in order, as `itemHotSpot` looks them up by the index of the data
    // set.
    for (const auto& dataSet : data()) mappings_.emplace_back(*this, *dataSet);
}

IntArray LineLayerImpl::getImageMap(int dataSet, int item) {
    if (dataSet >= 0) return itemHotSpot(data()[dataSet], item);

    // A negative data set asks for one box around the item in all data sets; those too short to
    // have it are skipped. Bounds are taken at once because the next hot spot reuses the same
    // result.
    Rect all;
    for (const auto& each : data()) {
        const Rect bounds = item < each->size() ? boundsOf(itemHotSpot(*each, item)) : Rect{};
        if (!bounds.empty()) all = all.empty() ? bounds : all.united(bounds);
    }
    return hotSpots_.box(all);
}

std::optional<PointF> LineLayerImpl::neighbourOf(const DataSetImpl& dataSet, int item, int step) const {
    for (item += step; item >= 0 && item < dataSet.size(); item += step) {
        const std::optional<PointF> value = valueOf(dataSet, item);
        // For the values 5, missing, 7, the search from the first item steps on to the 7 if gaps
        // are bridged; otherwise it ends at the missing value with nothing.
        if (value || !bridgesGaps()) return value;
    }
    return std::nullopt;
}

IntArray LineLayerImpl::itemHotSpot(const DataSetImpl& dataSet, int item) {
    const std::optional<PointF> value = valueOf(dataSet, item);
    if (!value) return {};
    const ItemMapping& mapping = mappings_[dataSet.index()];
    const Point centre = mapping.frontPixel(*value);

    if (hotSpots_.halfWidth() != 0) {
        const auto halfWayTo = [&](int step) {
            const std::optional<PointF> neighbour = neighbourOf(dataSet, item, step);
            // A missing neighbour counts the centre twice, so halving gives the centre exactly: 30
            // + 30 is 60, then 30. A neighbour at 41 gives 35.
            const Point sum = centre + (neighbour ? mapping.frontPixel(*neighbour) : centre);
            return toPointF(Point{sum.x / 2, sum.y / 2} + mapping.offset);
        };
        const LineJoint joint{halfWayTo(-1), toPointF(centre + mapping.offset), halfWayTo(1)};
        // Both halves equal the centre for a lone point, and also when the neighbours are too
        // close, as 30 and 31 halve to 30. Such a point gets the box of its symbol.
        if (joint.before != joint.centre || joint.after != joint.centre) return jointHotSpot(joint);
    }
    return hotSpots_.aroundSymbol(centre + mapping.offset,
                                  symbolScale_.sizeOf(item, *value, mapping, dataSet.symbol().naturalSize()));
}

}  // namespace zovella

LineLayer* LineLayer::create() { return new zovella::LineLayerImpl; }
