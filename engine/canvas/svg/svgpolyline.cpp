#include "engine/canvas/svg/svgpolyline.h"

#include <algorithm>
#include <cmath>

namespace zovella {

double widthOfOverlaps(std::size_t count, double along) {
    constexpr double kSoftUpTo = 6, kSolidFrom = 22;
    const double perPixel = static_cast<double>(count) / std::max(along, 1.0);
    return std::clamp((perPixel - kSoftUpTo) / (kSolidFrom - kSoftUpTo), 0.0, 1.0);
}

namespace {

/// How far a segment from `end` to `to` runs back over the one from `lastFrom` to `end`, in pixels: none where it turns
/// anywhere else, or back by less than a pixel, which the stroke's square ends and joins already cover.
double lengthRunBack(PointF lastFrom, PointF end, PointF to) {
    const PointF last = end - lastFrom, next = to - end;
    if (dot(last, next) >= 0) return 0;
    const double shorter = std::min(dot(last, last), dot(next, next));
    if (shorter < 1) return 0;
    // The two passes lie on one another while the shorter keeps this near the longer's line.
    constexpr double kApart = 0.25;
    const double across = cross(last, next);
    if (across * across > kApart * kApart * std::max(dot(last, last), dot(next, next))) return 0;
    return std::sqrt(shorter);
}

}  // namespace

std::optional<PassesBack::Stroke> PassesBack::note(PointF lastFrom, PointF start, PointF end, int width, bool soft,
                                                   bool opaque) {
    const double back = strokes_ < kMostStrokes ? lengthRunBack(lastFrom, start, end) : 0;
    if (back == 0) return std::nullopt;
    const bool again =
        passes_ > 1 && ((over_[0] == start && over_[1] == end) || (over_[0] == end && over_[1] == start));
    replaces_ = again && opaque;
    passes_ = again ? passes_ + 1 : 2;
    over_ = {start, end};
    // The raster paints each pass over the ones before. Its cross-sections run across the axis that the walk follows,
    // and an even width's extra pixel lies on the left of each, so passes both ways cover width + 1 pixels there:
    // across a slanted line, no more than its stroke may already show. The soft edges of n passes on one another are
    // wider by (n - 1) / (n + 1). An opaque pass no wider than the line adds nothing; a translucent one darkens it.
    double stroke = width;
    if (width % 2 == 0)
        stroke = std::max(stroke, (width + 1) / dashScaleOf(start, end));
    else if (soft)
        stroke += (passes_ - 1.0) / (passes_ + 1.0);
    if (opaque && stroke <= width) return std::nullopt;
    ++strokes_;
    const double along = length(end - start);
    return Stroke{back < along ? start + (end - start) * (back / along) : end, stroke};
}

double lengthOf(std::span<const PointF> points) {
    double along = 0;
    for (std::size_t i = 1; i < points.size(); ++i) along += length(points[i] - points[i - 1]);
    return along;
}

double dashScaleOf(PointF from, PointF to) {
    const PointF extent = to - from;
    const double steps = maxNorm(extent);
    return steps > 0 && std::isfinite(steps) ? std::hypot(extent.x, extent.y) / steps : 1;
}

}  // namespace zovella
