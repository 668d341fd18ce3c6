#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/glyph.h"
#include "engine/text/bidi.h"

namespace zovella {

class TextParser;

/// The records of a piece of text that has no line breaks, images or blocks in it.
struct GlyphRun {
    std::vector<Glyph> glyphs;
    /// One for each record, in logical order even after the records have been reordered. Empty unless the text has
    /// right-to-left characters.
    std::vector<BidiLevel> levels;
};

/// Reads `text` in the parser's current style, with brackets mirrored and Arabic letters joined, and, unless the run
/// is `vertical`, combining marks centred over their letters. Takes `TTFMutex`.
GlyphRun makeGlyphRun(TextParser& parser, std::wstring_view text, TextDirection direction, bool vertical);

/// Brings the records from `start` up to `end` into the order in which they are shown.
void reorderForDisplay(GlyphRun& run, int start, int end);

}  // namespace zovella
