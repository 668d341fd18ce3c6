#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "engine/axis/angularscale.h"
#include "engine/axis/axismapping.h"
#include "engine/axis/polaraxes.h"

namespace zovella {

/// Where points lie, as `PolarChartImpl::positionAt` gives them, with both scales taken once for a whole series.
class PolarPlacement {
public:
    PolarPlacement(Point center, AxisMapping radial, AngularScale angular)
        : center_(center), radial_(std::move(radial)), angular_(angular) {}

    PointF at(double r, double a) const { return polarPoint(center_, radial_.exactCoor(r), angular_.angleOf(a)); }
    /// How far clockwise from the top an angular value lies along a circle of `radius` pixels, in pixels.
    double alongCircle(double a, double radius) const { return kel::toRadians(angular_.angleOf(a)) * radius; }

    /// `at` for each of the points of `radii` and `angles`, which are as many as `out`. The arithmetic of all of them
    /// is done before any sine, a step at a time over the whole block.
    void place(std::span<const double> radii, std::span<const double> angles, std::span<PointF> out) const {
        std::array<double, kMostAtOnce> pixels, radians;
        const std::size_t count = std::min(out.size(), kMostAtOnce);
        std::copy_n(radii.begin(), count, pixels.begin());
        radial_.toExactCoors(std::span(pixels).first(count));
        angular_.toRadians(angles.first(count), std::span(radians).first(count));
        const PointF center = toPointF(center_);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = center + PointF{std::sin(radians[i]), -std::cos(radians[i])} * pixels[i];
    }

    /// The most points that `place` places at once.
    static constexpr std::size_t kMostAtOnce = 256;

private:
    Point center_;
    AxisMapping radial_;
    AngularScale angular_;
};

}  // namespace zovella
