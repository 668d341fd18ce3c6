#pragma once

#include <zovella/constants.h>

#include <span>
#include <string>
#include <vector>

#include "engine/canvas/svg/svgbuilder.h"

namespace zovella {

class SVGPaints;

/// Characters that share a font, a colour and a baseline.
struct SVGTextSpan {
    std::string family;
    int pixelSize = 0;   ///< The width of the em square.
    double stretch = 1;  ///< The height of the em square over its width.
    bool bold = false, italic = false;
    double baseline = 0;        ///< On the canvas.
    int color = kAutoColor;     ///< `kAutoColor` inherits the colour of the whole text.
    std::u32string characters;  ///< In the order in which they are shown, from left to right, a mark after its letter.
    std::vector<double> x;      ///< Where the pen of each character stands on the canvas; a mark's is its letter's.
    Rect ink = {};              ///< The pixels that the picture's glyphs cover.
    /// A mark that a space carries, one that the picture draws away from where its font would put it or that opens
    /// the span, by its index in `characters`, with the pen on the canvas that the picture draws it from.
    struct MovedMark {
        std::size_t index = 0;
        Point pen;
    };
    std::vector<MovedMark> movedMarks = {};  ///< In the order of their indices.
    double spaceAdvance = 0;                 ///< Of the font, as viewers lay it.
    /// For a viewer without the font: "serif", "sans-serif" or "monospace".
    std::string genericFamily = "sans-serif";
};

/// Writes one "text" element that shows the spans, which must share their `stretch`, as they were laid out: each
/// character at its own position and in its own order, in `color` where a span has none of its own. Characters that XML
/// cannot hold are left out.
void textElement(SVGBuilder& out, SVGId id, std::span<const SVGTextSpan> spans, const SVGPaints& paints, Color color);
/// The transform that undoes the scaling of a text element whose spans are stretched by `stretch`, or none.
std::string undoStretch(double stretch);

}  // namespace zovella
