#pragma once

#include <array>

#include "engine/threed/threedengine.h"

class Axis;
class ColorAxis;

// The box that holds the data of a 3D chart. In its space, x runs along the x axis and y up the z axis, while z runs
// against the y axis: the origin is where the x and z axes start and the y axis ends.

namespace zovella {

struct PlotRegion {
    Point center;
    int xWidth = 0, yDepth = 0, zHeight = 0;
};

struct ViewSettings {
    double elevation = 30, rotation = 45, twist = 0;  ///< degrees
    double perspective = 12;                          ///< percent
};

struct ThreeDAxes {
    Axis &x, &y, &z;
    ColorAxis& color;
};

/// Corners are numbered by three bits, one for each direction in which they lie away from the origin. Flipping a bit
/// leads along an edge to a neighbour.
enum CornerBit : int { kUpright = 1, kDeep = 2, kWide = 4 };

/// The plot region as the viewer sees it.
class PlotBox {
public:
    PlotBox(const PlotRegion& region, const ViewSettings& view);

    const PlotRegion& region() const { return region_; }
    const ThreeDEngine& engine() const { return engine_; }
    double elevation() const { return elevation_; }

    /// The corner that is reached from the farthest one, where the three walls meet, along the given edges.
    Point3D corner(int edges = 0) const { return cornerAt(farCorner_ ^ edges); }
    Point3D cornerInView(int edges = 0) const { return engine_.transformPoint(corner(edges)); }
    PointF toCanvas(Point3D p) const { return engine_.toDisplay(engine_.transformPoint(p)); }

    /// Lays the x and y axes along the open edges of the floor.
    void placeFloorAxes(Axis& x, Axis& y) const;
    /// Lays the z axis along an open edge of one of the upright walls. True when that is the zx wall.
    bool placeZAxis(Axis& z, int position) const;

private:
    Point3D cornerAt(int index) const;
    bool farCornerHas(CornerBit bit) const { return (farCorner_ & bit) != 0; }

    PlotRegion region_;
    double elevation_;
    ThreeDEngine engine_;
    int farCorner_ = 0;
};

/// The values that count as lying within the scale of an axis that has been laid out, with a margin for rounding.
class ScaleBounds {
public:
    explicit ScaleBounds(const Axis& axis);

    bool contains(double v) const { return v != NoValue && v >= widened_.low && v <= widened_.high; }
    double clamp(double v) const { return std::min(std::max(v, scale_.low), scale_.high); }

private:
    Interval scale_, widened_;
};

}  // namespace zovella
