#pragma once

#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/coverage.h"
#include "engine/canvas/raster/ink.h"
#include "engine/canvas/raster/spans.h"
#include "engine/canvas/raster/surface.h"
#include "engine/kel/numeric.h"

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

    /// One end of a span, which is painted outwards from `start` for as long as it covers anything.
    struct Fade {
        int start, limit;
        double covered, coveredStep;
        /// In a narrow span both edges cut the same pixels, and the part beyond the other edge is taken away.
        double beyond, beyondStep;
    };

    struct Span {
        Fade left, right;
        int firstWhole, lastWhole;
    };

    [[gnu::always_inline]] Span measure(const Crossing& left, const Crossing& right) const {
        const double h = inset_;
        const int leftEnd = floorCoordinate(h + kel::median(left.maxX + h, left.x + 0.5 / left.k, left.minX));
        const int rightStart =
            std::max(leftEnd + 1, ceilCoordinate(kel::median(right.x - 0.5 / right.k, right.minX - h, right.maxX) - h));
        const int l = std::min(leftEnd, high_), r = std::max(rightStart, low_);
        return {.left = {.start = l,
                         .limit = std::max(ceilCoordinate(left.minX), low_),
                         .covered = (l - left.x - h) * left.k + 0.5,
                         .coveredStep = left.k,
                         .beyond = (l - right.x + h) * right.k + 0.5,
                         .beyondStep = right.k},
                .right = {.start = r,
                          .limit = std::min(floorCoordinate(right.maxX), high_),
                          .covered = (right.x - h - r) * right.k + 0.5,
                          .coveredStep = right.k,
                          .beyond = (h + left.x - r) * left.k + 0.5,
                          .beyondStep = left.k},
                .firstWhole = std::max(leftEnd + 1, low_),
                .lastWhole = std::min(rightStart - 1, high_)};
    }

    /// `row` must lie within the clip rectangle.
    void paint(int row, const Span& span) const {
        if (!direct_)
            return paintWith(span, row, [&](int x, int y, double part) { surface_.pixel(x, y, ink_.word(), part); });

        const Color color = ink_.word();
        Color* const pixels = surface_.image().all().data();
        const std::ptrdiff_t width = surface_.width();
        paintWith(span, row, [=, this](int x, int y, double part) {
            surface_.paint(pixels[y * width + x], color, coveredTransparency(color, toSixteenths(part)));
        });
    }

    void fill(int row, const Crossing& left, const Crossing& right) const { paint(row, measure(left, right)); }

private:
    template <class PaintPart>
    void paintWith(const Span& span, int row, PaintPart paintPart) const {
        paintFade<-1>(span.left, row, paintPart);
        paintFade<1>(span.right, row, paintPart);
        paintWhole(row, span.firstWhole, span.lastWhole);
    }

    template <int kStep, class PaintPart>
    static void paintFade(Fade fade, int row, PaintPart paintPart) {
        for (int at = fade.start; fade.covered > 0 && at * kStep <= fade.limit * kStep; at += kStep) {
            paintPart(kTransposed ? row : at, kTransposed ? at : row, fade.covered - std::max(fade.beyond, 0.0));
            fade.covered -= fade.coveredStep;
            fade.beyond -= fade.beyondStep;
        }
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
