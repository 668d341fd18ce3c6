#include "engine/axis/angularscale.h"

#include <algorithm>
#include <cmath>

#include "engine/axis/polaraxes.h"

namespace zovella {
namespace {

/// The value within the range that has the same angle.
double wrapped(const AngularScale& scale, double v) {
    const auto [low, high] = std::minmax(scale.minValue, scale.maxValue);
    if (v >= low && v <= high) return v;
    const double rest = std::fmod(v - low, high - low);
    return low + (rest < 0 ? rest + (high - low) : rest);
}

/// The angle from one value to another in the direction of growing values.
double sweep(const AngularScale& scale, double from, double to) {
    const double clockwise = scale.angleOf(to) - scale.angleOf(from);
    return kel::normalizeDegrees(scale.isReversed() ? -clockwise : clockwise);
}

}  // namespace

void AngularScale::toRadians(std::span<const double> values, std::span<double> out) const {
    const double range = maxValue - minValue;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = (values[i] - minValue) / range * 360;
    if (reverse)
        for (double& each : out) each = startAngle - each;
    else
        for (double& each : out) each = startAngle + each;
    // Nearly every angle lies within the turn, where it is its own remainder.
    for (double& each : out)
        if (!(each > 0 && each < 360)) each = kel::normalizeDegrees(each);
    for (double& each : out) each = kel::toRadians(each);
}

std::vector<PointF> walkPolygonGrid(const AngularScale& scale, std::span<const double> spokes, double startValue,
                                    double endValue) {
    // Indices count on past the last spoke, so that a whole turn differs from none.
    const auto spoke = [spokes](std::size_t index) { return spokes[index % spokes.size()]; };
    const auto firstSpokeFrom = [spokes](double v) -> std::size_t {
        return std::ranges::lower_bound(spokes, v) - spokes.begin();
    };
    std::vector<PointF> points;
    const auto add = [&](double v, double radius) { points.push_back(polarDirection(scale.angleOf(v)) * radius); };
    const auto addOnEdge = [&](double v, std::size_t next) {
        const double edge = sweep(scale, spoke(next + spokes.size() - 1), spoke(next));
        // An edge that spans more than half a turn passes behind the centre, where the ray of `v` does not meet it.
        if (edge > 180) return;
        const double offMiddle = edge / 2 - sweep(scale, v, spoke(next));
        add(v, std::cos(kel::toRadians(edge / 2)) / std::cos(kel::toRadians(offMiddle)));
    };

    const double start = wrapped(scale, startValue), end = wrapped(scale, endValue);
    const std::size_t first = firstSpokeFrom(start);
    const bool crossesSeam = end < start || (end == start && endValue > startValue);
    const std::size_t last = firstSpokeFrom(end) + (crossesSeam ? spokes.size() : 0);
    if (spoke(first) != start) addOnEdge(start, first);
    for (std::size_t i = first; i < last; ++i) add(spoke(i), 1);
    if (spoke(last) == end)
        add(end, 1);
    else
        addOnEdge(end, last);
    return points;
}

}  // namespace zovella
