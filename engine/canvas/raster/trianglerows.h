#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/canvas/raster/coordinates.h"
#include "engine/kel/clipping.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// The corners of a triangle from top to bottom. The long edge joins `top` and `bottom`.
struct TriangleCorners {
    TriangleCorners(PointF a, PointF b, PointF c) : top(a), middle(b), bottom(c) {
        const auto order = [](PointF& p, PointF& q) {
            if (q.y < p.y || (q.y == p.y && q.x < p.x)) std::swap(p, q);
        };
        order(top, middle);
        order(middle, bottom);
        order(top, middle);
        middleIsRight = (bottom.x - top.x) * (middle.y - top.y) < (middle.x - top.x) * (bottom.y - top.y);
    }

    PointF top, middle, bottom;
    bool middleIsRight;
};

/// An edge of a triangle that is followed down row by row.
struct TriangleSide {
    /// The edge through `start`, on row `y`.
    TriangleSide(PointF start, double dxPerRow, int y) : x(start.x + (y - start.y) * dxPerRow), slope(dxPerRow) {}

    void moveDown() { x += slope; }

    /// How far from `x` the edge may still cut between the samples of a pixel.
    double reach() const { return 0.376 * std::abs(slope) - 0.124; }

    /// The samples of a pixel of the current row that lie right of the edge.
    unsigned samplesRightOf(int column) const {
        unsigned mask = 0;
        for (int row = 0; row < 4; ++row) {
            const double d = column - x + (1.5 - row) * slope / 4;
            const unsigned samples = (d >= -0.375) | (d >= -0.125) << 1 | (d > 0.125) << 2 | (d > 0.375) << 3;
            mask |= samples << 4 * row;
        }
        return mask;
    }

    double x, slope;
};

/// Whether edges followed from `p` keep their precision.
inline bool isWithinReach(PointF p) { return std::abs(p.x) <= kMaxCoordinate && std::abs(p.y) <= kMaxCoordinate; }

/// Edges followed from a corner far beyond the canvas lose all their precision, so a triangle with such a corner is
/// cut to where they keep it: calls `visit(a, b, c)` for each piece, fanned from the first corner of the cut.
template <class Visit>
void visitPiecesWithinReach(PointF a, PointF b, PointF c, Visit&& visit) {
    constexpr Rect kReach = {-kMaxCoordinate, -kMaxCoordinate, kMaxCoordinate, kMaxCoordinate};
    std::vector<PointF> piece = {a, b, c}, scratch;
    clipPolygon(piece, kReach, scratch);
    for (std::size_t i = 2; i < piece.size(); ++i) visit(piece[0], piece[i - 1], piece[i]);
}

/// Calls `visit(y, first, last)` for each row `y` from `top` to `bottom` that a triangle drawn without anti-aliasing
/// crosses, with the columns of the whole pixels it fills there; `first` exceeds `last` where it fills none. The SVG
/// writes such triangles as these very pixels, so the picture and every viewer agree on which pixels each one takes.
template <class Visit>
void visitWholePixelRows(const TriangleCorners& corners, int top, int bottom, Visit&& visit) {
    const auto sideOn = [](int y, PointF from, PointF to) {
        return TriangleSide({from.x + 0.5, from.y}, edgeSlope(from, to), y);
    };
    const int firstRow = std::max(floorCoordinate(corners.top.y), top);
    const int middleRow = std::max(ceilCoordinate(corners.middle.y), top);
    const int lastRow = std::min(ceilCoordinate(corners.bottom.y) - 1, bottom);
    TriangleSide longSide = sideOn(firstRow, corners.top, corners.bottom),
                 shortSide = sideOn(firstRow, corners.top, corners.middle);
    const TriangleSide &left = corners.middleIsRight ? longSide : shortSide,
                       &right = corners.middleIsRight ? shortSide : longSide;

    for (int y = firstRow; y <= lastRow; ++y, longSide.moveDown(), shortSide.moveDown()) {
        if (y == middleRow) shortSide = sideOn(y, corners.middle, corners.bottom);
        visit(y, edgeColumn(left.x), edgeColumn(right.x) - 1);
    }
}

}  // namespace zovella
