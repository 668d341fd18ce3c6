#pragma once

#include <array>

#include "engine/canvas/color.h"
#include "engine/kel/geometry.h"

// The outline of a box with rounded corners, as the raster and the vector recorder both draw it.

namespace zovella {

/// The colours of the four sides of a box.
struct SideColors {
    Color left = kClear, top = kClear, right = kClear, bottom = kClear;

    static constexpr SideColors all(Color c) { return {c, c, c, c}; }
    constexpr bool uniform() const { return left == top && top == right && right == bottom; }
};

/// A quarter circle. Its colour blends vertically, from the top or bottom side's at `outerY` to the left or right
/// side's at the height of the centre.
struct BoxCorner {
    int radius;
    Point centre;
    Point start, end;  ///< Offsets from the centre, with y growing upwards.
    int outerY;
    Color outerColor, innerColor;

    constexpr bool blends() const { return outerColor != innerColor; }
};

/// A straight side and the corner that follows it.
struct BoxSide {
    Point from, to;
    Color color;
    BoxCorner corner;
};

/// The left, top, right and bottom sides.
constexpr std::array<BoxSide, 4> clockwiseSides(Rect box, CornerRadii radii, SideColors colors) {
    const auto [left, top, right, bottom] = box;
    const auto [r1, r2, r3, r4] = radii;
    const BoxCorner corners[] = {
        {r1, {left + r1, top + r1}, {-r1, 0}, {0, r1}, top, colors.top, colors.left},
        {r2, {right - r2, top + r2}, {0, r2}, {r2, 0}, top, colors.top, colors.right},
        {r3, {right - r3, bottom - r3}, {r3, 0}, {0, -r3}, bottom, colors.bottom, colors.right},
        {r4, {left + r4, bottom - r4}, {0, -r4}, {-r4, 0}, bottom, colors.bottom, colors.left},
    };
    return {{
        {{left, bottom - r4}, {left, top + r1}, colors.left, corners[0]},
        {{left + r1, top}, {right - r2, top}, colors.top, corners[1]},
        {{right, top + r2}, {right, bottom - r3}, colors.right, corners[2]},
        {{right - r3, bottom}, {left + r4, bottom}, colors.bottom, corners[3]},
    }};
}

}  // namespace zovella
