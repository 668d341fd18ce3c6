/*
 * Splits a sample grid once into blocks that remember their lowest and highest value, then visits,
 * for each requested level, just the blocks and cells whose values reach around it. A cell yields
 * segments according to how many corners lie above, below and exactly on the level, and the base
 * class joins them into curves. Each trace discards the curves of the one before, so a level must
 * be rendered before the next is traced.
 */
#include "engine/threed/contourtracer.h"

#include <zovella/constants.h>

#include <algorithm>
#include <cmath>

namespace zovella {
namespace {

constexpr int kBlockSize = 16;

}  // namespace

/// The square between four samples, measured against one level.
struct ContourTracer::Cell {
    int column, row;
    double topLeft, topRight, bottomLeft, bottomRight;
    double level;

    bool isComplete() const { return count(NoValue) == 0; }
    int count(double value) const {
        return (topLeft == value) + (topRight == value) + (bottomLeft == value) + (bottomRight == value);
    }
    int countAbove() const {
        return (topLeft > level) + (topRight > level) + (bottomLeft > level) + (bottomRight > level);
    }
    /// Whether two corners are both above the level, both below it or both on it.
    bool sameSide(double a, double b) const { return (a > level) == (b > level) && (a < level) == (b < level); }

    PointF point(double x, double y) const { return {column + x, row + y}; }

