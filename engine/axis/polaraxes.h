#pragma once

#include <zovella/angularaxis.h>
#include <zovella/axis.h>
#include <zovella/owned.h>

#include <cmath>

#include "engine/axis/angularscale.h"
#include "engine/kel/angle.h"
#include "engine/kel/geometry.h"

// The two axes and the grid of a polar chart. Angles are degrees clockwise from the top.

namespace zovella {

/// The plot area of a polar chart. Its measures lie within `kel::limitPixels`.
struct PolarPlot {
    Point center;
    int radius = 0;
};

/// The step of one pixel towards `angle`.
inline PointF polarDirection(double angle) {
    const double radians = kel::toRadians(angle);
    return {std::sin(radians), -std::cos(radians)};
}

/// The point `radius` pixels from `center` towards `angle`.
inline PointF polarPoint(Point center, double radius, double angle) {
    return toPointF(center) + polarDirection(angle) * radius;
}

/// A value axis whose scale starts at 0, with boxed labels on its line. `chart` may be null.
Owned<Axis> createRadialAxis(BaseChart* chart, DrawArea* canvas, const Formatter* formatter);
/// The axis keeps referring to `plot` and `radialAxis`, so that it follows their changes. `chart` may be null.
Owned<AngularAxis> createAngularAxis(const BaseChart* chart, DrawArea* canvas, const Formatter* formatter,
                                     const PolarPlot& plot, const Axis& radialAxis);

/// The scale of an axis made by `createAngularAxis`, as it is now. A loop over many values can use it in place of
/// `AngularAxis::getExactCoor`, which gives the same angles.
AngularScale angularScaleOf(const AngularAxis& axis);

/// Whether rings through these spoke angles are circles rather than polygons.
constexpr bool isCircularGrid(DoubleArray angles) { return angles.len < 3; }
/// Draws one ring of a polar grid.
void drawRadialGrid(DrawArea* d, int cx, int cy, int radius, DoubleArray angles, int color, int width);
/// Fills the band between two rings.
void drawRadialZone(DrawArea* d, int cx, int cy, int radius1, int radius2, DoubleArray angles, int color);

}  // namespace zovella
