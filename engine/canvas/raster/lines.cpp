#include "engine/canvas/raster/lines.h"

#include <cmath>
#include <tuple>

#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/coveredpixels.h"
#include "engine/canvas/raster/ink.h"
#include "engine/canvas/raster/linebounds.h"
#include "engine/canvas/raster/linecoats.h"
#include "engine/canvas/raster/lineframe.h"
#include "engine/canvas/raster/linestroke.h"
#include "engine/canvas/raster/linesurface.h"
#include "engine/canvas/raster/linewalk.h"
#include "engine/canvas/raster/surface.h"
#include "engine/canvas/raster/thinline.h"
#include "engine/canvas/raster/unchangedline.h"
#include "engine/canvas/raster/unchangedsegment.h"
#include "engine/canvas/raster/unchangedstretches.h"
#include "engine/kel/numeric.h"

namespace zovella {
namespace {

void drawPlainLine(Surface& surface, PointF from, PointF to, const Ink& ink, int width) {
    FramedLine line(toPointF(nearestPixel(from)), toPointF(nearestPixel(to)));
    const PointF origin = line.low();
    if (!clipToSurface(line, surface, spreadOf(width), [](double v) { return kel::roundToWhole(v); })) return;

    const LineFrame frame(surface, line, width);
    for (LineWalk<std::int64_t> walk(line, origin);; walk.step()) {
        const Color color = frame.colorAt(ink, walk.u, walk.v);
        const Rect run = frame.clip.intersected({walk.u, walk.v - frame.before, walk.u, walk.v + frame.after});
        if (color != kClear && !run.empty())
            for (int v = run.top; v <= run.bottom; ++v) surface.paint(frame.word(walk.u, v), color);
        if (walk.stepsLeft <= 0) break;
    }
}

/// The steps that a thin line must take on average for each time that v changes for its cross-sections to be shared.
/// Finding how far they share their intensities costs a division for each pixel across and one for the walk, which
/// shorter runs don't repay: at 4 a rough polar line of 1,000,000 points drew 11 % slower, and at 16, which leaves more
/// lines to be painted a cross-section at a time, 25 % slower; a smooth polar line and a polyline of segments shorter
/// than a pixel changed within the noise.
constexpr double kSharedRun = 8;

/// `inside` tells that all the line may paint lies within the clip; `onSurface`, that both of its ends lie on the
/// surface, where clipping would move neither.
void drawSmoothLine(Surface& surface, PointF from, PointF to, const Ink& ink, int width, bool inside, bool onSurface,
                    CoveredPixels* covered) {
    FramedLine line(from, to);
    if (!onSurface && !clipToSurface(line, surface, spreadOf(width), [](double v) { return v; })) return;
    if (line.du == 0) line.du = 1;

    // The decision value is twice the distance from the line times the line's length, less an offset.
    const double scale = 1 / (2 * std::sqrt(line.du * line.du + line.dv * line.dv));
    const double offset = line.du - 2 * line.dv;

    const LineFrame frame(surface, line, width);
    const double pitch = 2 * line.vStep * line.du * scale;
    const auto paint = [&](auto coats) {
        Stroke stroke(frame, pitch, coats);
        const LineWalk<double> walk(line, line.low());
        for (LineWalk<double> w = walk;; w.step()) {
            stroke.draw(w.u, w.v, (offset + w.decision) * scale, w.stepsLeft == 0 || w.u == walk.u);
            if (w.stepsLeft <= 0) break;
        }
    };
    if (!ink.isPlain()) return paint(BrushCoats(surface, frame, ink));
    if (width > 1) {
        if (covered) return paint(PlainCoats<true>(surface, frame, ink.word(), covered));
        return paint(PlainCoats<false>(surface, frame, ink.word(), nullptr));
    }

    const ThinLine thin{.offset = offset,
                        .scale = scale,
                        .pitch = pitch,
                        .uStride = frame.uStride(),
                        .vStride = frame.vStride(),
                        .clip = frame.clip,
                        .steep = line.steep,
                        .color = ink.word(),
                        .rgb = ink.word() & 0xFFFFFF,
                        .coats = &coatsOf(ink.word()),
                        .shares = line.du >= kSharedRun * (line.dv + 1)};
    if (!covered) {
        if (inside) return paintThinLine<false, true>(surface, frame.pixels(), line, thin, nullptr, nullptr);
        return paintThinLine<false, false>(surface, frame.pixels(), line, thin, nullptr, nullptr);
    }
    const UnchangedStretches stretches(*covered, frame, line.steep, pitch,
                                       LineWalk<double>(line, line.low()).straightIncrement() * scale,
                                       isOpaqueColor(ink.word()));
    if (inside) return paintThinLine<true, true>(surface, frame.pixels(), line, thin, covered, &stretches);
    paintThinLine<true, false>(surface, frame.pixels(), line, thin, covered, &stretches);
}

}  // namespace

void drawLine(Surface& surface, PointF from, PointF to, Color color, int width, CoveredPixels* covered,
              UnchangedLine* found) {
    const Ink ink(surface.colors(), color);
    const bool onSurface = isOnSurface(surface, from) && isOnSurface(surface, to);
    if (ink.isClear() || width < 1) return;
    width = limitLineWidth(surface, width);
    if (!onSurface && isBeyondOneSide(surface, from, to, width)) return;
    if (!onSurface) {
        const auto walked = walkedPart(from, to);
        if (!walked) return;
        std::tie(from, to) = *walked;
    }

    const bool smooth = surface.antiAlias() && !isWholeDiagonal(from, to);
    if (!covered && !smooth) return drawPlainLine(surface, from, to, ink, width);
    // In dense data most short segments lie where their colour already covers every pixel that they may paint.
    if (!covered && onSurface && smooth && width == 1 && ink.isPlain() &&
        (found ? liesOverItsColor<true>(surface, from, to, rgbOf(ink.word()), found)
               : liesOverItsColor<false>(surface, from, to, rgbOf(ink.word()), nullptr)))
        return;
    // Alone, a line asks only whether it stays inside the clip, which its ends tell on the surface.
    const PaintedBounds bounds = !covered && onSurface ? PaintedBounds{boxAround(from, to), {}}
                                 : onSurface           ? paintedBoundsOf<SurfaceCoordinates>(from, to, width)
                                 : isNearSurface(from) && isNearSurface(to) ? paintedBoundsOf(from, to, width)
                                                                            : PaintedBounds{kAnywhere, kAnywhere};
    if (covered) {
        const Rect clip = surface.clip();
        if (!ink.isPlain() || (ink.word() & 0xFFFFFF) != covered->color()) {
            covered->forget(bounds.any.intersected(clip));
            covered = nullptr;
        } else if (onSurface) {
            // Only an opaque colour has coats that let nothing through.
            const Rect whole = isOpaqueColor(ink.word()) ? bounds.whole.intersected(clip) : Rect{};
            const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
            if (covered->keeps(bounds.any.intersected(clip), whole, steep)) return;
        }
    }

    if (smooth)
        drawSmoothLine(surface, from, to, ink, width, bounds.any.intersected(surface.clip()) == bounds.any, onSurface,
                       covered);
    else
        drawPlainLine(surface, from, to, ink, width);
}

}  // namespace zovella
