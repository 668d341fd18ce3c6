#pragma once

#include <array>
#include <vector>

#include "engine/threed/surfacegrid.h"

namespace zovella {

/// The two triangles of a cell, on either side of the diagonal from its first corner.
enum CellHalf : int { kNextRowHalf, kNextColumnHalf };

constexpr CellHalf otherHalf(CellHalf half) { return half == kNextRowHalf ? kNextColumnHalf : kNextRowHalf; }

/// The corners of a triangle, anticlockwise as seen from above.
constexpr std::array<GridIndex, 3> cornersOf(GridIndex cell, CellHalf half) {
    if (half == kNextRowHalf) return {cell, cell.moved(0, 1), cell.moved(1, 1)};
    return {cell, cell.moved(1, 1), cell.moved(1, 0)};
}

/// A surface in view space.
class SurfaceMesh {
public:
    SurfaceMesh(const SurfaceGrid& grid, const ThreeDEngine& engine, const Axis& zAxis);

    const SurfaceGrid& grid() const { return grid_; }
    const ThreeDEngine& engine() const { return engine_; }

    Point3D point(GridIndex node) const { return points_[grid_.indexOf(node)]; }
    PointF onCanvas(GridIndex node) const { return engine_.toDisplay(point(node)); }

    /// Whether the viewer sees the underside of a triangle.
    bool showsBack(GridIndex cell, CellHalf half) const { return areaVector(cell, half).z < 0; }
    Point3D triangleNormal(GridIndex cell, CellHalf half) const { return normalized(areaVector(cell, half)); }
    Point3D cellNormal(GridIndex cell) const;
    /// The normal at a node, from its four neighbours.
    Point3D nodeNormal(GridIndex node) const;

private:
    Point3D areaVector(GridIndex cell, CellHalf half) const {
        const auto [a, b, c] = cornersOf(cell, half);
        return cross(point(b) - point(a), point(c) - point(b));
    }

    const SurfaceGrid& grid_;
    const ThreeDEngine& engine_;
    std::vector<Point3D> points_;
};

/// Where the viewer of a surface stands, as x and z in the space of the box.
struct Viewpoint {
    PointF position;  ///< Of the eye over the floor, or the way towards it when the eye is infinitely far off.
    bool atInfinity = false;
};

/// The order that paints a surface from far to near. No part of a surface lies above another, so only horizontal
/// distances matter.
class PaintOrder {
public:
    PaintOrder(const SurfaceGrid& grid, const PlotBox& box);

    /// The cells that have all their corners.
    std::vector<GridIndex> cells() const;
    CellHalf fartherHalf(GridIndex cell) const;

private:
    PointF onFloor(GridIndex node) const;
    double squaredDistance(PointF from, GridIndex node) const;

    const SurfaceGrid& grid_;
    Viewpoint viewpoint_;
    PointF eyeInBox_;  // The point of the floor nearest to the viewer.
};

}  // namespace zovella
