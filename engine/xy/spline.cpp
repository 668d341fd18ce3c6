/*
 * Feeds whole lists of points through the streaming spline classes, and cuts stretches out of
 * finished polylines. `SplineStream` holds its newest piece back, so the sink has the full curve
 * only after `finish`. The knots collected on the way are corner indices of the kind that
 * `stretchAround` takes.
 */
#include "engine/xy/spline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zovella {

namespace {

/// Collects a curve, and where each control point lies on it.
struct CurveSink {
    void addPoint(PointF point, int) { curve.points.push_back({point}); }
    void addGap() { curve.points.back().gap = true; }
    // Comes while the stream still holds that piece back, so `piece` is the index its point will
    // get in `curve.points`.
    void addKnot(std::size_t piece) { curve.knots.push_back(static_cast<int>(piece)); }

    FlatSpline curve;
};

/// The fractional index that lies half way, by length, from the corner `first` to the corner `last`.
double halfWay(std::span<const PointF> points, int first, int last) {
    if (last - first <= 1) return (first + last) * 0.5;
    const auto lengthAfter = [&](int i) { return length(points[i + 1] - points[i]); };

    double total = 0;
    for (int i = first; i < last; ++i) total += lengthAfter(i);
    if (total == 0 || !std::isfinite(total)) return first;

    // With pieces of length 1 and 3 from corner 0, half is 2; the first piece leaves 1, and the
    // result is 1 + 1/3.
    double rest = total / 2;
    for (int i = first; i < last; ++i) {
        const double piece = lengthAfter(i);
        if (piece > 0 && rest <= piece) return i + rest / piece;
        rest -= piece;
    }
    return last;
}

PointF pointAt(std::span<const PointF> points, double index) {
    const double whole = std::floor(index);
    const PointF from = points[static_cast<std::size_t>(whole)];
    // A whole index returns early, since the last corner has no next one to read.
    return index == whole ? from : from + (points[static_cast<std::size_t>(whole) + 1] - from) * (index - whole);
}

}  // namespace

FlatSpline flattenSpline(std::span<const XYPoint> controls, const SplineShape& shape) {
    CurveSink sink;
    sink.curve.points.reserve(controls.size());
    SplineStream stream(sink, shape);
    for (const XYPoint& control : controls) {
        stream.addPoint(control, 0);
        if (control.gap) stream.addGap();
    }
    stream.finish();
    return std::move(sink.curve);
}

Monotonicity monotonicityOf(std::span<const XYPoint> points) {
    MonotonicityTracker tracker;
    for (const XYPoint& p : points) tracker.addPoint(p, 0);
    return tracker.result();
}

std::vector<PointF> stretchAround(std::span<const PointF> points, int before, int centre, int after) {
    const double start = halfWay(points, before, centre), end = halfWay(points, centre, after);
    std::vector<PointF> stretch{pointAt(points, start)};
    // From 1.5 to 3.5 this adds corners 2 and 3 between the cut ends.
    for (auto i = static_cast<int>(std::ceil(start)); i <= end; ++i) stretch.push_back(points[i]);
    stretch.push_back(pointAt(points, end));
    return stretch;
}

}  // namespace zovella
