#pragma once

#include <vector>

#include "engine/threed/fielddata.h"
#include "engine/threed/plotbox.h"

namespace zovella {

/// The values of a surface, arranged as in a `FieldView`.
struct SurfaceData {
    std::vector<double> x, y, z;

    FieldView view() const { return {x, y, z}; }
    bool isGrid() const { return view().isGrid(); }
};

struct Interpolation {
    int xSamples = 0, ySamples = 0;  ///< Below 2, the data decide.
    bool smooth = true;
};

/// A node of a grid, or the cell that has this node as its first corner.
struct GridIndex {
    int column = 0, row = 0;

    constexpr GridIndex moved(int columns, int rows) const { return {column + columns, row + rows}; }
};

/// A surface on a rectangular grid in the space of the plot box. Its columns and rows both ascend or both descend, so
/// that all cells have the same side up.
struct SurfaceGrid {
    std::vector<double> columns, rows;  ///< The x of each column and the z of each row; none for an empty grid.
    std::vector<double> values;         ///< The data value of each node, row by row; `NoValue` in holes.

    int columnCount() const { return static_cast<int>(columns.size()); }
    int rowCount() const { return static_cast<int>(rows.size()); }
    std::size_t nodeCount() const { return columns.size() * rows.size(); }
    std::size_t indexOf(GridIndex node) const { return node.row * columns.size() + node.column; }

    double value(GridIndex node) const { return values[indexOf(node)]; }
    /// False in holes and outside the grid.
    bool hasNode(GridIndex node) const {
        return node.column >= 0 && node.column < columnCount() && node.row >= 0 && node.row < rowCount() &&
               value(node) != NoValue;
    }
    bool hasCell(GridIndex cell) const {
        return hasNode(cell) && hasNode(cell.moved(0, 1)) && hasNode(cell.moved(1, 0)) && hasNode(cell.moved(1, 1));
    }
};

/// Scales the axes to the data and brings the data onto a grid. Too few data give an empty grid.
SurfaceGrid layoutSurface(SurfaceData data, const Interpolation& interpolation, const PlotRegion& region,
                          const ThreeDAxes& axes);

}  // namespace zovella
