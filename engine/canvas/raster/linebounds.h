#pragma once

#include <algorithm>
#include <cmath>

#include "engine/canvas/linegeometry.h"
#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/keptends.h"
#include "engine/kel/geometry.h"

// A part of the painting of lines, local to each file that includes it: how the painter is inlined depends on it.

namespace zovella {
namespace {

/// The pixels that a line may paint, whichever way it is drawn and the corners of a polyline's joints included, and
/// those of them that it may cover wholly.
struct PaintedBounds {
    Rect any, whole;
};

/// Where a line may paint when nothing narrower is known.
constexpr Rect kAnywhere{-kMaxCoordinate, -kMaxCoordinate, kMaxCoordinate, kMaxCoordinate};

constexpr int kNearSurface = 1 << 20;

/// Whether a point lies near enough for the painted bounds of a line through it to hold. Farther off, the rounding of
/// the walk, of its clipping and of its distances outgrows the margins of `paintedBoundsOf`, and the line can paint
/// pixels a long way from where it lies.
inline bool isNearSurface(PointF p) { return std::abs(p.x) < kNearSurface && std::abs(p.y) < kNearSurface; }

/// Rounds the coordinates of a line that may lie anywhere.
struct AnyCoordinates {
    static int round(double v) { return roundCoordinate(v); }
    static int floor(double v) { return floorCoordinate(v); }
    static int ceil(double v) { return ceilCoordinate(v); }
};

template <class Coordinates = AnyCoordinates>
PaintedBounds paintedBoundsOf(PointF from, PointF to, int width) {
    using C = Coordinates;
    // The direction of a line in noisy data cannot be predicted, so nothing here branches on it.
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    const double uA = steep ? from.y : from.x, vA = steep ? from.x : from.y;
    const double uB = steep ? to.y : to.x, vB = steep ? to.x : to.y;
    const double slope = uB != uA ? (vB - vA) / (uB - uA) : 0;
    const int uLow = C::round(std::min(uA, uB)), uHigh = C::round(std::max(uA, uB));
    const auto inFrame = [&](Rect r) { return steep ? Rect{r.top, r.left, r.bottom, r.right} : r; };
    // The margin takes in ties and the walk's rounding. Near the surface a coordinate keeps 2^-32 of a pixel, and the
    // distances of the walk round by less than 1e-9 of one, so a millionth is ample; larger, a bound takes in one more
    // pixel only where it lies that near a pixel's edge, which costs a look and never a pixel.
    constexpr double kMargin = 1e-6;

    if (width > 1) {
        // The larger half of the width and the faded pixel beyond it, also beyond the ends for the corners.
        const int spread = width / 2 + 1;
        const double overhang = 0.5 * std::abs(slope) + kMargin;
        const Rect bounds = inFrame({uLow - spread, C::floor(std::min(vA, vB) - overhang + 0.5) - spread,
                                     uHigh + spread, C::floor(std::max(vA, vB) + overhang + 0.5) + spread});
        return {bounds, bounds};
    }
    // A pixel of a thin line is painted only nearer than 31/32 of a pixel to it, and wholly nearer than 1/32. Across
    // the line the distance grows by the secant of its angle, at most 1 + slope² / 2.
    const double secant = secantAtMost(slope);
    const double atLow = vA + (uLow - uA) * slope, atHigh = vA + (uHigh - uA) * slope;
    const double vNearLow = std::min(atLow, atHigh), vNearHigh = std::max(atLow, atHigh);
    const auto within = [&](double distance) {
        const double across = distance * secant + kMargin;
        return inFrame({uLow, C::ceil(vNearLow - across), uHigh, C::floor(vNearHigh + across)});
    };
    return {within(kPaintedWithin), within(kWholeWithin)};
}

/// Holds every pixel that a thin line between two points on the surface may paint: the walk's centre pixels lie between
/// its rounded ends, and it paints one pixel on each side of them.
inline Rect boxAround(PointF from, PointF to) {
    using C = SurfaceCoordinates;
    return {C::floor(std::min(from.x, to.x)) - 1, C::floor(std::min(from.y, to.y)) - 1,
            C::ceil(std::max(from.x, to.x)) + 1, C::ceil(std::max(from.y, to.y)) + 1};
}

}  // namespace
}  // namespace zovella
