/*
 * Lays out text in the canvas's fonts and puts glyphs on its surface and, where there is a
 * recorder, in the document. The overloads that take a position lay the text out, draw it once and
 * let it go; the others return a `TTFText` that the caller keeps and later gives to `close`. Both
 * kinds pass through `textEx`, where the canvas's text mode becomes the glyph type. `renderGlyphs`
 * takes glyphs that already have their places, and reads the text mode again for the gamma.
 */
#include <zovella/constants.h>
#include <zovella/owned.h>
#include <zovella/ttftext.h>

#include <climits>

#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/effects.h"
#include "engine/canvas/fontsettings.h"
#include "engine/canvas/glyphpainter.h"
#include "engine/canvas/recordasimage.h"
#include "engine/canvas/svg/drawsvg.h"

namespace zovella {
namespace {

// The default is looked up only once: where it is itself `kAutoAntiAlias`, that value goes on to
// the fonts and means smoothing by size.
int withDefaultMode(int mode) { return mode == kAutoAntiAlias ? getDefaultTextAA() : mode; }

/// To the fonts, `kAutoAntiAlias` means smoothing by size, which a canvas calls `kCompatAntiAlias`.
int glyphTypeOf(int mode) { return mode == kCompatAntiAlias ? kAutoAntiAlias : getTextAAType(withDefaultMode(mode)); }

/// Draws the text that `layOut` gives, unless its colour makes that pointless.
template <class LayOut>
void drawText(DrawArea& canvas, Point at, int color, int align, LayOut layOut) {
    // The colour is tested before `layOut` runs, so transparent text costs no layout.
    const int resolved = canvas.getARGBColor(color);
    if (resolved != kTransparent) Owned<TTFText>(layOut())->draw(at.x, at.y, resolved, align);
}

}  // namespace

void DrawAreaImpl::text(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                        double angle, bool vertical, int x, int y, int color, int align) {
    // The lambda picks the overload without a position, which returns the layout. It may capture
    // by reference because `drawText` calls it before returning.
    drawText(*this, {x, y}, color, align,
             [&] { return text(str, font, fontIndex, fontHeight, fontWidth, angle, vertical); });
}

void DrawAreaImpl::text(const wchar_t* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                        double angle, bool vertical, int x, int y, int color, int align) {
    drawText(*this, {x, y}, color, align,
             [&] { return text(str, font, fontIndex, fontHeight, fontWidth, angle, vertical); });
}

void DrawAreaImpl::text(const char* str, const char* font, double fontSize, int x, int y, int color) {
    text(str, font, 0, fontSize, fontSize, 0, false, x, y, color, kTopLeft);
}

void DrawAreaImpl::text(const wchar_t* str, const char* font, double fontSize, int x, int y, int color) {
    text(str, font, 0, fontSize, fontSize, 0, false, x, y, color, kTopLeft);
}

TTFText* DrawAreaImpl::text(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                            double angle, bool vertical) {
    // `INT_MAX` leaves the number of lines without a practical limit.
    return textEx(str, font, fontIndex, fontHeight, fontWidth, angle, vertical, 0, INT_MAX);
}

TTFText* DrawAreaImpl::text(const wchar_t* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                            double angle, bool vertical) {
    return textEx(str, font, fontIndex, fontHeight, fontWidth, angle, vertical, 0, INT_MAX);
}

TTFText* DrawAreaImpl::text(const char* str, const char* font, double fontSize) {
    return text(str, font, 0, fontSize, fontSize, 0, false);
}

TTFText* DrawAreaImpl::text(const wchar_t* str, const char* font, double fontSize) {
    return text(str, font, 0, fontSize, fontSize, 0, false);
}

TTFText* DrawAreaImpl::textEx(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                              double angle, bool vertical, int maxWidth, int maxLines) {
    // The glyph type is fixed here, at layout. A mode set between layout and drawing changes only
    // the gamma that `renderGlyphs` reads.
    return TTFText::create(this, str, font, fontIndex, fontHeight, fontWidth, angle, vertical,
                           glyphTypeOf(textAntiAlias_), maxWidth, maxLines);
}

TTFText* DrawAreaImpl::textEx(const wchar_t* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                              double angle, bool vertical, int maxWidth, int maxLines) {
    return TTFText::create(this, str, font, fontIndex, fontHeight, fontWidth, angle, vertical,
                           glyphTypeOf(textAntiAlias_), maxWidth, maxLines);
}

void DrawAreaImpl::close(TTFText* text) { TTFText::destroy(text); }

void DrawAreaImpl::setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic) {
    int index = 0;
    // A null or empty name keeps the entry as it was.
    for (const char* font : {normal, bold, italic, boldItalic}) {
        if (font && *font) fonts_.set(index, font);
        // Counts skipped names too, so that each font keeps its entry: with only `bold` given,
        // entry 1 changes and 0, 2 and 3 stay.
        ++index;
    }
}

// Unlike `setDefaultFonts`, this passes an empty name on, which blanks the entry.
void DrawAreaImpl::setFontTable(int index, const char* font) { fonts_.set(index, font); }

const char* DrawAreaImpl::resolveFont(const char* name) const { return fonts_.resolve(name); }

void DrawAreaImpl::renderGlyphs(const Glyph* glyphs, int start, int end, int x, int y, int color) {
    // The range excludes `end`. An `end` before `start` gives no records rather than a negative
    // length: 5 and 3 become 5 and 5.
    const std::span records(glyphs + start, glyphs + std::max(start, end));
    const auto paint = [&] {
        paintGlyphs(surface_, records, {x, y}, color, getTextAAGamma(withDefaultMode(textAntiAlias_)));
    };
    // Each row of a glyph starts its dash afresh, which no vector text follows: the document holds the pixels.
    if (recorder_ && recorder_->paints().followsDrawingOrder(static_cast<Color>(color))) {
        // Has to exist before the painting and be finished after it. Returning here keeps the same
        // glyphs from being recorded a second time as characters.
        RecordAsImage pixels(*this);
        paint();
        return pixels.finish();
    }
    // The document gets characters where it can, while the surface gets pixels from the same
    // records, origin and colour.
    if (recorder_) recordGlyphs(*recorder_, records, {x, y}, color, surface_.bounds());
    paint();
}

}  // namespace zovella

bool DrawArea::testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
                        char* buffer) {
    // The signature has no length for `buffer`, so `kFontReportSize` goes along with it and the
    // caller has to provide that much room.
    return TTFText::test(font, fontIndex, fontHeight, fontWidth, angle, buffer, kFontReportSize);
}
