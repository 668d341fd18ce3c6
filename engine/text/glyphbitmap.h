#pragma once

#include "engine/canvas/glyph.h"
#include "engine/text/fontname.h"
#include "engine/text/freetype.h"

namespace zovella {

/// Renders the glyph loaded in `slot` into the bitmap fields of `glyph`, imitating the styles set in `imitated`.
/// `antiAliasType` is `kNoAntiAlias`, `kAntiAlias`, `kClearTypeMono` or `kClearTypeColor`.
void renderBitmap(FontGlyph& glyph, FT_GlyphSlot slot, int antiAliasType, FontStyle imitated);

/// Gives `glyph` a hollow rectangle as large as the glyph loaded in `slot`, or of the usual proportions for the size
/// selected scaled by `scale`.
void renderMissingBox(FontGlyph& glyph, FT_GlyphSlot slot, double scale);

/// Gives `glyph` the colour picture loaded in `slot`, a bitmap of blue, green, red and opacity, scaled by `scale` in
/// both directions. The advance is left as it is.
void renderColorPicture(FontGlyph& glyph, FT_GlyphSlot slot, double scale);

}  // namespace zovella
