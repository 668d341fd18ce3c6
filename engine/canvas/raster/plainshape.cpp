/*
 * Collects the edges of an outline in whole pixels, then fills between them and draws them on top.
 * Each edge is kept as a `Line` or a `Curve` with the rows that it spans. `fill` sweeps those rows
 * through the edge table, asks each path for its run of pixels on a row and paints the gaps
 * between pairs of runs. The edges stay after a fill, so more can be added for another one, until
 * `clear` starts a new outline.
 */
#include "engine/canvas/raster/plainshape.h"

#include <cstdlib>

#include "engine/canvas/colortable.h"
#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/surface.h"

namespace zovella {
namespace {

/// The numbers between two ends, which may come in either order and may each be left out.
PixelRun runBetween(int from, int to, bool skipFrom, bool skipTo) {
    // A skipped end moves one pixel inwards, whichever way the ends lie: 5 to 2 without its start
    // gives 2 to 4. Where both ends are equal, a skip leaves an empty run, its first above its
    // last.
    return from <= to ? PixelRun{from + skipFrom, to - skipTo} : PixelRun{to + skipTo, from - skipFrom};
}

}  // namespace

PixelRun plainLineRunAt(Point from, Point to, int y) {
    const std::int64_t dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
    if (dx < dy) {
        const auto [start, end] = from.y < to.y ? std::pair(from, to) : std::pair(to, from);
        // Half of dy rounds to the nearest column: for dx 3 and dy 10, row 5 has moved (15 + 5) /
        // 10 = 2 columns.
        const auto moved = static_cast<int>((dx * (y - start.y) + dy / 2) / dy);
        const int x = end.x > start.x ? start.x + moved : start.x - moved;
        return {x, x};
    }
    const Point start = from.x <= to.x ? from : to;
    // A row begins at the first column where the line is at least halfway to it from the row
    // before. For dx 10 and dy 3, rows 0 to 3 begin at 0, 2, 5 and 9; the row past the end gives
    // dx + 1 = 11, so row 3 ends at 10. On a level line both calls return before the division by
    // dy.
    const auto firstColumn = [&](std::int64_t row) {
        if (row == 0) return start.x;
        return start.x + static_cast<int>(row > dy ? dx + 1 : (dx * (2 * row - 1) - 1) / (2 * dy) + 1);
    };
    const int row = std::abs(y - start.y);
    return {firstColumn(row), firstColumn(row + 1) - 1};
}

PixelRun PlainShape::Line::runAt(int y) const { return plainLineRunAt(from, to, y); }

void PlainShape::Line::draw(Surface& surface, Color color) const {
    const Rect visible = Rect::between(from, to).intersected(surface.clip());
    if (visible.empty()) return;
    for (int y = visible.top; y <= visible.bottom; ++y) {
        const PixelRun run = runAt(y);
        for (int x = std::max(run.first, visible.left); x <= std::min(run.last, visible.right); ++x)
            if (Point{x, y} != to) surface.pixel(x, y, color);
    }
}

PixelRun PlainShape::Curve::runAt(int y) const {
    // This offset grows downwards while those in `draw` grow upwards, so `at` has to give the same
    // run for y and -y.
    const PixelRun run = runs->at(y - center.y);
    return leftHalf ? PixelRun{center.x - run.last, center.x - run.first}
                    : PixelRun{center.x + run.first, center.x + run.last};
}

void PlainShape::Curve::draw(Surface& surface, Color color) const {
    const Rect clip = surface.clip();
    if (clip.empty()) return;
    const int side = leftHalf ? -1 : 1;
    // In the left half, offsets grow as x shrinks, which swaps the ends of the clip: around a
    // centre at 50, columns 0 to 99 become offsets -49 to 50.
    const PixelRun visible = runBetween(side * (clip.left - center.x), side * (clip.right - center.x), false, false);
    const auto drawRun = [&](int dy, PixelRun run) {
        for (int dx = std::max(run.first, visible.first); dx <= std::min(run.last, visible.last); ++dx)
            surface.pixel(center.x + side * dx, center.y - dy, color);
    };
    if (from.y == to.y) return drawRun(from.y, runBetween(from.x, to.x, reverse, !reverse));

    // Clockwise, the outline moves away from the vertical axis in the upper right and the lower left quarter.
    const PixelRun firstRow = runs->at(from.y), lastRow = runs->at(to.y);
    const bool leavesInwards = leftHalf ? from.y > 0 : from.y < 0, arrivesOutwards = leftHalf ? to.y <= 0 : to.y >= 0;

    // The two end rows are painted only in part, between the curve's own end and the side on which
    // it leaves or enters the row. The rows between them are painted whole.
    drawRun(from.y, runBetween(from.x, leavesInwards ? firstRow.first : firstRow.last, reverse, false));
    const PixelRun between = runBetween(from.y, to.y, true, true);
    const int low = std::max(between.first, center.y - clip.bottom), high = std::min(between.last, center.y - clip.top);
    const int step = to.y > from.y ? 1 : -1;
    for (int dy = step > 0 ? low : high; dy >= low && dy <= high; dy += step) drawRun(dy, runs->at(dy));
    drawRun(to.y, runBetween(arrivesOutwards ? lastRow.first : lastRow.last, to.x, false, !reverse));
}

void PlainShape::lineEdge(PointF from, PointF to, Color color, bool /*exact*/) {
    const Line line{nearestPixel(from), nearestPixel(to)};
    edges_.push_back({line, std::min(line.from.y, line.to.y), std::max(line.from.y, line.to.y), color});
}

void PlainShape::arcEdge(const Ellipse& ellipse, PointF from, PointF to, Color color) {
    addCurve(ellipse, from, to, color, false);
}

void PlainShape::arcEdge(const Arc& arc, Color color, bool reverse) {
    // The pieces keep their clockwise ends even in reverse. Only the pixel left out changes,
    // because an outline that runs back along the arc starts its next edge at `from`.
    splitIntoHalves(arc, [&](PointF from, PointF to) { addCurve(arc.ellipse, from, to, color, reverse); });
}

void PlainShape::fill(Color color, FillStyle style) {
    color = surface_.colors().resolve(color);
    if (color != kClear) fillInterior(color, style.inset);
    if (style.skipEdges) return;
    for (const Edge& edge : edges_)
        if (edge.color != kClear) std::visit([&](const auto& path) { path.draw(surface_, edge.color); }, edge.path);
}

void PlainShape::addCurve(const Ellipse& ellipse, PointF from, PointF to, Color color, bool reverse) {
    // Pieces with the same radii in succession share one set of runs. Each curve holds a reference
    // of its own, so replacing the last set leaves earlier curves intact.
    if (!lastEllipse_ || !lastEllipse_->hasRadii(ellipse.rx, ellipse.ry))
        lastEllipse_ = std::make_shared<EllipseRuns>(ellipse.rx, ellipse.ry);
    const Point a = nearestPixel(from), b = nearestPixel(to);
    const Curve curve{.center = ellipse.center,
                      .from = {std::abs(a.x), a.y},
                      .to = {std::abs(b.x), b.y},
                      .runs = lastEllipse_,
                      .leftHalf = isOnLeftHalf(toPointF(a), toPointF(b)),
                      .reverse = reverse};
    edges_.push_back({curve, ellipse.center.y - std::max(a.y, b.y), ellipse.center.y - std::min(a.y, b.y), color});
}

void PlainShape::fillInterior(Color color, bool inset) {
    table_.clear();
    int top = kMaxCoordinate;
    for (int index = 0; const Edge& edge : edges_) {
        top = std::min(top, edge.top);
        // The last row is left out, so that two edges that meet at a corner count once.
        if (edge.top < edge.bottom) table_.add(index, edge.top, edge.bottom - 1);
        // Level edges are counted too, though the table doesn't hold them: the index has to match
        // the place in `edges_`, where the sweep looks it up.
        ++index;
    }

    const Rect clip = surface_.clip();
    table_.sweep(std::max(top + inset, clip.top), clip.bottom, [&](int firstRow, int lastRow, auto entries) {
        for (int y = firstRow; y <= lastRow; ++y) {
            crossings_.clear();
            for (const EdgeTable::Entry& entry : entries)
                crossings_.push_back(
                    std::visit([y](const auto& path) { return path.runAt(y); }, edges_[entry.edge].path));
            std::ranges::sort(crossings_);
            // Sorted runs bound the inside in pairs, the first with the second, the third with the
            // fourth. Runs 2 to 4 and 9 to 10 fill 5 to 8; runs that touch or overlap leave
            // nothing to fill.
            for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2) {
                const int first = crossings_[i].last + 1, last = crossings_[i + 1].first - 1;
                if (first <= last) surface_.hline(first, last, y, color);
            }
        }
    });
}

}  // namespace zovella
