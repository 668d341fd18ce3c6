#include "engine/canvas/svg/svgpolyline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/canvas/linegeometry.h"
#include "engine/canvas/recordasimage.h"

namespace zovella {
namespace {
/// Segments a pixel up to which the picture's overlapping soft edges leave a line as soft as one segment's.
constexpr double kSoftUpTo = 6;
}  // namespace

double widthOfOverlaps(std::size_t count, double along) {
    // Where the picture's overlapping soft edges begin to widen the line, and where they have made it solid half a
    // pixel beyond its sides: below the one, the line is as wide as its stroke, and past the other no wider.
    constexpr double kSolidFrom = 22;
    const double perPixel = static_cast<double>(count) / std::max(along, 1.0);
    return std::clamp((perPixel - kSoftUpTo) / (kSolidFrom - kSoftUpTo), 0.0, 1.0);
}

bool showsOverlaps(std::size_t count, double along) {
    return count > 1 && outnumbersPixels(static_cast<std::int64_t>(count - 1), along);
}

bool paintsOverItself(std::size_t count, double along, double crossed, int width, bool opaque) {
    // Segments shorter than the line is wide lie on their neighbours too, wherever the line turns.
    if (!opaque) return showsOverlaps(count, along) || showsOverlaps(count, crossed / std::max(width, 1));
    return count > 1 && static_cast<double>(count - 1) > kSoftUpTo * std::max(crossed, 1.0);
}

namespace {

/// How far a segment from `end` to `to` runs back over the one from `lastFrom` to `end`, in pixels: none where it turns
/// anywhere else, or back by less than a pixel, which the stroke's square ends and joins already cover.
double lengthRunBack(PointF lastFrom, PointF end, PointF to) {
    const PointF last = end - lastFrom, next = to - end;
    if (dot(last, next) >= 0) return 0;
    const double shorter = std::min(dot(last, last), dot(next, next));
    if (shorter < 1) return 0;
    // The two passes lie on one another while the shorter keeps this near the longer's line; farther apart, they show
    // as two lines, and each is a stroke of its own.
    const double across = cross(last, next);
    if (across * across > kPassesApart * kPassesApart * std::max(dot(last, last), dot(next, next))) return 0;
    return std::sqrt(shorter);
}

/// Whether a document coordinate lies so near the middle of a pixel, halfway between whole coordinates, that a thin
/// line through it covers that pixel wholly.
bool isOnCentre(double v) { return std::abs(v - (std::floor(v) + 0.5)) < kWholeWithin; }

/// Whether the raster paints a line from `from` to `to` without soft edges: along a row or a column, so near the
/// pixel centres throughout that it covers them wholly.
bool liesOnCentres(PointF from, PointF to) {
    const bool level = std::abs(to.y - from.y) <= std::abs(to.x - from.x);
    const double a = level ? from.y : from.x, b = level ? to.y : to.x;
    // The distance from the centres is linear along the line, so its ends tell.
    return std::floor(a) == std::floor(b) && isOnCentre(a) && isOnCentre(b);
}

/// The line from `from` to `to` moved across onto the pixel centres that it lies beside.
std::pair<PointF, PointF> onCentresOf(PointF from, PointF to) {
    const auto centre = [](double v) { return std::floor(v) + 0.5; };
    if (std::abs(to.y - from.y) <= std::abs(to.x - from.x)) return {{from.x, centre(from.y)}, {to.x, centre(from.y)}};
    return {{centre(from.x), from.y}, {centre(from.x), to.y}};
}

}  // namespace

std::optional<PassesBack::Stroke> PassesBack::note(PointF lastFrom, PointF start, PointF end, int width, bool soft,
                                                   bool opaque) {
    const double back = outrun_ ? 0 : lengthRunBack(lastFrom, start, end);
    if (back == 0) return std::nullopt;
    const bool again =
        passes_ > 1 && ((over_[0] == start && over_[1] == end) || (over_[0] == end && over_[1] == start));
    passes_ = again ? passes_ + 1 : 2;
    over_ = {start, end};
    // The raster paints each pass over the ones before. Its cross-sections run across the axis that the walk follows,
    // and an even width's extra pixel lies on the left of each, so passes both ways cover width + 1 pixels there:
    // across a slanted line, no more than its stroke may already show. A further opaque pass over the same stretch
    // adds nothing to that, so its stroke takes the place of the one before.
    double stroke = width;
    int coats = 1;
    if (width % 2 == 0) {
        stroke = std::max(stroke, (width + 1) / dashScaleOf(start, end));
        replaces_ = again && opaque;
        if (opaque && stroke <= width) return std::nullopt;
    } else {
        // An odd width's pass paints again the pixels of the one before, each as much as the first did, which is what
        // one more stroke of the line paints over its own: strokes stack as passes do. Solid pixels stay as they are,
        // as does a crisp line and one through the pixel centres along a row or column, which has no soft edge.
        const bool onCentres = soft && liesOnCentres(start, end);
        if (opaque && (!soft || onCentres)) return std::nullopt;
        // A translucent one darkens the pixels it lies on, and only them, however often it passes. Without soft edges,
        // one stroke in the colour of all its coats shows every pass over the same stretch exactly.
        replaces_ = again && onCentres;
        if (replaces_) coats = passes_ - 1;
        if (onCentres) std::tie(start, end) = onCentresOf(start, end);
    }
    if (strokes_ == kMostStrokes) {
        // An opaque pass over the stretch last stroked shows no more than that stroke does.
        outrun_ = !(replaces_ && opaque);
        return std::nullopt;
    }
    ++strokes_;
    const double along = length(end - start);
    const PointF to = back < along ? start + (end - start) * (back / along) : end;
    // The picture ends a line with the cross-section through its last pixel, half a pixel beyond its end. The square
    // cap of a stroke of odd width beyond 1 reaches farther, which passes stacked there would build up, so it is drawn
    // in to end where the picture does.
    const double inset = width % 2 == 1 ? (width - 1) / 2 : 0;
    if (inset == 0 || back <= 2 * inset + 1) return Stroke{start, to, stroke, coats};
    const PointF step = (end - start) * (inset / along);
    return Stroke{start + step, to - step, stroke, coats};
}

bool isDiagonalOnCentres(PointF from, PointF to) {
    const PointF along = to - from;
    return std::abs(std::abs(along.x) - std::abs(along.y)) < kWholeWithin && along.x != 0 &&
           std::ranges::all_of(std::array{from.x, from.y, to.x, to.y}, isOnCentre);
}

bool isLevelOrUprightOnCentres(PointF from, PointF to) {
    return (from.x == to.x || from.y == to.y) &&
           std::ranges::all_of(std::array{from.x, from.y, to.x, to.y}, isOnCentre);
}

double lengthOf(std::span<const PointF> points) {
    double along = 0;
    for (std::size_t i = 1; i < points.size(); ++i) along += length(points[i] - points[i - 1]);
    return along;
}

double pixelsCrossedBy(std::span<const PointF> points) {
    double crossed = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double across = std::abs(std::floor(points[i].x) - std::floor(points[i - 1].x));
        const double down = std::abs(std::floor(points[i].y) - std::floor(points[i - 1].y));
        crossed += std::max(across, down);
    }
    return crossed;
}

double dashScaleOf(PointF from, PointF to) {
    const PointF extent = to - from;
    const double steps = maxNorm(extent);
    return steps > 0 && std::isfinite(steps) ? std::hypot(extent.x, extent.y) / steps : 1;
}

}  // namespace zovella
