#pragma once

#include <zovella/constants.h>

#include <vector>

class Axis;

// The lines of constant value that an axis asks for, whether they go on the walls or on a surface.

namespace zovella {

struct GuideLine {
    double value;
    int color;
    int width;
};

struct GridColors {
    int major = kTransparent, minor = kTransparent;

    bool isVisible() const { return major != kTransparent || minor != kTransparent; }
    /// Takes over a caller's colours: `kAutoColor` as the minor one means the major one, and otherwise keeps the old.
    void update(int newMajor, int newMinor);
};

/// `value`, unless it is -1, which stands for `fallback`.
constexpr int givenOr(int value, int fallback) { return value == -1 ? fallback : value; }

/// A line for each tick.
std::vector<GuideLine> gridLinesOf(const Axis& axis, GridColors colors);
/// The visible lines of the marks that are drawn on top, or of the others.
std::vector<GuideLine> markLinesOf(Axis& axis, bool onTop);

}  // namespace zovella
