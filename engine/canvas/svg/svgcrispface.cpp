#include "engine/canvas/svg/svgcrispface.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/canvas/brightness.h"
#include "engine/canvas/raster/trianglerows.h"

namespace zovella {
namespace {

/// The runs of one row: they may overlap where two triangles of a face meet.
struct RowRun {
    int y, first, last;
};

/// Runs that overlap or touch on a row become one.
std::vector<RowRun> joinedOnRows(std::vector<RowRun> runs) {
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

}  // namespace

std::vector<PixelBlock> crispFaceBlocks(std::span<const PointF> corners, Rect canvas) {
    std::vector<RowRun> runs;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const PointF a = corners[0], b = corners[i - 1], c = corners[i];
        // The picture leaves out a triangle too thin to fill a pixel.
        if (std::abs(cross(b - a, c - a)) < 1e-5 * kUnitBrightness) continue;
        visitWholePixelRows(TriangleCorners(a, b, c), canvas.top, canvas.bottom, [&](int y, int first, int last) {
            first = std::max(first, canvas.left);
            last = std::min(last, canvas.right);
            if (first <= last) runs.push_back({y, first, last});
        });
    }
    std::vector<RowRun> rows = joinedOnRows(std::move(runs));
    std::ranges::sort(rows, {}, [](const RowRun& r) { return std::tuple(r.first, r.last, r.y); });
    std::vector<PixelBlock> blocks;
    for (const RowRun& row : rows) {
        PixelBlock* open = blocks.empty() ? nullptr : &blocks.back();
        if (open && open->left == row.first && open->right == row.last && open->bottom + 1 == row.y)
            open->bottom = row.y;
        else
            blocks.push_back({row.first, row.last, row.y, row.y});
    }
    return blocks;
}

}  // namespace zovella
