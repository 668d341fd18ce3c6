#include <zovella/coloraxis.h>
#include <zovella/contourlayer.h>
#include <zovella/drawarea.h>
#include <zovella/mark.h>
#include <zovella/owned.h>
#include <zovella/xychart.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/canvas/drawareaimpl.h"
#include "engine/chart/pointgrid.h"
#include "engine/threed/contourtracer.h"
#include "engine/threed/fielddata.h"
#include "engine/threed/gridinterpolator.h"
#include "engine/threed/triangulation.h"
#include "engine/xy/layerimpl.h"

namespace zovella {
namespace {

/// The raster has a sample for each pixel, and data are placed on it in sixteenths.
constexpr int kRasterScale = 16;
/// The samples that a plot area may take even when it is far larger than its canvas.
constexpr std::int64_t kSampleAllowance = 1 << 24;
constexpr int kStripRows = 16;
/// The pixels by which a drawn contour may stray from the traced one.
constexpr double kContourTolerance = 0.33;
/// Beyond all data, and short of `NoValue`.
constexpr double kUnbounded = 1.69e308;

/// The raster positions of values along one axis. Those of missing values mean nothing.
std::vector<int> rasterPositions(std::span<const double> values, const CoorMapping& mapping, int origin) {
    std::vector<int> positions(values.size());
    std::ranges::transform(values, positions.begin(),
                           [&](double v) { return toRasterPosition((mapping.exactCoor(v) - origin) * kRasterScale); });
    return positions;
}

struct Pen {
    int color = static_cast<int>(0x80000000);
    int width = 1;

    bool isVisible() const { return color != kTransparent && width > 0; }
};

struct Contour {
    double level;
    Pen pen;
    PlateauEdges plateauEdges;
};

class ContourLayerImpl final : public ContourLayer, public LayerImpl {
public:
    void init(int id, XYChart* xyChart, DrawArea* drawArea, const Formatter* chartFormatter) override {
        LayerImpl::init(id, xyChart, drawArea, chartFormatter);
        colorAxis_.reset(ColorAxis::create(xyChart, drawArea, chartFormatter));
    }

    void setZData(DoubleArray zData) override { z_ = kel::copyData(chart()->filterData(zData)); }
    void setZBounds(double minZ, double maxZ) override;
    void setSmoothInterpolation(bool b) override { smooth_ = b; }
    void setContourColor(int contourColor, int minorContourColor) override;
    void setContourWidth(int contourWidth, int minorContourWidth) override;
    using ContourLayer::setExactContour;
    void setExactContour(bool contour, bool markContour) override {
        exactTicks_ = contour;
        exactMarks_ = markContour;
    }
    ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) override;
    ColorAxis* colorAxis() override { return colorAxis_.get(); }

    void layoutChart() override;
    void paint() override;
    void postPaint() override { colorAxis_->paint(); }
    IntArray getImageMap(int, int) override { return {}; }

private:
    double getReducedX(Reducer reducer) const override;
    /// Without x data the columns of the grid are numbered from 0: one for each whole row of z.
    std::size_t numberedColumns() const;

    void interpolateData();
    bool resetRaster();
    void fillRaster(std::vector<double> x, std::span<const double> y);
    Interval resolveBounds() const;
    Interval applyBounds();

    void paintColorMap() const;
    std::vector<Contour> listContours() const;
    void paintContours() const;

    std::vector<double> z_;
    double minBound_ = NoValue, maxBound_ = NoValue;
    bool smooth_ = true;
    Pen majorPen_, minorPen_;
    bool exactTicks_ = false, exactMarks_ = false;
    Owned<ColorAxis> colorAxis_;

