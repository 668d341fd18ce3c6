#include "engine/canvas/raster/edgeshape.h"

#include <algorithm>
#include <cmath>

#include "engine/kel/angle.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// The offset at an angle. Ends at a multiple of 90 degrees must lie exactly on their axis, to fall in the right half.
PointF offsetAt(const Ellipse& ellipse, double degrees) {
    const auto withoutNoise = [](double v) { return std::abs(v) < 0.01 ? 0 : v; };
    const double radians = kel::toRadians(degrees);
    return {withoutNoise(ellipse.rx * std::sin(radians)), withoutNoise(ellipse.ry * std::cos(radians))};
}

}  // namespace

Ellipse makeEllipse(int cx, int cy, int rx, int ry) {
    return {limitPoint(cx, cy), std::clamp(rx, 0, kel::kMaxPixels), std::clamp(ry, 0, kel::kMaxPixels)};
}

Arc makeArc(const Ellipse& ellipse, double startAngle, double endAngle) {
    const double start = kel::normalizeDegrees(startAngle), end = kel::normalizeDegrees(endAngle);
    return {ellipse, start, end, offsetAt(ellipse, start), offsetAt(ellipse, end)};
}

}  // namespace zovella
