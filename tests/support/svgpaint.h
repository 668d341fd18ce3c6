#pragma once

#include <zovella/arrays.h>
#include <zovella/drawarea.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "engine/canvas/color.h"

namespace zovella::test {

/// How near a viewer's painting of an SVG document comes to a canvas's own pixels, both laid on white.
struct Likeness {
    /// The largest channel's difference, averaged over every pixel, in levels of 255.
    double meanDifference = 0;
    /// The percentage of 6 x 6 blocks whose mean colours differ by more than 30 levels in some channel.
    double blocksApart = 0;
};

/// `svg` painted by librsvg into `width` x `height` pixels on white, row by row, as opaque colours; empty when librsvg
/// can't read it.
std::vector<Color> paintSvg(std::string_view svg, int width, int height);

/// How `svg`, painted at the canvas's size, looks beside the canvas's pixels; -1 in both measures when the document
/// can't be painted, which also fails the running test. Ordinary charts come to 0.1-0.7 % blocks apart.
Likeness likenessOf(const DrawArea& canvas, std::string_view svg);
Likeness likenessOf(const DrawArea& canvas, MemBlock svg);

std::ostream& operator<<(std::ostream& out, const Likeness& likeness);

}  // namespace zovella::test
