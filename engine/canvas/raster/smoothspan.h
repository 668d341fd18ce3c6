#pragma once

#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/coverage.h"
#include "engine/canvas/raster/ink.h"
#include "engine/canvas/raster/spans.h"
#include "engine/canvas/raster/surface.h"

namespace zovella {

/// Where an edge crosses the centre line of a row.
struct Crossing {
    double x;
    double k;           ///< turns a distance along the row into a distance from the edge
    double minX, maxX;  ///< the reach of the whole edge
};

/// Fills the stretch of a row between two crossings, fading both ends by each pixel's distance from the edges.
///
/// With `kTransposed`, columns take the place of rows, and the x of a crossing is a y of the surface.
template <bool kTransposed>
class SmoothSpanFiller {
public:
    /// `inset` keeps the fill half a pixel inside the edges.
    SmoothSpanFiller(Surface& surface, Color color, bool inset)
        : surface_(surface),
          ink_(surface.colors(), color),
          inset_(inset ? 0.5 : 0),
          low_(kTransposed ? surface.clip().top : surface.clip().left),
          high_(kTransposed ? surface.clip().bottom : surface.clip().right),
          direct_(ink_.isPlain() && surface.antiAlias()) {}

    /// `row` must lie within the clip rectangle.
    void fill(int row, const Crossing& left, const Crossing& right) const {
        const double h = inset_;
        const int leftEnd = floorCoordinate(h + median(left.maxX + h, left.x + 0.5 / left.k, left.minX));
        const int rightStart =
            std::max(leftEnd + 1, ceilCoordinate(median(right.x - 0.5 / right.k, right.minX - h, right.maxX) - h));
        const int first = std::max(ceilCoordinate(left.minX), low_),
                  last = std::min(floorCoordinate(right.maxX), high_);

        // In a narrow span both edges cut the same pixels, and the part beyond the other edge is taken away.
        int x = std::min(leftEnd, high_);
        double covered = (x - left.x - h) * left.k + 0.5, beyond = (x - right.x + h) * right.k + 0.5;
        for (; covered > 0 && x >= first; --x, covered -= left.k, beyond -= right.k)
            paintPart(row, x, covered - std::max(beyond, 0.0));

        x = std::max(rightStart, low_);
        covered = (right.x - h - x) * right.k + 0.5;
        beyond = (h + left.x - x) * left.k + 0.5;
        for (; covered > 0 && x <= last; ++x, covered -= right.k, beyond -= left.k)
            paintPart(row, x, covered - std::max(beyond, 0.0));

        paintWhole(row, std::max(leftEnd + 1, low_), std::min(rightStart - 1, high_));
    }

private:
    static double median(double a, double b, double c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

    void paintPart(int row, int position, double coverage) const {
        const int x = kTransposed ? row : position, y = kTransposed ? position : row;
        const Color color = ink_.word();
        if (direct_) [[likely]]
            surface_.paint(surface_.image().at(x, y), color, coveredTransparency(color, toSixteenths(coverage)));
        else
            surface_.pixel(x, y, color, coverage);
    }

    void paintWhole(int row, int first, int last) const {
        if (first > last) return;
        if (kTransposed)
            surface_.vline(first, last, row, ink_.word());
        else if (direct_)
            paintSpan(surface_.image().row(row).subspan(first, last - first + 1), ink_.word());
        else
            surface_.hline(first, last, row, ink_.word());
    }

    Surface& surface_;
    Ink ink_;
    double inset_;
    int low_, high_;  ///< the clip rectangle along the row
    bool direct_;     ///< no brush and no threshold stands between a coverage and its pixel
};

}  // namespace zovella
