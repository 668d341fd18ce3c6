#pragma once

#include <span>

#include "engine/canvas/glyph.h"

namespace zovella {

class DrawSVG;
class Surface;

/// Blends the bitmaps of a line whose top-left corner is at `origin`. `color` serves records that have none, and
/// `gamma` (times 100) is for the sub-pixel formats.
void paintGlyphs(Surface& surface, std::span<const Glyph> records, Point origin, int color, int gamma);

/// Records the same line as one text element, with a span for each stretch of equal font, colour and baseline, on a
/// canvas of `bounds`.
void recordGlyphs(DrawSVG& recorder, std::span<const Glyph> records, Point origin, int color, Rect bounds);

}  // namespace zovella
