/*
 * Keeps a canvas-sized grid of triangle ids and uses it to cut lines down to their visible parts.
 * Recording fills a triangle row by row and overwrites earlier ids, so triangles must be recorded
 * in painting order. A line query then walks along the segment pixel by pixel and collects the
 * runs where no higher id is near.
 */
#include "engine/threed/zmap.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/raster/coordinates.h"

namespace zovella {
namespace {

/// An edge that is followed down row by row.
struct Side {
    // The shading of triangles sums the start in another order, and each picture depends on its own.
    Side(PointF from, PointF to, int row) : slope(edgeSlope(from, to)), x((row - from.y) * slope + from.x + 0.5) {}

    int column() const { return edgeColumn(x); }

    double slope, x;
};

}  // namespace

void ZMap::record(std::array<PointF, 3> corners, int id) {
    // The names refer to the elements of the local array, so these swaps sort the corners by y and
    // leave the caller's untouched.
    auto& [top, middle, bottom] = corners;
    if (middle.y < top.y) std::swap(top, middle);
    if (bottom.y < middle.y) std::swap(middle, bottom);
    if (middle.y < top.y) std::swap(top, middle);

    const int firstRow = std::max(floorCoordinate(top.y), 0), middleRow = std::max(ceilCoordinate(middle.y), 0);
    const int endRow = std::min(ceilCoordinate(bottom.y), size_.height);
    // Compares slopes by cross-multiplying, which avoids dividing by a height of 0. For top (0,
    // 0), middle (-5, 5) and bottom (0, 10), 0 >= -50 puts the middle corner on the left.
    const bool middleIsLeft = (middle.y - top.y) * (bottom.x - top.x) >= (middle.x - top.x) * (bottom.y - top.y);
    Side shortSide(top, middle, firstRow), longSide(top, bottom, firstRow);
    // These are references, so `left` and `right` follow when `shortSide` is replaced at the
    // middle row.
    const Side &left = middleIsLeft ? shortSide : longSide, &right = middleIsLeft ? longSide : shortSide;

    for (int row = firstRow; row < endRow; ++row) {
        if (row == middleRow) shortSide = Side(middle, bottom, row);
        const int first = std::max(left.column(), 0), end = std::min(right.column(), size_.width);
        if (first < end) std::fill_n(&ids_[static_cast<std::size_t>(row) * size_.width + first], end - first, id);
        shortSide.x += shortSide.slope;
        longSide.x += longSide.slope;
    }
}

// Neighbours are checked too, so a line stops one pixel short of a later triangle. Neighbours off
// the canvas cover nothing, but the pixel itself must lie on it.
bool ZMap::isVisible(Point pixel, int id) const {
    const Rect bounds = Rect::at({}, size_);
    const auto isCovered = [&](Point offset) {
        const Point p = pixel + offset;
        return bounds.contains(p.x, p.y) && ids_[static_cast<std::size_t>(p.y) * size_.width + p.x] > id;
    };
    constexpr Point kCross[] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    return bounds.contains(pixel.x, pixel.y) && std::ranges::none_of(kCross, isCovered);
}

void ZMap::findVisiblePieces(PointF from, PointF to, int id, std::vector<Piece>& pieces) const {
    pieces.clear();
    if (from == to) return;

    // The segment is walked along its longer direction, which counts as x here.
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    const auto turned = [steep](PointF p) { return steep ? PointF{p.y, p.x} : p; };
    PointF start = turned(from), end = turned(to);
    const bool backwards = end.x < start.x;
    if (backwards) std::swap(start, end);
    // The points differ and x is the longer direction, so the divisor is not 0 and the slope stays
    // within -1 to 1.
    const double slope = (end.y - start.y) / (end.x - start.x), intercept = start.y - slope * start.x;
    const auto pointAt = [&](double x) { return turned({x, slope * x + intercept}); };

    const int last = std::min(ceilCoordinate(end.x), (steep ? size_.height : size_.width) - 1);
    for (int x = std::max(floorCoordinate(start.x), 0); x <= last; ++x) {
        // If 3 to 7 are visible and 8 is not, the inner loop stops at 8, the piece spans 3 to 7,
        // and the outer loop resumes at 9.
        const int first = x;
        while (x <= last && isVisible(nearestPixel(pointAt(x)), id)) ++x;
        const double low = std::max<double>(first, start.x), high = std::min<double>(x - 1, end.x);
        // A run of a single pixel has no length and is dropped. For a backwards segment each piece
        // is turned round, but the list still starts at the end with the smaller x.
        if (low < high) pieces.push_back({pointAt(backwards ? high : low), pointAt(backwards ? low : high)});
    }
}

}  // namespace zovella
