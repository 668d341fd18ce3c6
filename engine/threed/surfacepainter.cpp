#include "engine/threed/surfacepainter.h"

#include <zovella/drawarea.h>

#include <optional>
#include <span>

#include "engine/canvas/recordasimage.h"
#include "engine/threed/heightpainter.h"

namespace zovella {
namespace {

/// The fewest pixels that a surface's cells cover on average for it to be recorded as shapes. Smaller facets gain
/// nothing from being shapes, and a document of them weighs many times an image of the surface and takes viewers long
/// to open, or is refused.
constexpr double kLeastRecordedCellArea = 100;

/// Whether the cells cover fewer than `kLeastRecordedCellArea` pixels on average.
bool isDense(const SurfaceMesh& mesh, std::span<const GridIndex> cells) {
    double area = 0;
    for (const GridIndex cell : cells) {
        const PointF a = mesh.onCanvas(cell), b = mesh.onCanvas(cell.moved(1, 0)), c = mesh.onCanvas(cell.moved(1, 1)),
                     d = mesh.onCanvas(cell.moved(0, 1));
        area += std::abs(cross(c - a, d - b)) / 2;
    }
    return overfills(static_cast<double>(cells.size()), kLeastRecordedCellArea, area);
}

/// The cell edges of one direction. An edge is drawn with the second of its two cells, so that it lies over both, and
/// under all that is nearer.
class DataGridLines {
public:
    /// Each edge leads from a node to the one a `step` on.
    DataGridLines(DrawArea& canvas, const SurfaceMesh& mesh, GridIndex step, int color)
        : canvas_(canvas), mesh_(mesh), step_(step), color_(canvas.getARGBColor(color)) {
        if (color_ == kTransparent) return;
        const SurfaceGrid& grid = mesh.grid();
        visited_.resize(grid.nodeCount());
        for (int strip = 0; strip < (step.row ? grid.rowCount() : grid.columnCount()); ++strip) {
            visitOutermost(step.row ? GridIndex{0, strip} : GridIndex{strip, 0}, 1);
            visitOutermost(step.row ? GridIndex{grid.columnCount() - 1, strip} : GridIndex{strip, grid.rowCount() - 1},
                           -1);
        }
    }

    /// Reports that a cell beside this edge has been painted.
    void visit(GridIndex from, GridIndex to) {
        if (visited_.empty()) return;
        auto visited = visited_[std::min(mesh_.grid().indexOf(from), mesh_.grid().indexOf(to))];
        if (visited) {
            const PointF a = mesh_.onCanvas(from), b = mesh_.onCanvas(to);
            canvas_.line(a.x, a.y, b.x, b.y, color_, 1);
        }
        visited = true;
    }

private:
    /// The first edge that is met across a strip of cells has only one cell to wait for.
    void visitOutermost(GridIndex node, int direction) {
        const SurfaceGrid& grid = mesh_.grid();
        for (int left = step_.row ? grid.columnCount() : grid.rowCount(); left > 0; --left) {
            if (grid.hasNode(node) && grid.hasNode(node.moved(step_.column, step_.row))) {
                visited_[grid.indexOf(node)] = true;
                return;
            }
            node = node.moved(step_.row * direction, step_.column * direction);
        }
    }

    DrawArea& canvas_;
    const SurfaceMesh& mesh_;
    GridIndex step_;
    int color_;
    std::vector<bool> visited_;  // By the edge's first node; empty when no lines are drawn.
};

class CellPainter {
public:
    CellPainter(DrawArea& canvas, const SurfaceMesh& mesh, const SurfaceStyle& style, const ColorAxis& colors)
        : mesh_(mesh), grid_(mesh.grid()), style_(style), painter_(canvas, colors) {}