    // In layer terms, with a column and a row more than the plot area has pixels.
    std::vector<double> raster_;
    Size rasterSize_;
    Interval rasterRange_;
};

void ContourLayerImpl::setZBounds(double minZ, double maxZ) {
    minBound_ = kel::dataValue(minZ);
    maxBound_ = kel::dataValue(maxZ);
    const auto isNumber = [](double bound) { return bound != NoValue && bound != DataBound; };
    if (isNumber(minBound_) && isNumber(maxBound_) && minBound_ > maxBound_) std::swap(minBound_, maxBound_);
}

void ContourLayerImpl::setContourColor(int contourColor, int minorContourColor) {
    if (minorContourColor == kAutoColor) minorContourColor = contourColor;
    if (contourColor != kAutoColor) majorPen_.color = contourColor;
    if (minorContourColor != kAutoColor) minorPen_.color = minorContourColor;
}

void ContourLayerImpl::setContourWidth(int contourWidth, int minorContourWidth) {
    if (minorContourWidth == -1) minorContourWidth = contourWidth;
    if (contourWidth >= 0) majorPen_.width = kel::limitPixels(contourWidth);
    if (minorContourWidth >= 0) minorPen_.width = kel::limitPixels(minorContourWidth);
}

ColorAxis* ContourLayerImpl::setColorAxis(int x, int y, int alignment, int length, int orientation) {
    colorAxis_->setAxisPos(x, y, alignment);
    colorAxis_->setLength(length);
    colorAxis_->setOrientation(orientation);
    return colorAxis_.get();
}

// Layout

// The number of y values, which alone would scale the x axis, need not be the number of columns.
double ContourLayerImpl::getReducedX(Reducer reducer) const {
    const std::size_t columns = data().xPositions().isEnumerated() ? numberedColumns() : 0;
    return columns > 0 ? reducer(0, static_cast<double>(columns - 1)) : LayerImpl::getReducedX(reducer);
}

std::size_t ContourLayerImpl::numberedColumns() const {
    if (data().count() == 0 || data()[0].stored().empty()) return 0;
    return z_.size() / data()[0].stored().size();
}

void ContourLayerImpl::layoutChart() {
    LayerImpl::layoutChart();
    interpolateData();
    rasterRange_ = rangeOf(raster_);
    const Interval scale = rasterRange_.low > rasterRange_.high ? rasterRange_ : applyBounds();
    colorAxis_->layout(scale.low, scale.high);
    colorAxis_->syncLayout();
}

void ContourLayerImpl::interpolateData() {
    if (data().count() == 0 || data()[0].stored().empty() || z_.empty()) return;
    XPositions& xPositions = data().xPositions();
    std::vector<double> x(xPositions.values().begin(), xPositions.values().end());
    std::vector<double> y(data()[0].stored().begin(), data()[0].stored().end());
    convertToGrid(x, y, z_);
    if (!x.empty()) xPositions.setValues(x);
    data()[0].setValues(y);

    if (!resetRaster()) return;
    fillRaster(std::move(x), y);
    // Infinite data, and sums that overflow, leave holes.
    std::ranges::replace_if(
        raster_, [](double z) { return !std::isfinite(z); }, NoValue);
}

bool ContourLayerImpl::resetRaster() {
    const Size size{std::max(frame().xLength + 1, 0), std::max(frame().yLength + 1, 0)};
    const std::int64_t samples = std::int64_t{size.width} * size.height;
    const bool fits = samples <= kSampleAllowance + std::int64_t{canvas()->getWidth()} * canvas()->getHeight();
    raster_.assign(fits ? samples : 0, NoValue);
    rasterSize_ = size;
    return !raster_.empty();
}

void ContourLayerImpl::fillRaster(std::vector<double> x, std::span<const double> y) {
    if (x.empty()) {
        x.resize(numberedColumns());
        std::iota(x.begin(), x.end(), 0);
    }
    const std::vector<int> columns = rasterPositions(x, xMapping(), frame().xOrigin);
    const std::vector<int> rows = rasterPositions(y, yMapping(data()[0].getUseYAxis()), frame().yOrigin);
    const ValueRaster out{raster_, rasterSize_.width, kRasterScale};

    const FieldView field{x, y, z_};
    if (!field.isGrid() || !areGridPositions(x) || !areGridPositions(y) ||
        hasMissing(field.z.first(x.size() * y.size())))
        Triangulation(completePoints(field, columns, rows)).interpolate(out, smooth_);
    else
        GridInterpolator::interpolate(columns, rows, z_, out, smooth_);
}

Interval ContourLayerImpl::resolveBounds() const {
    Interval bounds{-kUnbounded, kUnbounded};
    if (minBound_ != NoValue) bounds.low = minBound_ == DataBound ? rangeOf(z_).low : std::min(minBound_, kUnbounded);
    if (maxBound_ != NoValue)
        bounds.high = maxBound_ == DataBound ? rangeOf(z_).high : std::max(maxBound_, -kUnbounded);
    if (bounds.low <= bounds.high) return bounds;
    const double winner = maxBound_ == DataBound ? bounds.low : bounds.high;
    return {winner, winner};
}

/// Keeps the raster within the bounds, and gives the range for the colour axis.
Interval ContourLayerImpl::applyBounds() {
    const Interval bounds = resolveBounds();
    if (bounds.low <= rasterRange_.low && rasterRange_.high <= bounds.high) return rasterRange_;
    const auto clamp = [&](double z) { return z == NoValue ? z : std::clamp(z, bounds.low, bounds.high); };
    std::ranges::transform(raster_, raster_.begin(), clamp);
    rasterRange_ = {clamp(rasterRange_.low), clamp(rasterRange_.high)};
    if (rasterRange_.low < rasterRange_.high) return rasterRange_;
    // Data clamped flat still want a scale. A bound that was not given is taken from the data, not from the end of
    // the number range.
    return {minBound_ == NoValue ? rasterRange_.low : bounds.low,
            maxBound_ == NoValue ? rasterRange_.high : bounds.high};
}

// Painting

void ContourLayerImpl::paint() {
    if (raster_.empty() || z_.empty()) return;
    paintColorMap();
    paintContours();
    // A chart is painted once, and the encoder can use the memory.
    raster_ = std::vector<double>();
}

// Strips spare a buffer of the plot area's size, but a vector document is to get the map as one image.
void ContourLayerImpl::paintColorMap() const {
    const auto [width, height] = rasterSize_;
    const int stripRows = DrawAreaImpl::of(*canvas()).recorder() ? height : kStripRows;
    std::vector<int> colors;
    for (int top = 0; top < height; top += stripRows) {
        const int rows = std::min(stripRows, height - top);
        const auto strip = std::span(raster_).subspan(std::size_t(top) * width, std::size_t(rows) * width);
        colors.assign(strip.size(), kTransparent);
        colorAxis_->getColors(kel::view(colors), kel::view(strip), width, frame().swapped);
        const Point corner = frame().toCanvas(Point{frame().xOrigin, frame().yOrigin + top});
        canvas()->merge(kel::view(colors), frame().swapped ? rows : width, corner.x, corner.y);
    }
}

/// The visible lines: those of the ticks, and over them those of the marks, which replace a tick's at the same level.
std::vector<Contour> ContourLayerImpl::listContours() const {
    std::vector<const Mark*> marks;
    while (const Mark* mark = colorAxis_->getMark(static_cast<int>(marks.size()))) marks.push_back(mark);
    double* ticks = nullptr;
    bool* isMinor = nullptr;
    const int tickCount = colorAxis_->getExactTickCoors(&ticks, &isMinor);
    // A value on a tick takes the colour of the band above it, except on the last tick. The line goes where the colour
    // changes.
    const auto plateauEdges = [&](bool exact, double level) {
        if (exact) return PlateauEdges::kAll;
        return tickCount > 0 && level == ticks[tickCount - 1] ? PlateauEdges::kTowardsHigher
                                                              : PlateauEdges::kTowardsLower;
    };

    std::vector<Contour> contours;
    for (int i = 0; i < tickCount; ++i) {
        const Pen pen = isMinor[i] ? minorPen_ : majorPen_;
        if (pen.isVisible() && std::ranges::find(marks, ticks[i], &Mark::getValue) == marks.end())
            contours.push_back({ticks[i], pen, plateauEdges(exactTicks_, ticks[i])});
    }
    for (const Mark* mark : marks) {
        const double level = mark->getValue();
        if (mark->hasVisibleLine() && rasterRange_.low <= level && level <= rasterRange_.high)
            contours.push_back({level, {mark->getLineColor(), mark->getLineWidth()}, plateauEdges(exactMarks_, level)});
    }
    return contours;
}

void ContourLayerImpl::paintContours() const {
    const std::vector<Contour> contours = listContours();
    if (contours.empty()) return;

    int edges[4];
    canvas()->getClipRect(edges);
    const Rect outer = Rect::ofEdges(edges);
    const Rect clip = frame().toCanvas(frame().area()).intersected(outer);
    if (clip.empty()) return;
    canvas()->setClipRect(clip.left, clip.top, clip.right, clip.bottom);

    const CurvePlacement placement{toPointF({frame().xOrigin, frame().yOrigin}), kContourTolerance, frame().swapped};
    ContourTracer tracer(raster_, rasterSize_.width);
    for (const auto& [level, pen, plateauEdges] : contours) {
        setMainColor(colorAxis_->getColor(level));
        tracer.traceContour(level, plateauEdges);
        tracer.render(*canvas(), pen.color, pen.width, placement);
    }
    canvas()->setClipRect(outer.left, outer.top, outer.right, outer.bottom);
}

}  // namespace
}  // namespace zovella

ContourLayer* ContourLayer::create() { return new zovella::ContourLayerImpl; }