    // Where the level crosses each edge.
    PointF top() const { return {column + 1 - share(topLeft, topRight), row + 0.0}; }
    PointF bottom() const { return {column + 1 - share(bottomLeft, bottomRight), row + 1.0}; }
    PointF left() const { return {column + 0.0, row + 1 - share(topLeft, bottomLeft)}; }
    PointF right() const { return {column + 1.0, row + 1 - share(topRight, bottomRight)}; }
    // How near the crossing is to the first corner: 1 on it, 0 on the second. From 0 to 10 at
    // level 3 this is (3 - 10) / (0 - 10) = 0.7, so the crossing lies 0.3 along the edge. Equal
    // corners would divide by zero, so callers ask only for edges whose ends lie on different
    // sides.
    double share(double first, double second) const { return (level - second) / (first - second); }
};

ContourTracer::ContourTracer(std::span<const double> grid, int width)
    : grid_(grid), width_(width), height_(static_cast<int>(grid.size() / width)) {
    // Rectangles of cells include their last row and column, and n samples make n - 1 cells, hence
    // the 2. With 40 samples in a row the cells run from 0 to 38. A single row or column of
    // samples gets no blocks, and so no lines.
    const Rect allCells{0, 0, width_ - 2, height_ - 2};
    for (int top = 0; top <= allCells.bottom; top += kBlockSize) {
        for (int left = 0; left <= allCells.right; left += kBlockSize) {
            const Rect cells = Rect::at({left, top}, {kBlockSize, kBlockSize}).intersected(allCells);
            blocks_.push_back({cells, rangeOf(cells)});
        }
    }
}

Interval ContourTracer::rangeOf(Rect cells) const {
    Interval range{HUGE_VAL, -HUGE_VAL};
    for (int row = cells.top; row <= cells.bottom + 1; ++row)
        for (int column = cells.left; column <= cells.right + 1; ++column)
            if (const double z = at(column, row); z != NoValue)
                range = {std::min(range.low, z), std::max(range.high, z)};
    // A block without values keeps its low above its high, which no level fits, so tracing skips
    // it.
    return range;
}

void ContourTracer::traceContour(double level, PlateauEdges plateauEdges) {
    reset();
    level_ = level;
    plateauEdges_ = plateauEdges;
    for (const auto& [cells, range] : blocks_) {
        if (!(range.low <= level && level <= range.high)) continue;
        for (int r = cells.top; r <= cells.bottom; ++r) {
            for (int c = cells.left; c <= cells.right; ++c) {
                // A missing corner takes part in the range test below like any number; `traceCell`
                // turns such cells away.
                const double tl = at(c, r), tr = at(c + 1, r), bl = at(c, r + 1), br = at(c + 1, r + 1);
                if (std::min({tl, tr, bl, br}) <= level && level <= std::max({tl, tr, bl, br}))
                    traceCell({c, r, tl, tr, bl, br, level});
            }
        }
    }
}

void ContourTracer::traceCell(const Cell& cell) {
    if (!cell.isComplete()) return;
    const int onLevel = cell.count(level_), above = cell.countAbove(), below = 4 - onLevel - above;
    const bool crossed = above > 0 && below > 0;
    // One corner on the level matters only between higher and lower ones: 7, 7, 7 and 5 at level 5
    // would give a mere point.
    if (onLevel < 2) {
        if (crossed) onLevel == 0 ? traceCrossing(cell) : traceThroughCorner(cell);
        return;
    }
    // Whether this cell's own corners call for its edges on the level; if not, the cell across
    // each edge decides. With 5, 5 over 7, 7 at level 5, `kTowardsHigher` outlines the top edge
    // from here, while `kTowardsLower` leaves it to the neighbour.
    traceLevelEdges(cell, (above > 0 && plateauEdges_ != PlateauEdges::kTowardsLower) ||
                              (below > 0 && plateauEdges_ != PlateauEdges::kTowardsHigher));
    if (crossed) traceAcrossLevelCorners(cell);
    traceBorderEdges(cell);
}

// No corner is on the level here, so an even number of edges is crossed: two, or all four in a
// saddle. That is why the left edge needs no test of its own.
void ContourTracer::traceCrossing(const Cell& cell) {
    const bool top = !cell.sameSide(cell.topLeft, cell.topRight);
    const bool right = !cell.sameSide(cell.topRight, cell.bottomRight);
    const bool bottom = !cell.sameSide(cell.bottomLeft, cell.bottomRight);
    if (top && bottom) {
        addSegment(cell.bottom(), cell.top());
        if (right) addSegment(cell.left(), cell.right());  // A saddle gets a cross.
    } else if (top || bottom) {
        addSegment(right ? cell.right() : cell.left(), top ? cell.top() : cell.bottom());
    } else {
        addSegment(cell.left(), cell.right());
    }
}

void ContourTracer::traceThroughCorner(const Cell& cell) {
    if (cell.sameSide(cell.topLeft, cell.topRight) || cell.sameSide(cell.bottomLeft, cell.bottomRight))
        return addSegment(cell.left(), cell.right());
    if (cell.sameSide(cell.topLeft, cell.bottomLeft) || cell.sameSide(cell.topRight, cell.bottomRight))
        return addSegment(cell.bottom(), cell.top());
    // The line only touches the corner on the level, and cuts off the opposite one.
    const bool onLeft = cell.topLeft == level_ || cell.bottomLeft == level_;
    const bool onTop = cell.topLeft == level_ || cell.topRight == level_;
    // With 5, 7 over 7, 3 at level 5, the 3 is cut off by a line from (1, 0.5) to (0.5, 1).
    addSegment(onLeft ? cell.right() : cell.left(), onTop ? cell.bottom() : cell.top());
}

// Needs two corners on the level, one above and one below. The line ends in the middle of an edge
// that lies on the level, or joins the two corners when they are opposite. With 5, 5 over 3, 7 at
// level 5 it runs from (0.5, 1) to (0.5, 0).
void ContourTracer::traceAcrossLevelCorners(const Cell& cell) {
    if (cell.topLeft == level_) {
        if (cell.topRight == level_)
            addSegment(cell.bottom(), cell.point(0.5, 0));
        else if (cell.bottomLeft == level_)
            addSegment(cell.point(0, 0.5), cell.right());
        else
            addSegment(cell.point(0, 0), cell.point(1, 1));
    } else if (cell.topRight != level_) {
        addSegment(cell.point(0.5, 1), cell.top());
    } else if (cell.bottomRight == level_) {
        addSegment(cell.left(), cell.point(1, 0.5));
    } else {
        addSegment(cell.point(0, 1), cell.point(1, 0));
    }
}

// An edge on the level belongs to the cell below it or to its right, which also looks at the cell across it.
void ContourTracer::traceLevelEdges(const Cell& cell, bool outlinedFromInside) {
    if (cell.topLeft != level_) return;
    const int c = cell.column, r = cell.row;
    // The test for the first row has to precede the look at row `r - 1`, which would fall outside
    // the grid.
    if (cell.topRight == level_ && (outlinedFromInside || r == 0 || needDrawEdge(at(c, r - 1), at(c + 1, r - 1))))
        addSegment(cell.point(0, 0), cell.point(1, 0));
    if (cell.bottomLeft == level_ && (outlinedFromInside || c == 0 || needDrawEdge(at(c - 1, r), at(c - 1, r + 1))))
        addSegment(cell.point(0, 0), cell.point(0, 1));
}

// These edges have no cell to belong to.
void ContourTracer::traceBorderEdges(const Cell& cell) {
    const int c = cell.column, r = cell.row;
    if (r + 2 == height_ || at(c, r + 2) == NoValue || at(c + 1, r + 2) == NoValue)
        addSegment(cell.point(0, 1), cell.point(1, 1));
    if (c + 2 == width_ || at(c + 2, r) == NoValue || at(c + 2, r + 1) == NoValue)
        addSegment(cell.point(1, 0), cell.point(1, 1));
}

/// Whether a neighbouring cell whose far corners are `a` and `b` calls for the edge that it shares.
bool ContourTracer::needDrawEdge(double a, double b) const {
    if (a == NoValue || b == NoValue) return true;
    // A neighbour with both far corners on the level continues the plateau. This has to come
    // before the tests below, which 5 and 5 at level 5 would pass.
    if (a == level_ && b == level_) return false;
    if (plateauEdges_ == PlateauEdges::kAll) return true;
    return plateauEdges_ == PlateauEdges::kTowardsHigher ? std::min(a, b) >= level_ : std::max(a, b) <= level_;
}

}  // namespace zovella
