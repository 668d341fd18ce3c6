#include "engine/threed/surfacemesh.h"

#include <zovella/axis.h>

#include <algorithm>

#include "engine/axis/axismapping.h"

namespace zovella {
namespace {

/// The spot on the floor under the viewer.
PointF eyeOnFloor(const PlotBox& box) {
    const ThreeDEngine& engine = box.engine();
    const bool hasDistance = engine.getPerspective() != 0 && !engine.isParallel();
    const double distance = hasDistance ? engine.getPerspective() : 100.0 * box.region().yDepth;
    const Point3D up = engine.transformVector({0, 1, 0});
    const Point3D eye = engine.getTransform().inverse() * ((Point3D{0, 0, 1} - up * up.z) * distance);
    return {eye.x + box.region().xWidth * 0.5, eye.z + box.region().yDepth * 0.5};
}

double clampToLength(double v, double length) { return std::clamp(v, std::min(0.0, length), std::max(0.0, length)); }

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
    : grid_(grid),
      eye_(eyeOnFloor(box)),
      eyeInBox_{clampToLength(eye_.x, box.region().xWidth), clampToLength(eye_.y, box.region().yDepth)} {}

double PaintOrder::squaredDistance(PointF from, GridIndex node) const {
    const PointF offset = from - PointF{grid_.columns[node.column], grid_.rows[node.row]};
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
    return squaredDistance(eye_, cell.moved(0, 1)) < squaredDistance(eye_, cell.moved(1, 0)) ? kNextColumnHalf
                                                                                             : kNextRowHalf;
}

}  // namespace zovella
