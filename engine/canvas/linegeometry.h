#pragma once

// The geometry of a painted line: which pixels a line of a given width covers, how it turns a corner, how far it
// reaches and where a band between two lines ends. The painter paints by these rules, and the SVG recorder writes
// outlines that cover the same pixels, so both take them from here.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/kel/geometry.h"

namespace zovella {

/// A pixel of a thin line is painted only nearer than this to it.
inline constexpr double kPaintedWithin = 31.0 / 32;
/// A pixel of a thin line is covered wholly, and the pixels beside it take less than half a sixteenth of the colour,
/// only nearer than this to it.
inline constexpr double kWholeWithin = 1.0 / 32;

/// At most the secant of the angle of a line of `slope` (across over along, at most 1 either way): distances across
/// the line grow by this from those along its cross-sections.
constexpr double secantAtMost(double slope) { return 1 + slope * slope / 2; }

/// The pixels of a cross-section on each side of its centre pixel.
struct WidthSplit {
    int before, after;
};

/// How a line of `width` pixels lies about its centre, walked along y when `steep` and against the axis when
/// `reversed`: the larger half of an even width lies to the left of the direction of travel.
constexpr WidthSplit splitOfWidth(int width, bool steep, bool reversed) {
    const int before = (width - (steep != reversed)) / 2;
    return {before, width - 1 - before};
}

/// The steps that the walk of a line from `from` to `to` takes along y when `steep`, or else along x, from its first
/// pixel to its last: one for each pixel that it passes, by which a dash pattern moves on.
inline double stepsAlong(PointF from, PointF to, bool steep) {
    return std::abs(std::floor(steep ? to.y : to.x) - std::floor(steep ? from.y : from.x));
}

/// The steps of a line's walk along its longer axis.
inline double stepsAlong(PointF from, PointF to) {
    return stepsAlong(from, to, std::abs(to.y - from.y) > std::abs(to.x - from.x));
}

/// The bevel that fills the outside of a turn of a wide line: a right triangle of rows that grow from the pixel of the
/// joint by `size` in the directions `sign`, each row one pixel shorter than the one before.
struct CornerBevel {
    Point sign;
    int size;
};

/// The bevel where a line of `width` turns from the main direction `in` to `out` (each a step of -1, 0 or 1 on both
/// axes), of the half of the width that lies on the outside of the turn; nothing where it goes straight on or that
/// half is empty.
constexpr std::optional<CornerBevel> bevelOf(Point in, Point out, int width) {
    const int turn = in.x * out.y - in.y * out.x;
    if (turn == 0) return std::nullopt;
    const int size = turn > 0 ? width / 2 : (width - 1) / 2;
    if (size <= 0) return std::nullopt;
    return CornerBevel{in - out, size};
}

/// How much longer than the bevel's `size` its first row reaches: how far the joint `apex` lies past the centre of
/// its pixel, `origin`, along `sign`.
constexpr double bevelOverhang(PointF apex, PointF origin, PointF sign) {
    return (apex.x - origin.x) * sign.x + (apex.y - origin.y) * sign.y;
}

/// The widest line that the picture paints, and so the document writes, on a canvas of `size`: as wide as its longer
/// side, past which the pixels that a wider line covers are the same. A canvas is never less than a pixel each way, so
/// a line a pixel wide is never narrowed.
constexpr int paintedLineWidth(int width, Size size) { return std::min(width, std::max(size.width, size.height)); }

/// Whether a band's border at `value` lies within a pixel of either end of the values that the band holds, from 0 to
/// `extent`. Such a border is drawn level at `valueInsideBand`.
constexpr bool liesAtBandEnd(double value, int extent) { return value < 1 || value > extent - 1.0; }

/// `value` brought at least half a pixel inside the ends of a band's values from 0 to `extent`; below an extent of 1,
/// `extent - 0.5`.
constexpr double valueInsideBand(double value, int extent) { return std::min(std::max(value, 0.5), extent - 0.5); }

}  // namespace zovella
