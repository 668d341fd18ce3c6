#pragma once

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

private:
    Point center_;
    AxisMapping radial_;
    AngularScale angular_;
};

}  // namespace zovella
