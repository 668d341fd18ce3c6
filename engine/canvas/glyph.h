#pragma once

#include <zovella/constants.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/kel/convert.h"
#include "engine/kel/geometry.h"

// What the text layout hands to a canvas to draw.

namespace zovella {

class FontFace;

/// What the bytes of a glyph's bitmap mean. Each is a coverage from 0 to 255.
enum class GlyphFormat {
    Plain,          ///< One byte per pixel.
    GreySubPixel,   ///< One byte per pixel, made from a sub-pixel rendering and blended with gamma.
    ColorSubPixel,  ///< Three bytes per pixel: red, green, blue.
    /// A picture in colours of its own, such as an emoji: four bytes per pixel, blue, green and red multiplied by the
    /// opacity, then the opacity.
    OwnColors,
};

/// One rendered character. It never changes, so any thread may read it. Measures are in pixels.
struct FontGlyph {
    const FontFace* face = nullptr;  ///< The face that made it.
    double advance = 0;
    double verticalAdvance = 0;
    int top = 0;   ///< From the baseline up to the first row.
    int left = 0;  ///< From the pen to the first column.
    int rowBytes = 0;
    int rows = 0;
    std::vector<std::uint8_t> bitmap;
    GlyphFormat format = GlyphFormat::Plain;
    bool isMissingBox = false;  ///< The hollow box that stands for a character that the fonts lack.

    int bytesPerPixel() const {
        return format == GlyphFormat::ColorSubPixel ? 3 : format == GlyphFormat::OwnColors ? 4 : 1;
    }
    int width() const { return rowBytes / bytesPerPixel(); }
    const std::uint8_t* row(int y) const { return bitmap.data() + static_cast<std::size_t>(y) * rowBytes; }
};

/// A font at one size.
class FontFace {
public:
    virtual ~FontFace() = default;

    /// The glyph of `code`, or null when the face lacks it. Code 0 gives the box that stands for missing characters.
    /// This is the only operation that needs the font lock.
    virtual std::shared_ptr<const FontGlyph> getGlyph(int code, int antiAliasType) = 0;

    virtual bool isItalic() const = 0;
    virtual bool isBold() const = 0;
    virtual int getSizeInPixels() const = 0;
    /// The em square in pixels: the width and height that the glyphs are drawn at, which differ for a font that is
    /// stretched or squeezed.
    virtual Size getPixelSize() const = 0;
    virtual const char* getFamilyName() const = 0;
    /// The kind of letters, as a viewer that lacks the font can stand in for it: "serif", "sans-serif" or "monospace".
    virtual const char* getGenericFamily() const = 0;

    int ascender = 0;   ///< Pixels above the baseline.
    int descender = 0;  ///< Pixels below the baseline.
    int height = 0;     ///< Pixels from one baseline to the next.
    /// The advance of a space as viewers of documents lay it, without hinting; 0 when the face has no space.
    double spaceAdvance = 0;
};

/// One positioned character of a line, or a spacer. Measures are in pixels, and y grows upwards from the line's top.
struct Glyph {
    /// The `code` of a spacer.
    static constexpr wchar_t kSpacer = 0xFFFF;

    wchar_t code = kSpacer;                  ///< The character as written, whatever form `glyph` shows.
    wchar_t form = 0;                        ///< The character that `glyph` shows, when it is not `code`.
    std::shared_ptr<FontFace> face;          ///< May be null.
    std::shared_ptr<const FontGlyph> glyph;  ///< Null for a spacer.
    int antiAliasType = kNoAntiAlias;
    int color = kAutoColor;  ///< `kAutoColor` is the colour given when drawing.
    int bgColor = kTransparent;
    int underline = 0;      ///< The thickness.
    double x0 = 0, y0 = 0;  ///< The pen before the record.
    double x1 = 0, y1 = 0;  ///< The pen after it.
    int xOffset = 0;        ///< A character's shift to the right; a spacer's advance.
    int yOffset = 0;        ///< A character's shift upwards; the position in the line to which a spacer advances.

    /// Where a combining mark is drawn from its pen to stand centred over the character before it, x to the right and
    /// y upwards. Such a mark takes no room of its own.
    struct MarkShift {
        double x = 0;
        int y = 0;
        /// Drawn through or around the letter rather than above or below it, where a font that can't place it over
        /// a given letter leaves it beside that letter.
        bool crossesLetter = false;
    };
    std::optional<MarkShift> overPrevious;

    int colorOr(int fallback) const { return color == kAutoColor ? fallback : color; }
    /// The character that `glyph` shows: a bracket mirrored or an Arabic letter joined to its neighbours.
    wchar_t shown() const { return form != 0 ? form : code; }

    /// The canvas pixel of the character's pen, for a line whose top left corner is at `origin`.
    Point penAt(Point origin) const {
        const MarkShift shift = overPrevious.value_or(MarkShift{});
        return {kel::limitPixels(origin.x) + kel::roundPixels(x0 + xOffset + shift.x),
                kel::limitPixels(origin.y) - kel::roundPixels(y0 + yOffset + shift.y)};
    }
};

}  // namespace zovella
