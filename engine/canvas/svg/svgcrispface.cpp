#include "engine/canvas/svg/svgcrispface.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/canvas/brightness.h"
#include "engine/canvas/raster/trianglerows.h"

namespace zovella {
namespace {

/// The pixels from `first` to `last` on row `y`.
struct RowRun {
    int y, first, last;
};

/// Adds the runs of a triangle's rows to `runs`, as the picture fills them.
void addTriangleRows(PointF a, PointF b, PointF c, Rect canvas, std::vector<RowRun>& runs) {
    // The picture leaves out a triangle too thin to fill a pixel.
    const double area = cross(b - a, c - a) / kUnitBrightness;
    if (!std::isfinite(area) || std::abs(area) < 1e-5) return;
    if (!isWithinReach(a) || !isWithinReach(b) || !isWithinReach(c))
        return visitPiecesWithinReach(a, b, c,
                                      [&](PointF p, PointF q, PointF r) { addTriangleRows(p, q, r, canvas, runs); });
    visitWholePixelRows(TriangleCorners(a, b, c), canvas.top, canvas.bottom, [&](int y, int first, int last) {
        first = std::max(first, canvas.left);
        last = std::min(last, canvas.right);
        if (first <= last) runs.push_back({y, first, last});
    });
}

/// The runs of the face from top to bottom, those of its triangles that overlap or touch on a row taken as one.
std::vector<RowRun> faceRows(std::span<const PointF> corners, Rect canvas) {
    std::vector<RowRun> runs;
    for (std::size_t i = 2; i < corners.size(); ++i)
        addTriangleRows(corners[0], corners[i - 1], corners[i], canvas, runs);
    std::ranges::sort(runs, {}, [](const RowRun& r) { return std::tuple(r.y, r.first); });
    std::vector<RowRun> joined;
    for (const RowRun& run : runs) {
        if (!joined.empty() && joined.back().y == run.y && run.first <= joined.back().last + 1)
            joined.back().last = std::max(joined.back().last, run.last);
        else
            joined.push_back(run);
    }
    return joined;
}

/// Whether `below` goes on the outline of `above`: the next row, sharing a column with it.
bool continues(const RowRun& above, const RowRun& below) {
    return below.y == above.y + 1 && std::max(above.first, below.first) <= std::min(above.last, below.last);
}

/// Goes round the rows of `rows` as one outline of whole pixels: down its right side and up its left side, each
/// straight stretch as one step. The pen starts at `at` and is left at the outline's start.
void writeOutline(SVGBuilder& out, std::span<const RowRun> rows, Point& at, bool first) {
    const RowRun& top = rows.front();
    out << (first ? "M" : " m") << top.first - at.x << "," << top.y - at.y << "h" << top.last + 1 - top.first;
    int down = 1;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].last == rows[i - 1].last) {
            ++down;
            continue;
        }
        out << "v" << down << "h" << rows[i].last - rows[i - 1].last;
        down = 1;
    }
    out << "v" << down << "h" << rows.back().first - rows.back().last - 1;
    int up = 1;
    for (std::size_t i = rows.size() - 1; i > 0; --i) {
        if (rows[i - 1].first == rows[i].first) {
            ++up;
            continue;
        }
        out << "v" << -up << "h" << rows[i - 1].first - rows[i].first;
        up = 1;
    }
    out << "z";
    at = {top.first, top.y};
}

}  // namespace

bool writeCrispFace(SVGBuilder& out, SVGId id, std::span<const PointF> corners, Rect canvas) {
    const std::vector<RowRun> rows = faceRows(corners, canvas);
    if (rows.empty()) return false;
    // Where outlines of one face touch, they go round the same way.
    out.tag("path", id).av("fill-rule", "nonzero") << " d='";
    Point at{};
    for (std::size_t start = 0, end = 0; start < rows.size(); start = end) {
        // Rows that share no column with the one above, or a second run on a row, begin an outline of their own.
        for (end = start + 1; end < rows.size() && continues(rows[end - 1], rows[end]);) ++end;
        writeOutline(out, std::span(rows).subspan(start, end - start), at, start == 0);
    }
    (out << "'").close();
    return true;
}

}  // namespace zovella
