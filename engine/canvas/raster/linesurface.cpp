#include "engine/canvas/raster/linesurface.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/raster/linebounds.h"
#include "engine/canvas/raster/lineframe.h"
#include "engine/kel/clipping.h"

namespace zovella {

bool isBeyondOneSide(const Surface& surface, PointF from, PointF to, int width) {
    // Across a line, its cross-sections reach the edge pixels from as far as `clipToSurface` walks it.
    const double farthest = spreadOf(width) + 0.5;
    const auto isBeyond = [&](double a, double b, double last, bool across) {
        if (std::isunordered(a, b)) return true;
        if (across) return std::max(a, b) < -farthest || std::min(a, b) >= last + farthest;
        return std::max(a, b) < 0 || std::min(a, b) > last;
    };
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    return isBeyond(from.x, to.x, surface.width() - 1, steep) || isBeyond(from.y, to.y, surface.height() - 1, !steep);
}

std::optional<std::pair<PointF, PointF>> walkedPart(PointF from, PointF to) {
    if (isNearSurface(from) && isNearSurface(to)) return std::pair{from, to};
    // The squares and sums of a walk from much farther off lose the part of the line that passes over the surface,
    // so the line is taken from where it comes near.
    return clipSegment(farOff(from), farOff(to),
                       {-(kNearSurface - 1), -(kNearSurface - 1), kNearSurface - 1, kNearSurface - 1});
}

bool walksAlongY(PointF from, PointF to) {
    const auto walked = walkedPart(from, to);
    return walked && std::abs(walked->second.y - walked->first.y) > std::abs(walked->second.x - walked->first.x);
}

bool crossesSurface(const Surface& surface, PointF from, PointF to, int width) {
    width = limitLineWidth(surface, width);
    if (isBeyondOneSide(surface, from, to, width)) return false;
    if (isOnSurface(surface, from) && isOnSurface(surface, to)) return true;
    // A line that only touches the surface paints nothing there that shows, and clipping leaves it a part of rounding's
    // length: under 2.5e-7 of a pixel for coordinates within 2^30 pixels, as far as `farOff` takes an infinite end. A
    // millionth is above that and far below any part that a cross-section paints; an end farther off still is rounded
    // more coarsely, and a line that only touches may then count as crossing, which costs only a look.
    constexpr double kLeast = 1e-6;
    // In halves of a pixel, the surface reaches across the line as far as its walk does.
    const Rect b = surface.bounds();
    // The walk's axis is that of the line it draws, towards an infinite end as towards one very far off.
    const PointF start = farOff(from), end = farOff(to);
    const bool steep = std::abs(end.y - start.y) > std::abs(end.x - start.x);
    const int across = 2 * spreadOf(width) + 1;
    const Rect halves = steep ? Rect{2 * b.left - across, 2 * b.top, 2 * b.right + across, 2 * b.bottom}
                              : Rect{2 * b.left, 2 * b.top - across, 2 * b.right, 2 * b.bottom + across};
    const auto part = clipSegment(start * 2, end * 2, halves);
    return part && length(part->second - part->first) >= 2 * kLeast;
}

}  // namespace zovella