    /// Leaves the edges that the cell shares with the next row and column to those.
    void drawFrame(GridIndex cell) {
        const GridIndex nextRow = cell.moved(0, 1), nextColumn = cell.moved(1, 0), opposite = cell.moved(1, 1);
        const bool triangular = style_.shading == kTriangularFrame;
        double light =
            brightness(triangular ? mesh_.triangleNormal(cell, kNextRowHalf) : mesh_.cellNormal(cell), false);
        const auto wire = [&](GridIndex from, GridIndex to) {
            painter_.line(heightAt(from), heightAt(to), light, style_.wireWidth);
        };
        wire(cell, nextRow);
        if (triangular) {
            wire(cell, opposite);
            light = brightness(mesh_.triangleNormal(cell, kNextColumnHalf), false);
        }
        wire(cell, nextColumn);
        if (!grid_.hasCell(nextRow)) wire(nextRow, opposite);
        if (!grid_.hasCell(nextColumn)) wire(nextColumn, opposite);
    }

    void fill(GridIndex cell, CellHalf half) {
        const auto [a, b, c] = cornersOf(cell, half);
        const std::array corners{heightAt(a), heightAt(b), heightAt(c)};
        const bool back = mesh_.showsBack(cell, half);
        if (back && style_.lighting.hasBackColor()) {
            painter_.triangle(corners, style_.lighting.backColor());
        } else if (style_.shading == kTriangularShading || style_.shading == kRectangularShading) {
            const bool whole = style_.shading == kRectangularShading && back == mesh_.showsBack(cell, otherHalf(half));
            const double light = brightness(whole ? mesh_.cellNormal(cell) : mesh_.triangleNormal(cell, half), back);
            painter_.triangle(corners, {light, light, light});
        } else {
            painter_.triangle(corners, {nodeBrightness(a, back), nodeBrightness(b, back), nodeBrightness(c, back)});
        }
    }

private:
    HeightPoint heightAt(GridIndex node) const { return {mesh_.onCanvas(node), grid_.value(node)}; }

    double brightness(Point3D normal, bool back) const {
        return style_.lighting.brightness(mesh_.engine(), normal, back);
    }

    double nodeBrightness(GridIndex node, bool back) {
        std::vector<double>& known = nodeBrightness_[back];
        if (known.empty()) known.assign(grid_.nodeCount(), NoValue);
        double& light = known[grid_.indexOf(node)];
        if (light == NoValue) light = brightness(mesh_.nodeNormal(node), back);
        return light;
    }

    const SurfaceMesh& mesh_;
    const SurfaceGrid& grid_;
    const SurfaceStyle& style_;
    HeightPainter painter_;
    std::array<std::vector<double>, 2> nodeBrightness_;  // Of the top and of the underside, as far as they were needed.
};

}  // namespace

void paintSurface(DrawArea& canvas, const SurfaceGrid& grid, const SurfaceStyle& style, const PlotBox& box,
                  const ThreeDAxes& axes) {
    if (grid.nodeCount() == 0) return;
    const SurfaceMesh mesh(grid, box.engine(), axes.z);
    const PaintOrder order(grid, box);
    const std::vector<GridIndex> painted = order.cells();
    std::optional<RecordAsImage> image;
    if (canvas.hasVectorOutput() && isDense(mesh, painted)) image.emplace(canvas);
    CellPainter cells(canvas, mesh, style, axes.color);
    if (style.shading == kTriangularFrame || style.shading == kRectangularFrame) {
        for (const GridIndex cell : painted) cells.drawFrame(cell);
        if (image) image->finish();
        return;
    }

    DataGridLines xLines(canvas, mesh, {0, 1}, style.xDataGridColor);
    DataGridLines yLines(canvas, mesh, {1, 0}, style.yDataGridColor);
    std::optional<SurfaceLines> lines;
    if (SurfaceLines::areWanted(style.axisGrid, axes)) lines.emplace(canvas, mesh, style.lighting);

    for (const GridIndex cell : painted) {
        const CellHalf farther = order.fartherHalf(cell);
        for (const CellHalf half : {farther, otherHalf(farther)}) {
            cells.fill(cell, half);
            const bool rowSide = half == kNextRowHalf;
            const GridIndex start = rowSide ? cell : cell.moved(1, 1), end = rowSide ? cell.moved(1, 1) : cell;
            const GridIndex corner = cell.moved(!rowSide, rowSide);
            xLines.visit(start, corner);
            yLines.visit(corner, end);
            if (lines) lines->notePainted(cell, half);
        }
    }
    canvas.commitAllSuperPixels();
    if (image) image->finish();
    if (lines) lines->draw(style.axisGrid, axes);
}

}  // namespace zovella
