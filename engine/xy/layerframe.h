#pragma once

#include <span>

#include "engine/axis/axismapping.h"
#include "engine/canvas/raster/coordinates.h"
#include "engine/kel/geometry.h"

// Layers work in "layer terms": x is the pixel position along the x axis and y that along the y axis. On a chart with
// swapped axes these are the canvas's y and x.

namespace zovella {

// A layer's pixel positions lie within `kMaxCoordinate` of 0, so that two of them can be added or subtracted in an
// `int`; `roundCoordinate` gives the nearest one.

/// The position with the fraction dropped.
constexpr int truncateCoor(double exact) { return static_cast<int>(limitCoordinate(exact)); }

/// Where the pixels of an axis lie on the canvas.
struct AxisPlacement {
    double origin = 0;
    bool backwards = false;  ///< The axis runs up the canvas.
    double shift = 0;

    double place(double axisCoor) const { return (backwards ? origin - axisCoor : origin + axisCoor) + shift; }
};

/// A snapshot of how a layer maps the values of one axis to pixels. It gives the same bits as the layer's own
/// operations, and inlines into a loop over a data set.
struct CoorMapping {
    AxisMapping axis;
    AxisPlacement placement;

    double exactCoor(double value) const { return placement.place(axis.exactCoor(value)); }
    int coor(double value) const { return roundCoordinate(exactCoor(value)); }
    /// Turns each of `values` into its `exactCoor`, in place, as `AxisMapping::toExactCoors` does.
    void toExactCoors(std::span<double> values) const {
        axis.toExactCoors(values);
        if (placement.backwards)
            for (double& v : values) v = placement.origin - v;
        else
            for (double& v : values) v = placement.origin + v;
        for (double& v : values) v += placement.shift;
    }
};

/// A layer's rectangle and 3D depth, in layer terms. The far edges are at origin + length.
struct LayerFrame {
    static constexpr int kAutoDepth = -1;

    int xOrigin = 0, yOrigin = 0;
    int xLength = 384, yLength = 252;
    int xDepth = 0, yDepth = 0;
    int xGap = 0, yGap = 0;  ///< To the next layer.
    bool swapped = false;

    /// Takes a rectangle of the canvas, and settles automatic depths.
    void place(Point topLeft, Size size, bool swapXY);
    /// Takes horizontal and vertical measures.
    void setDepth(Point depth, Point gap);

    int xEnd() const { return xOrigin + xLength; }
    int yEnd() const { return yOrigin + yLength; }
    /// The `xLength` by `yLength` pixels from the origin.
    Rect area() const { return Rect::at({xOrigin, yOrigin}, {xLength, yLength}); }
    bool is3D() const { return xDepth != 0 || yDepth != 0; }
    Point depth() const { return {xDepth, yDepth}; }
    /// The depth that each of `count` data sets gets when they stand one behind the other.
    Point depthSlice(int count) const { return count > 0 ? Point{xDepth / count, yDepth / count} : Point{}; }
    /// What to add to a position in layer terms to move it `depth` into the picture: to the right and up.
    Point recede(Point depth) const { return swapped ? Point{-depth.x, depth.y} : Point{depth.x, -depth.y}; }
    /// A y position kept between the edges. NaN goes to the origin.
    double clampY(double y) const { return y > yEnd() ? yEnd() : y > yOrigin ? y : yOrigin; }

    /// From layer terms to the canvas, and equally back.
    Point toCanvas(Point p) const { return swapped ? Point{p.y, p.x} : p; }
    PointF toCanvas(PointF p) const { return swapped ? PointF{p.y, p.x} : p; }
    Rect toCanvas(Rect r) const { return swapped ? Rect{r.top, r.left, r.bottom, r.right} : r; }

    AxisPlacement xPlacement(double shift) const { return {double(swapped ? xEnd() : xOrigin), swapped, shift}; }
    AxisPlacement yPlacement() const { return {double(swapped ? yOrigin : yEnd()), !swapped, 0}; }
};

}  // namespace zovella
