#include "engine/threed/surfacemesh.h"

#include <zovella/axis.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/axis/axismapping.h"

namespace zovella {
namespace {

/// Where the viewer stands, as x and z in the space of the box: a spot on the floor under the eye or, where the view
/// is parallel, the way towards an eye infinitely far off.
Viewpoint viewpointOf(const PlotBox& box) {
    const ThreeDEngine& engine = box.engine();
    const PlotRegion& region = box.region();
    const Point3D up = engine.transformVector({0, 1, 0});
    const Point3D level = Point3D{0, 0, 1} - up * up.z;  // The line of sight, without its vertical part.
    if (engine.isParallel()) {
        const Point3D way = engine.getTransform().inverse() * level;
        return {{way.x, way.z}, true};
    }
    const double distance = engine.getPerspective() != 0 ? engine.getPerspective() : 100.0 * region.yDepth;
    const Point3D eye = engine.getTransform().inverse() * (level * distance);
    return {{eye.x + region.xWidth * 0.5, eye.z + region.yDepth * 0.5}, false};
}

double clampToLength(double v, double length) { return std::clamp(v, std::min(0.0, length), std::max(0.0, length)); }

/// Where a spot that goes off infinitely far along `way` from the middle of the box leaves it.
double farEnd(double way, double length) {
    if (way == 0) return length * 0.5;
    return clampToLength(std::copysign(std::numeric_limits<double>::infinity(), way), length);
}

/// The point of the floor that the viewer is nearest to.
PointF nearestInBox(const Viewpoint& viewpoint, const PlotRegion& region) {
    const PointF at = viewpoint.position;
    if (viewpoint.atInfinity) return {farEnd(at.x, region.xWidth), farEnd(at.y, region.yDepth)};
    return {clampToLength(at.x, region.xWidth), clampToLength(at.y, region.yDepth)};
}

/// 0 or 1: the side of each cell that stands for it when its distance from `eye` is measured. The choice makes the cell
/// under the eye the nearest one.
int referenceSide(const std::vector<double>& coordinates, double eye) {
    std::size_t nearest = 0;
    while (nearest + 1 < coordinates.size() &&
           std::abs(coordinates[nearest + 1] - eye) <= std::abs(coordinates[nearest] - eye))
        ++nearest;
    return (eye < coordinates[nearest]) != (coordinates.back() < coordinates.front());
}

}  // namespace

SurfaceMesh::SurfaceMesh(const SurfaceGrid& grid, const ThreeDEngine& engine, const Axis& zAxis)
    : grid_(grid), engine_(engine) {
    const AxisMapping heights = zAxis.getMapping();
    points_.reserve(grid.nodeCount());
    for (const double row : grid.rows) {
        for (const double column : grid.columns) {
            const double z = grid.values[points_.size()];
            points_.push_back(z == NoValue ? Point3D{} : engine.transformPoint({column, heights.exactCoor(z), row}));
        }
    }
}

Point3D SurfaceMesh::cellNormal(GridIndex cell) const {
    return polygonNormal(
        std::array{point(cell), point(cell.moved(0, 1)), point(cell.moved(1, 1)), point(cell.moved(1, 0))});
}

Point3D SurfaceMesh::nodeNormal(GridIndex node) const {
    const auto neighbour = [&](int columns, int rows) {
        const GridIndex other = node.moved(columns, rows);
        return point(grid_.hasNode(other) ? other : node);
    };
    return normalized(cross(neighbour(-1, 0) - neighbour(1, 0), neighbour(0, 1) - neighbour(0, -1)));
}

PaintOrder::PaintOrder(const SurfaceGrid& grid, const PlotBox& box)
    : grid_(grid), viewpoint_(viewpointOf(box)), eyeInBox_(nearestInBox(viewpoint_, box.region())) {}

PointF PaintOrder::onFloor(GridIndex node) const { return {grid_.columns[node.column], grid_.rows[node.row]}; }

double PaintOrder::squaredDistance(PointF from, GridIndex node) const {
    const PointF offset = from - onFloor(node);
    return dot(offset, offset);
}

std::vector<GridIndex> PaintOrder::cells() const {
    struct Entry {
        std::int64_t distance;
        GridIndex cell;
    };
    const int columnSide = referenceSide(grid_.columns, eyeInBox_.x), rowSide = referenceSide(grid_.rows, eyeInBox_.y);
    std::vector<Entry> entries;
    entries.reserve(grid_.nodeCount());
    // Among equally distant cells, the later column goes first, and then the later row.
    for (int column = grid_.columnCount() - 2; column >= 0; --column) {
        for (int row = grid_.rowCount() - 2; row >= 0; --row) {
            const GridIndex cell{column, row};
            if (grid_.hasCell(cell))
                entries.push_back(
                    {kel::toInt64(squaredDistance(eyeInBox_, cell.moved(columnSide, rowSide)) + 0.5), cell});
        }
    }
    std::ranges::stable_sort(entries, std::greater(), &Entry::distance);

    std::vector<GridIndex> cells(entries.size());
    std::ranges::transform(entries, cells.begin(), &Entry::cell);
    return cells;
}

CellHalf PaintOrder::fartherHalf(GridIndex cell) const {
    const GridIndex nextRow = cell.moved(0, 1), nextColumn = cell.moved(1, 0);
    // Squared distances from an eye infinitely far off would round to the same number; their difference tends to a
    // multiple of how far each corner lies along the way to the eye.
    const bool nextRowIsNearer =
        viewpoint_.atInfinity
            ? dot(viewpoint_.position, onFloor(nextRow)) > dot(viewpoint_.position, onFloor(nextColumn))
            : squaredDistance(viewpoint_.position, nextRow) < squaredDistance(viewpoint_.position, nextColumn);
    return nextRowIsNearer ? kNextColumnHalf : kNextRowHalf;
}

}  // namespace zovella
