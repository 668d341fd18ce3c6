#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/canvas/glyph.h"
#include "engine/text/fontname.h"
#include "engine/text/freetype.h"

namespace zovella {

/// A reading of the clock by which the font caches age.
using Seconds = std::int64_t;

/// A font size in points.
struct FontSize {
    double height = 0;
    double width = 0;  ///< 0 means as wide as high.
};

/// An open face of a font file. All its sizes share one FreeType face.
class OpenFont {
public:
    OpenFont(FreeTypeFace face, bool isType1) : face_(std::move(face)), isType1_(isType1) {}

    FT_Face face() const { return face_.get(); }
    bool isType1() const { return isType1_; }

    /// Makes `pixels` the FreeType face's size, or the nearest that a bitmap font has.
    void selectSize(Size pixels);

private:
    FreeTypeFace face_;
    bool isType1_;
    Size currentSize_{-1, -1};
};

/// All that a face takes from its size in points. Sizes that agree on it draw alike, so they can share one face.
struct SizeClass {
    explicit SizeClass(FontSize size);

    int pixelWidth, pixelHeight;
    int sizeInPixels;  ///< That of the narrower side, or of the height when no width is given.
    /// Whether the larger side reaches the sizes from which bold text, and other text, is smoothed automatically.
    bool smoothIfBold, smoothIfRegular;

    friend auto operator<=>(const SizeClass&, const SizeClass&) = default;
};

/// A font file at one size and imitated style, with the glyphs rendered so far.
class LibTTFSizedFontFace final : public FontFace {
public:
    LibTTFSizedFontFace(std::shared_ptr<OpenFont> font, SizeClass size, FontStyle imitated);

    std::shared_ptr<const FontGlyph> getGlyph(int code, int antiAliasType) override;
    bool isItalic() const override { return style_.italic; }
    bool isBold() const override { return style_.bold; }
    int getSizeInPixels() const override { return size_.sizeInPixels; }
    Size getPixelSize() const override;
    const char* getFamilyName() const override { return familyName_.c_str(); }
    const char* getGenericFamily() const override { return genericFamily_; }

    void markUsed(Seconds now) { lastUsed_ = timeStamp_ = now; }
    /// Drops the glyphs that have long been unused, and tells whether the same is true of the whole face.
    bool sweep(Seconds now);

private:
    struct CachedGlyph {
        std::shared_ptr<const FontGlyph> glyph;
        Seconds lastUsed = 0;
    };

    Size pixels() const { return {size_.pixelWidth, size_.pixelHeight}; }
    int effectiveType(int antiAliasType) const;
    std::shared_ptr<const FontGlyph> render(int code, int antiAliasType);
    /// Whether the font draws its characters as pictures in colours of their own, from bitmaps of a few sizes.
    bool hasColorPictures() const;
    /// How much the pictures of the size now selected are scaled to this face's size: 1 for other fonts.
    double pictureScale() const;

    std::shared_ptr<OpenFont> font_;
    SizeClass size_;
    FontStyle imitated_, style_;
    std::string familyName_;
    const char* genericFamily_;
    bool autoAntiAlias_;
    Seconds lastUsed_ = 0;
    Seconds timeStamp_ = 0;  ///< The latest time that the driver told; it saves reading the clock for every glyph.
    std::unordered_map<std::uint64_t, CachedGlyph> glyphs_;
    /// Shared only while some text shows them: a minute's worth of them could fill the memory.
    std::unordered_map<std::uint64_t, std::weak_ptr<const FontGlyph>> largeGlyphs_;
};

/// A face of a font file that has been found, with its sizes in use. It is closed while it has none.
class LibTTFFontFace {
public:
    LibTTFFontFace(FontFile file, FreeTypeFace face);

    /// Opens the file again if it was closed. False when that fails.
    bool reopen(const FreeTypeLibrary& library, int index);
    /// The file must be open.
    std::shared_ptr<FontFace> sizedFace(FontSize size, FontStyle imitated, Seconds now);
    /// Drops what has long been unused.
    void sweep(Seconds now);

private:
    // By what a face draws, not by twentieths of a point: sizes that draw apart may share a twentieth, never a face.
    using SizeKey = std::pair<FontStyle, SizeClass>;

    void adopt(FreeTypeFace face);

    FontFile file_;
    std::shared_ptr<OpenFont> font_;
    std::map<SizeKey, std::shared_ptr<LibTTFSizedFontFace>> sizes_;
};

}  // namespace zovella
