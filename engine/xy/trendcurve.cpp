/*
 * Turns a regression fitted to pixels into shapes that can be drawn or clicked. `TrendLine` and
 * `ErrBand` give the row of the curve and of a band's edge at a column, both shifted to count from
 * the layer's corner. A straight fit is cut to the frame as a segment instead, and any curve can
 * be widened into a polygon by sampling it and stepping off along its normals. Rows grow downwards
 * throughout, so an upper edge has the smaller y.
 */
#include "engine/xy/trendcurve.h"

#include <zovella/constants.h>

#include <algorithm>
#include <cmath>

#include "engine/kel/reduceline.h"

namespace zovella {
namespace {

PointF unit(PointF v) { return v / length(v); }

/// One point per column, thinned to those that shape the curve. Their x counts from the area's left edge.
std::vector<PointF> sampleCurve(const kel::Regression& fit, Rect area, double tolerance) {
    std::vector<PointF> points(area.width());
    for (int i = 0; i < area.width(); ++i) {
        points[i].x = i;
        points[i].y = std::max<double>(area.top, std::min<double>(fit.getY(area.left + i), area.bottom));
    }
    kel::reduceLine(points, tolerance);
    return points;
}

// The end normals are vertical, which keeps the ends of the outline in the first and last columns.
// In between, x grows from point to point, so neither difference nor their sum has length 0.
PointF normalAt(const std::vector<PointF>& points, std::size_t i) {
    if (i == 0 || i + 1 == points.size()) return {0, 1};
    const PointF direction = unit(points[i] - points[i - 1]) + unit(points[i + 1] - points[i]);
    return unit({-direction.y, direction.x});
}

}  // namespace

double TrendLine::getY(double x) {
    const double y = fit_ ? fit_->getY(x + corner_.x) : NoValue;
    return y == NoValue ? NoValue : y - corner_.y;
}

double ErrBand::getY(double x) {
    const double column = corner_.x + std::trunc(x);
    const double y = fit_.getY(column);
    const double error = spread_.ofNewPoints ? fit_.getPointErr(column) : fit_.getLineErr(column);
    if (y == NoValue || error == NoValue) return NoValue;

    const double reach = spread_.quantile * error;
    double edge = side_ == kUpper ? y - reach : y + reach;
    if (spread_.asymptote) {
        // The error scales the distance from the asymptote. With the curve at 100, the asymptote
        // at 300 and a factor of 2, the upper edge is 300 - 400 = -100 and the lower one 300 - 100
        // = 200.
        const double distance = y - *spread_.asymptote, factor = std::exp(reach);
        edge = *spread_.asymptote + (side_ == kUpper ? factor * distance : distance / factor);
    }
    // A large reach can overflow the exponential; such an edge counts as missing.
    return std::isfinite(edge) ? edge - corner_.y : NoValue;
}

std::optional<TrendSegment> straightSegment(const kel::Regression& fit, const LayerFrame& frame) {
    const double slope = fit.getParam(1), intercept = fit.getParam(0);
    const int top = frame.yOrigin, bottom = frame.yEnd();
    if (intercept == NoValue) return std::nullopt;
    // An intercept without a slope stands for a vertical line, and the intercept is then its
    // column.
    if (slope == NoValue) {
        if (intercept < frame.xOrigin || intercept >= frame.xEnd()) return std::nullopt;
        return TrendSegment{{roundCoordinate(intercept), top}, {roundCoordinate(intercept), bottom}};
    }

    const auto atColumn = [&](int x) { return Point{x, roundCoordinate(x * slope + intercept)}; };
    const auto atRow = [&](int y) { return Point{roundCoordinate((y - intercept) / slope), y}; };
    const auto cut = [&](Point end) { return end.y < top ? atRow(top) : end.y > bottom ? atRow(bottom) : end; };
    const Point from = atColumn(frame.xOrigin), to = atColumn(frame.xEnd());
    // This must come before the cut: a level line outside the frame ends here, so `atRow` never
    // divides by a slope of 0.
    if ((from.y < top && to.y < top) || (from.y >= bottom && to.y >= bottom)) return std::nullopt;
    // With top 0, slope 2 and intercept -50, an end at (0, -50) moves along the line to (25, 0).
    return TrendSegment{cut(from), cut(to)};
}

std::vector<Point> curveOutline(const kel::Regression& fit, Rect area, int halfWidth) {
    if (area.width() < 1) return {};
    const std::vector<PointF> points = sampleCurve(fit, area, std::max(0.75 * halfWidth, 2.0));
    const auto corner = [&](PointF p) { return Point{kel::ceilToInt(p.x + area.left), kel::ceilToInt(p.y)}; };

    std::vector<Point> outline(2 * points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PointF offset = normalAt(points, i) * halfWidth;
        outline[i] = corner(points[i] + offset);
        // The second side is filled from the back so that the polygon runs out along one side and
        // home along the other. Three points take the places 0, 1, 2 and 5, 4, 3.
        outline[outline.size() - 1 - i] = corner(points[i] - offset);
    }
    return outline;
}

}  // namespace zovella
