#pragma once

#include <span>
#include <vector>

#include "engine/threed/curvetracer.h"

namespace zovella {

/// Where a region that lies exactly at the level is outlined.
enum class PlateauEdges { kTowardsHigher, kAll, kTowardsLower };

/// Finds the iso-lines of a regular grid by marching squares. Their coordinates are (column, row).
class ContourTracer : public CurveTracer {
public:
    /// Borrows rows of `width` samples, which must not change. Cells with a corner of `NoValue` hold no lines.
    ContourTracer(std::span<const double> grid, int width);

    /// Replaces the curves with those of one level.
    void traceContour(double level, PlateauEdges plateauEdges);

private:
    /// A square of cells, and the range of its samples.
    struct Block {
        Rect cells;
        Interval range;
    };
    struct Cell;

    double at(int column, int row) const { return grid_[static_cast<std::size_t>(row) * width_ + column]; }
    Interval rangeOf(Rect cells) const;

    void traceCell(const Cell& cell);
    void traceCrossing(const Cell& cell);
    void traceThroughCorner(const Cell& cell);
    void traceAcrossLevelCorners(const Cell& cell);
    void traceLevelEdges(const Cell& cell, bool outlinedFromInside);
    void traceBorderEdges(const Cell& cell);
    bool needDrawEdge(double a, double b) const;

    std::span<const double> grid_;
    int width_, height_;
    std::vector<Block> blocks_;
    double level_ = 0;
    PlateauEdges plateauEdges_ = PlateauEdges::kAll;
};

}  // namespace zovella
