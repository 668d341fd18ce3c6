#pragma once

#include <zovella/constants.h>

#include <string>

#include "engine/canvas/svg/svgbuilder.h"

namespace zovella {

class SVGPaints;

/// Characters that share a font, a colour and a baseline.
struct SVGTextSpan {
    std::string family;
    int pixelSize = 0;
    bool bold = false, italic = false;
    PointF origin;           ///< The start of the baseline, on the canvas.
    int color = kAutoColor;  ///< `kAutoColor` inherits the colour of the whole text.
    std::u32string characters;
};

/// Writes one "tspan" element. Characters that XML cannot hold are left out.
void textSpan(SVGBuilder& out, const SVGTextSpan& span, const SVGPaints& paints);

}  // namespace zovella
