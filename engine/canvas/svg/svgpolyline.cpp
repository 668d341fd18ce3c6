#include "engine/canvas/svg/svgpolyline.h"

#include <algorithm>
#include <cmath>

namespace zovella {

double widthOfOverlaps(std::size_t count, double along) {
    constexpr double kSoftUpTo = 6, kSolidFrom = 22;
    const double perPixel = static_cast<double>(count) / std::max(along, 1.0);
    return std::clamp((perPixel - kSoftUpTo) / (kSolidFrom - kSoftUpTo), 0.0, 1.0);
}

double lengthRunBack(PointF lastFrom, PointF end, PointF to) {
    const PointF last = end - lastFrom, next = to - end;
    if (dot(last, next) >= 0) return 0;
    // The two passes lie on one another while the shorter keeps this near the longer's line.
    constexpr double kApart = 0.25;
    const double lastLength = length(last), nextLength = length(next);
    if (std::abs(cross(last, next)) > kApart * std::max(lastLength, nextLength)) return 0;
    return std::min(lastLength, nextLength);
}

double lengthOf(std::span<const PointF> points) {
    double along = 0;
    for (std::size_t i = 1; i < points.size(); ++i) along += length(points[i] - points[i - 1]);
    return along;
}

double dashScaleOf(PointF from, PointF to) {
    const PointF extent = to - from;
    const double steps = std::max(std::abs(extent.x), std::abs(extent.y));
    return steps > 0 && std::isfinite(steps) ? std::hypot(extent.x, extent.y) / steps : 1;
}

}  // namespace zovella
