/*
 * Draws contours, grid lines and marks on a surface, leaving out the stretches that other parts of
 * the surface hide. While the surface is painted, `notePainted` records each triangle in one of
 * two maps, by the side it shows. `draw` comes afterwards: it cuts every line into one straight
 * segment per triangle, and `visiblePieces` tests each segment against the map of the opposite
 * side. Guide lines go straight to the canvas, while contour segments are first gathered by a
 * tracer, one for each level.
 */
#include "engine/threed/surfacelines.h"

#include <zovella/coloraxis.h>
#include <zovella/drawarea.h>

#include <algorithm>
#include <optional>

#include "engine/canvas/maincolor.h"
#include "engine/threed/curvetracer.h"

namespace zovella {
namespace {

/// Pieces of contours on the underside are traced this far to the right, which keeps them in curves of their own.
constexpr int kBackSideShift = 5000000;
// Lies between shifted and unshifted positions, so that the two can be told apart: an x of 400
// stays below it, and becomes 5000400 on the underside.
constexpr int kBackSideThreshold = 3000000;

// Blocks let a contour skip many cells after one comparison with their range of values.
constexpr int kCellsPerBlock = 16;
/// The height of a node that lies on the level and is to count as below it.
constexpr double kJustBelow = -1e-100;

/// Where a coordinate lies among the lines of a grid: the fraction `t` of the way from line `index` to the next.
struct Bracket {
    int index;
    double t;
};

// Needs at least two lines. With lines at 0, 10 and 20, the coordinate 15 gives index 1 and t 0.5.
// The search leaves out the first and last line, so `high` has a line before it and is itself
// valid even for a coordinate at either end. The negated test also turns NaN away, and coinciding
// lines give 0 instead of a division by zero.
template <class Iterator>
std::optional<Bracket> bracketInAscending(Iterator first, Iterator last, double coordinate) {
    if (!(coordinate >= *first && coordinate <= *(last - 1))) return {};
    const Iterator high = std::lower_bound(first + 1, last - 1, coordinate), low = high - 1;
    return Bracket{static_cast<int>(low - first), *high == *low ? 0 : (coordinate - *low) / (*high - *low)};
}

std::optional<Bracket> bracketOf(const std::vector<double>& lines, double coordinate) {
    if (lines.front() <= lines.back()) return bracketInAscending(lines.begin(), lines.end(), coordinate);
    const auto mirrored = bracketInAscending(lines.rbegin(), lines.rend(), coordinate);
    if (!mirrored) return {};
    // Counts the index and the fraction from the other end. For lines at 20, 10 and 0, the
    // coordinate 18 is found mirrored at index 1 with t 0.8, which becomes index 0 with t 0.2.
    return Bracket{static_cast<int>(lines.size()) - 2 - mirrored->index, 1 - mirrored->t};
}

/// Whether one of the triangle's two sides that are cell edges lies on the level and on the rim of the surface.
bool runsAlongRim(const SurfaceGrid& grid, GridIndex cell, CellHalf half, const std::array<double, 3>& heights) {
    // Corner 1 is the one both cell edges of this half share; in the other half it is corner 2.
    // The third side is the cell's diagonal, which cannot lie on the rim.
    if (half == kNextRowHalf)
        return heights[1] == 0 && ((heights[0] == 0 && !grid.hasNode(cell.moved(-1, 0))) ||
                                   (heights[2] == 0 && !grid.hasNode(cell.moved(0, 2))));
    return heights[2] == 0 && ((heights[0] == 0 && !grid.hasNode(cell.moved(0, -1))) ||
                               (heights[1] == 0 && !grid.hasNode(cell.moved(2, 0))));
}

}  // namespace

bool SurfaceLines::areWanted(const SurfaceAxisGrid& colors, const ThreeDAxes& axes) {
    // Marks count on their own, since `draw` draws them even when all three grids are hidden.
    const auto hasMarks = [](Axis& axis) { return !markLinesOf(axis, true).empty(); };
    return colors.x.isVisible() || colors.y.isVisible() || colors.z.isVisible() || hasMarks(axes.x) ||
           hasMarks(axes.y) || hasMarks(axes.z);
}

// The ids have an entry for each node, not each cell, so that `indexOf` of a cell's first corner
// finds them directly.
SurfaceLines::SurfaceLines(DrawArea& canvas, const SurfaceMesh& mesh, const SurfaceLighting& lighting)
    : canvas_(canvas),
      mesh_(mesh),
      grid_(mesh.grid()),
      lighting_(lighting),
      frontMap_({canvas.getWidth(), canvas.getHeight()}),
      backMap_({canvas.getWidth(), canvas.getHeight()}),
      triangleIds_(grid_.nodeCount()) {}

void SurfaceLines::notePainted(GridIndex cell, CellHalf half) {
    // Ids rise with each call and so keep the order of painting. The same id later goes with the
    // triangle's lines into the visibility test.
    triangleIds_[grid_.indexOf(cell)][half] = ++lastId_;
    const auto [a, b, c] = cornersOf(cell, half);
    ZMap& map = mesh_.showsBack(cell, half) ? backMap_ : frontMap_;
    map.record({mesh_.onCanvas(a), mesh_.onCanvas(b), mesh_.onCanvas(c)}, lastId_);
}

void SurfaceLines::draw(const SurfaceAxisGrid& colors, const ThreeDAxes& axes) {
    // Has to precede the contours, which read the blocks. It appends to the list, so `draw` is
    // meant to run once for each object. What is drawn later lies on top, which puts the x and y
    // marks above everything else.
    findBlocks();
    if (colors.z.isVisible()) drawContours(gridLinesOf(axes.z, colors.z), axes.color);
    for (const GuideLine mark : markLinesOf(axes.z, true)) drawContour(mark, false);
    if (colors.x.isVisible()) drawGuides(gridLinesOf(axes.x, colors.x), axes.x, false);
    if (colors.y.isVisible()) drawGuides(gridLinesOf(axes.y, colors.y), axes.y, true);
    drawGuides(markLinesOf(axes.x, true), axes.x, false);
    drawGuides(markLinesOf(axes.y, true), axes.y, true);
}

const std::vector<ZMap::Piece>& SurfaceLines::visiblePieces(GridIndex cell, CellHalf half, Point3D from, Point3D to) {
    // Along a line of sight through an unbroken surface the two sides alternate, so whatever
    // covers a triangle includes one of the other side. Neighbours of the same side, which share
    // its edges, are not in this map and cannot hide the line. The result is a shared buffer, to
    // be used up before the next call.
    const ZMap& others = mesh_.showsBack(cell, half) ? frontMap_ : backMap_;
    others.findVisiblePieces(mesh_.engine().toDisplay(from), mesh_.engine().toDisplay(to),
                             triangleIds_[grid_.indexOf(cell)][half], pieces_);
    return pieces_;
}

void SurfaceLines::drawGuides(const std::vector<GuideLine>& guides, const Axis& axis, bool isYAxis) {
    for (const GuideLine guide : guides) {
        // A transparent line must not show in the colour of the underside.
        if (guide.color == kTransparent) continue;
        const double coor = axis.getExactCoor(guide.value);
        // Rows are in box coordinates, which run against the y axis: on an axis of length 200, the
        // coordinate 50 is looked up at 150.
        const auto bracket = isYAxis ? bracketOf(grid_.rows, axis.getLength() - coor) : bracketOf(grid_.columns, coor);
        if (!bracket) continue;
        const int backColor = lighting_.backLineColor(canvas_, guide.color);
        const int cellCount = (isYAxis ? grid_.columnCount() : grid_.rowCount()) - 1;
        for (int i = 0; i < cellCount; ++i) {
            const GridIndex cell = isYAxis ? GridIndex{i, bracket->index} : GridIndex{bracket->index, i};
            if (grid_.hasCell(cell)) drawAcrossCell(cell, isYAxis, bracket->t, guide, backColor);
        }
    }
}

// Crosses the cell in two segments that meet on its diagonal, where the surface may bend. Along a
// row with t 0.25, the line enters a quarter of the way to the next row, meets the diagonal a
// quarter of the way along, and leaves a quarter of the way up the far edge. The halves may show
// different sides, so each picks its own colour.
void SurfaceLines::drawAcrossCell(GridIndex cell, bool alongRow, double t, GuideLine guide, int backColor) {
    const auto drawOn = [&](CellHalf half, Point3D from, Point3D to) {
        const int color = mesh_.showsBack(cell, half) ? backColor : guide.color;
        for (const ZMap::Piece& piece : visiblePieces(cell, half, from, to))
            canvas_.lineTo(piece.from.x, piece.from.y, piece.to.x, piece.to.y, color, guide.width);
    };
    const Point3D first = mesh_.point(cell), opposite = mesh_.point(cell.moved(1, 1));
    const Point3D beside = mesh_.point(cell.moved(!alongRow, alongRow));
    const Point3D ahead = mesh_.point(cell.moved(alongRow, !alongRow));
    const Point3D onDiagonal = between(first, opposite, t);
    const CellHalf entered = alongRow ? kNextRowHalf : kNextColumnHalf;
    drawOn(entered, between(first, beside, t), onDiagonal);
    drawOn(otherHalf(entered), onDiagonal, between(ahead, opposite, t));
}

// Gathers runs of consecutive cells down each column. A hole or a full block ends a run: 40 cells
// with a hole at row 20 give blocks for rows 0 to 15, 16 to 19, 21 to 36 and 37 to 39.
// `drawContour` relies on there being no gaps when it steps from the first cell.
void SurfaceLines::findBlocks() {
    for (int column = 0; column + 1 < grid_.columnCount(); ++column) {
        bool inBlock = false;
        for (int row = 0; row + 1 < grid_.rowCount(); ++row) {
            const GridIndex cell{column, row};
            if (!grid_.hasCell(cell)) {
                inBlock = false;
                continue;
            }
            const auto [low, high] = std::minmax({grid_.value(cell), grid_.value(cell.moved(0, 1)),
                                                  grid_.value(cell.moved(1, 0)), grid_.value(cell.moved(1, 1))});
            if (!inBlock) blocks_.push_back({cell, 0, {low, high}});
            Block& block = blocks_.back();
            block.values = {std::min(block.values.low, low), std::max(block.values.high, high)};
            inBlock = ++block.count < kCellsPerBlock;
        }
    }
}

// The levels may run up or down, so the top one is the higher of the two ends.
void SurfaceLines::drawContours(const std::vector<GuideLine>& levels, const ColorAxis& colors) {
    for (const GuideLine level : levels) {
        setMainColor(canvas_, colors.getColor(level.value));
        if (level.color != kTransparent)
            drawContour(level, level.value == std::max(levels.front().value, levels.back().value));
    }
}

void SurfaceLines::drawContour(GuideLine level, bool isTopLevel) {
    CurveTracer tracer;
    for (const Block& block : blocks_) {
        // A level equal to either bound is kept, since nodes can lie exactly on it.
        if (level.value < block.values.low || level.value > block.values.high) continue;
        for (int i = 0; i < block.count; ++i)
            for (const CellHalf half : {kNextRowHalf, kNextColumnHalf})
                traceTriangle(tracer, block.first.moved(0, i), half, level.value, isTopLevel);
    }
    tracer.renderContour(canvas_, level.color, lighting_.backLineColor(canvas_, level.color), level.width,
                         kBackSideThreshold, kBackSideShift);
}

void SurfaceLines::traceTriangle(CurveTracer& tracer, GridIndex cell, CellHalf half, double level, bool isTopLevel) {
    const std::array<GridIndex, 3> corners = cornersOf(cell, half);
    std::array<double, 3> heights;
    std::ranges::transform(corners, heights.begin(), [&](GridIndex node) {
        const double height = grid_.value(node) - level;
        // At the top level, nodes exactly on the level count as below, so a plateau that just
        // reaches it gets no contour around it.
        return isTopLevel && height == 0 ? kJustBelow : height;
    });
    const bool above0 = heights[0] >= 0, above1 = heights[1] >= 0, above2 = heights[2] >= 0;
    if ((above0 == above1 && above1 == above2) || runsAlongRim(grid_, cell, half, heights)) return;

    // The contour cuts the two sides that meet at the corner lying alone on its side of the level.
    // Heights 6, -2 and -4 make that corner 0, with crossings 0.75 of the way to corner 1 and 0.6
    // of the way to corner 2. One height is negative and the other is not, so the divisor cannot
    // be zero.
    const int lone = above1 == above2 ? 0 : above0 == above2 ? 1 : 2;
    const auto crossingTowards = [&](int other) {
        return between(mesh_.point(corners[lone]), mesh_.point(corners[other]),
                       heights[lone] / (heights[lone] - heights[other]));
    };
    // Added only after the visibility test, which needs the true positions on the canvas.
    const PointF shift = toPointF({mesh_.showsBack(cell, half) ? kBackSideShift : 0, 0});
    for (const ZMap::Piece& piece :
         visiblePieces(cell, half, crossingTowards((lone + 1) % 3), crossingTowards((lone + 2) % 3)))
        tracer.addSegment(piece.from + shift, piece.to + shift);
}

}  // namespace zovella
