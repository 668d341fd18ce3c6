#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/canvas/color.h"
#include "engine/canvas/linegeometry.h"
#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/keptends.h"
#include "engine/canvas/raster/surface.h"
#include "engine/canvas/raster/unchangedline.h"
#include "engine/kel/geometry.h"

// A part of the painting of lines, local to each file that includes it: how the painter is inlined depends on it.
//
// Whether a thin segment changes a pixel is answered in stages, the cheapest first. Each stage can only prove that the
// segment changes nothing; one that proves nothing passes it on, and the pixels are the same whichever stage answers,
// as a coat of a colour leaves a pixel that holds the colour as it is.
// - In a batch, from where its ends lie (`LinePainter::isKnownToKeep`, `KeptEnds`): both lie where the batch found
//   every pixel that a line so nearly level between them may paint to stay under its colour's coats.
// - In a run, from where it lies beside the last segment found over its colour (`LinePainter::isBesideUnchanged`,
//   `UnchangedLine`): every pixel that it may paint lies among those that were looked at for that one.
// - Alone and short, from a look at the pixels that it may paint (`liesOverItsColor`, here): all hold its colour.
// - In a batch, from what the batch knows of its painted bounds (`CoveredPixels::keeps`): every pixel stays under a
//   coat of its colour, and those that it may cover wholly under an opaque one.
// - As it is walked, cross-section by cross-section: in a batch, the stretches that stay as they are
//   (`UnchangedStretches`); otherwise the three pixels of a cross-section that all hold its colour
//   (`ThinLinePainter::paintEachCrossSection`), and then each pixel before its coat is found.
// Batches and runs begin only for `LineBatch::kWorthwhile` lines or more, and a run only for several lines to each
// pixel (`LinePainter::beginRun`), which on a canvas of more than 250 pixels is the stricter of the two.

namespace zovella {
namespace {

/// Whether every pixel within the clip that a short thin line between two points on the surface may paint holds `rgb`
/// already, which no coat of that colour changes. Each column along the line is looked at only as far as the line
/// reaches across it, as `paintedBoundsOf` bounds the whole line; a longer line is not looked at. With `kTells`, a line
/// found so is told to `found`, which lines that tell nobody don't pay for.
template <bool kTells>
inline bool liesOverItsColor(const Surface& surface, PointF from, PointF to, Color rgb, UnchangedLine* found) {
    using C = SurfaceCoordinates;
    // Longer, a line that tells nobody finds the pixels that hold its colour as cheaply in its walk, which passes over
    // them with one look each: at 16 columns a rough polar line of 1,000,000 points drew 8 % slower than at 4, and with
    // no look at all a polyline of segments shorter than a pixel 35 % slower. A line found over its colour is worth
    // remembering further on, and the longer it is, the more of the lines after it lie beside it. Only a run
    // remembers, which a polar line of 1,000,000 points on 800 x 600 is not; one of 10,000,000 points is. Rough, with
    // segments tens of columns long, it drew in 1.80 s at 16 columns and 1.37 to 1.50 s at 32 to 256, and counted in
    // instructions, it and the making of its data took 18.9 G at 16, 15.7 G at 32, 14.8 G at 64 and 14.7 G at 128 or
    // more; smooth, it drew in 0.45 s at each. Lines whose segments mostly do change pixels pay little for the longer
    // look, and none took more instructions at 128 than at 16: a spiral that never comes back, a translucent line, one
    // mostly off the canvas, a line that passes once, a smooth spline and a rough one.
    constexpr int kLongest = kTells ? 128 : 4;
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    const double uA = steep ? from.y : from.x, vA = steep ? from.x : from.y;
    const double uB = steep ? to.y : to.x, vB = steep ? to.x : to.y;
    const int uLow = C::round(std::min(uA, uB)), uHigh = C::round(std::max(uA, uB));
    if (uHigh - uLow > kLongest) return false;
    // Most lines that change something show it at the pixel of one of their ends, which costs no division to find.
    const PixelView view = surface.view();
    const auto holdsNearest = [&](PointF p) { return view.at(C::round(p.x), C::round(p.y)) == rgb; };
    if (!holdsNearest(from) || !holdsNearest(to)) return false;
    const double slope = uB != uA ? (vB - vA) / (uB - uA) : 0;
    // Alone, a line of a few columns is seldom spared its walk by the pixels that its exact reach leaves out, and the
    // root cost a polyline of 1,000,000 segments and a line drawn to SVG 0.2 % more instructions; it is bounded as
    // `paintedBoundsOf` bounds it, for the same ties and rounding.
    const double across = kTells ? reachAcross(slope) : kPaintedWithin * secantAtMost(slope) + 1e-6;
    const Rect r = surface.clip();
    const Rect clip = steep ? Rect{r.top, r.left, r.bottom, r.right} : r;
    const Color* pixels = view.pixels;
    const std::ptrdiff_t uStride = steep ? surface.width() : 1, vStride = steep ? 1 : surface.width();
    // A column's bounds hold at most three pixels, which are looked at at once rather than in a loop whose length
    // changes from column to column.
    static_assert(2 * kPaintedWithin * secantAtMost(1) + 2e-6 < 3);
    const int uFirst = std::max(uLow, clip.left), uLast = std::min(uHigh, clip.right);
    const auto vAt = [&](int u) { return vA + (u - uA) * slope; };
    for (int u = uFirst; u <= uLast; ++u) {
        const double at = vAt(u);
        const int low = std::max(C::ceil(at - across), clip.top), high = std::min(C::floor(at + across), clip.bottom);
        if (low > high) continue;
        const Color* column = pixels + u * uStride;
        if ((column[low * vStride] != rgb) | (column[std::min(low + 1, high) * vStride] != rgb) |
            (column[high * vStride] != rgb))
            return false;
    }
    // How far the bounds may move is found only for a line that is remembered, and after the look, which most lines
    // that fail it give up before their last column.
    if constexpr (kTells) {
        if (found->keepsKnown(rgb, uHigh - uLow)) return true;
        double give = 1;
        for (int u = uFirst; u <= uLast; ++u) {
            const double at = vAt(u);
            give = std::min(
                give, std::min(at - across - (C::ceil(at - across) - 1), C::floor(at + across) + 1 - (at + across)));
        }
        found->remember(rgb, steep, vA - uA * slope, slope, uLow, uHigh, give, r);
    }
    return true;
}

}  // namespace
}  // namespace zovella
