// The XY chart's conversions between values and pixels, and the zone colours that rest on them.

#include <zovella/drawarea.h>

#include <cmath>

#include "engine/canvas/brush/colorbrush.h"
#include "engine/kel/views.h"
#include "engine/xy/layerframe.h"
#include "engine/xy/xychartimpl.h"

namespace zovella {
namespace {

/// The pixel position of `NoValue`. It is a result, not an argument left out, so it stands apart from `kNotGiven`.
constexpr int kNoCoor = -0x7FFFFFFF;

/// An axis as it lies on the canvas, running up from the bottom of the plot area or to the right from its left edge.
class PlacedAxis {
public:
    PlacedAxis(const Axis& axis, const PlotFrame& frame, bool vertical)
        : axis_(axis), placement_{.origin = double(vertical ? frame.bottom() : frame.left), .backwards = vertical} {}

    double exactCoor(double value) const { return placement_.place(axis_.getExactCoor(value)); }
    int coor(double value) const { return value == NoValue ? kNoCoor : roundCoordinate(exactCoor(value)); }

    double value(int coor) const {
        const double first = axis_.getMinValue(), last = axis_.getMaxValue();
        const double firstCoor = exactCoor(first), lastCoor = exactCoor(last);
        if (firstCoor == lastCoor && coor != lastCoor) return NoValue;
        const double t = firstCoor == lastCoor ? 0.5 : (coor - firstCoor) / (lastCoor - firstCoor);
        const bool logarithmic = axis_.resolveScaleType() == kLogScale;
        // The x axis of a chart without data has no range to interpolate in.
        return kel::dataValue(logarithmic ? first * std::pow(last / first, t) : first + (last - first) * t);
    }

private:
    const Axis& axis_;
    AxisPlacement placement_;
};

PlacedAxis placedX(const PlotAreaImpl& plot) { return {*plot.axes().x(), plot.frame(), plot.axes().swapped()}; }

PlacedAxis placedY(const PlotAreaImpl& plot, const Axis* axis) {
    return {axis ? *axis : *plot.axes().y(), plot.frame(), !plot.axes().swapped()};
}

/// The line at a value of an axis, in the coordinates of a layer, or without one in those of the chart.
class XYSplitLine final : public SplitLine {
public:
    XYSplitLine(XYChart& chart, const Layer* layer, const Axis& axis, double threshold)
        : chart_(chart), layer_(layer), axis_(axis), threshold_(threshold) {}

    bool isVertical() override { return axis_.isVertical(); }
    bool isReversed() override { return axis_.isReversed() != isVertical(); }
    double getCoor() override { return layer_ ? coorIn(*layer_) : coorIn(chart_); }

private:
    template <class Mapper>
    double coorIn(const Mapper& mapper) const {
        const bool alongY = axis_.isVertical() == chart_.yAxis()->isVertical();
        return alongY ? mapper.getExactYCoor(threshold_, &axis_) : mapper.getExactXCoor(threshold_);
    }

    XYChart& chart_;
    const Layer* layer_;
    const Axis& axis_;
    double threshold_;
};

}  // namespace

int XYChartImpl::getXCoor(double value) const { return placedX(plot_).coor(value); }

int XYChartImpl::getYCoor(double value, const Axis* yAxis) const { return placedY(plot_, yAxis).coor(value); }

double XYChartImpl::getExactXCoor(double value) const { return placedX(plot_).exactCoor(value); }

double XYChartImpl::getExactYCoor(double value, const Axis* yAxis) const {
    return placedY(plot_, yAxis).exactCoor(value);
}

double XYChartImpl::getXValue(int xCoor) const { return placedX(plot_).value(xCoor); }

double XYChartImpl::getYValue(int yCoor, const Axis* yAxis) const { return placedY(plot_, yAxis).value(yCoor); }

double XYChartImpl::getNearestXValue(double xCoor) const {
    double nearest = NoValue, nearestDistance = 0;
    for (int i = 0; i < getLayerCount(); ++i) {
        const double value = plot_.layers().byAge(i)->getNearestXValue(xCoor);
        if (value == NoValue) continue;
        const double distance = std::fabs(getExactXCoor(value) - xCoor);
        if (nearest == NoValue || distance < nearestDistance) {
            nearest = value;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int XYChartImpl::xZoneColor(double threshold, int belowColor, int aboveColor) {
    return zoneColor(nullptr, xAxis(), threshold, belowColor, aboveColor);
}

int XYChartImpl::yZoneColor(double threshold, int belowColor, int aboveColor, const Axis* yAxis) {
    return zoneColor(nullptr, yAxis, threshold, belowColor, aboveColor);
}

int XYChartImpl::zoneColor(Layer* layer, const Axis* axis, double threshold, int belowColor, int aboveColor) {
    auto line = std::make_unique<XYSplitLine>(*this, layer, axis ? *axis : *yAxis(), threshold);
    return canvas()->zoneColor(line.release(), belowColor, aboveColor);
}

}  // namespace zovella
