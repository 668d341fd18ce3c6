#pragma once

#include <span>
#include <vector>

#include "engine/kel/angle.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// How the values of an angular axis lie on the circle. Angles are degrees clockwise from the top.
struct AngularScale {
    double minValue = 0;    ///< At `startAngle`.
    double maxValue = 360;  ///< One turn later.
    double startAngle = 0;
    bool reverse = false;  ///< That turn is counter-clockwise.

    double angleOf(double v) const {
        const double turn = (v - minValue) / (maxValue - minValue) * 360;
        return kel::normalizeDegrees(reverse ? startAngle - turn : startAngle + turn);
    }
    /// `kel::toRadians(angleOf(v))` for each of `values`, into `out`, which is as long: the same bits, each step in a
    /// loop of its own over all of them.
    void toRadians(std::span<const double> values, std::span<double> out) const;
    double valueAt(double angle) const {
        const double turn = kel::normalizeDegrees(reverse ? startAngle - angle : angle - startAngle);
        return turn / 360 * (maxValue - minValue) + minValue;
    }
    /// Whether growing values run counter-clockwise.
    bool isReversed() const { return (minValue > maxValue) != reverse; }
};

/// The way from one value up to another along a polygon grid of radius 1, relative to its centre. `spokes` are the
/// values of the corners: ascending, and at least one.
std::vector<PointF> walkPolygonGrid(const AngularScale& scale, std::span<const double> spokes, double startValue,
                                    double endValue);

}  // namespace zovella
