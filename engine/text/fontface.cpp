/*
 * Holds the font files that are open, the sizes in use of each, and the glyphs drawn at each size.
 * `LibTTFFontFace` owns a file and its sized faces, which all share one `OpenFont` and therefore
 * one FreeType face with a single current size. Code that loads glyphs or reads metrics must thus
 * call `selectSize` first. `sweep` runs from the file down to the glyphs, dropping what is idle
 * and held by nobody else, and closes the file once no size is left.
 */
#include "engine/text/fontface.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include "engine/kel/text.h"
#include "engine/text/glyphbitmap.h"

namespace zovella {
namespace {

constexpr Seconds kIdleLimit = 60;
// Larger bitmaps are not kept alive by the cache, only found again while somebody else holds them.
constexpr std::size_t kMaxCachedGlyphBytes = 1 << 15;

bool isIdle(Seconds lastUsed, Seconds now) { return std::abs(now - lastUsed) >= kIdleLimit; }

/// At 96 dots per inch, rounded.
int toPixels(double points) { return kel::toInt(points * 96 + 36) / 72; }

/// Goes by the extension: .pfa, .pfb and the like.
bool isType1Path(std::string_view path) {
    // The last four characters are compared, so the path must be longer than the bare extension.
    return path.size() > 4 && kel::startsWithIgnoreCase(path.substr(path.size() - 4), ".pf");
}

/// Fixed advances make a monospace font. Otherwise the font's own class tells serif from sans-serif, or failing that
/// the serif style of its PANOSE number; a font that says neither is taken for sans-serif, the commoner kind.
const char* genericFamilyOf(FT_Face face) {
    // Classes 1 to 5 and 7 are kinds of serif; PANOSE serif styles 2 to 10 are serifs, for Latin text.
    constexpr int kSlabSerifs = 5, kFreeformSerifs = 7, kSansSerif = 8, kLatinText = 2, kFirstSerif = 2,
                  kFirstSans = 11;
    if (FT_IS_FIXED_WIDTH(face)) return "monospace";
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF.
    if (!os2 || os2->version == 0xFFFF) return "sans-serif";
    // The high byte is the class and the low one the subclass: 0x0805 gives class 8.
    const int familyClass = os2->sFamilyClass >> 8;
    if (familyClass == kSansSerif) return "sans-serif";
    if ((familyClass >= 1 && familyClass <= kSlabSerifs) || familyClass == kFreeformSerifs) return "serif";
    const int serifStyle = os2->panose[1];
    if (os2->panose[0] == kLatinText && serifStyle >= kFirstSerif && serifStyle < kFirstSans) return "serif";
    return "sans-serif";
}

}  // namespace

void OpenFont::selectSize(Size pixels) {
    if (pixels == currentSize_) return;
    // Noted before the outcome is known, so a size that the font refuses is not tried again on
    // each call.
    currentSize_ = pixels;
    // A font of bitmaps refuses sizes that it does not have. The nearest height is then taken: of
    // 20 and 109, a wish for 32 gets 20.
    if (FT_Set_Pixel_Sizes(face(), pixels.width, pixels.height) == FT_Err_Ok || face_->num_fixed_sizes < 1) return;

    const std::span sizes(face_->available_sizes, face_->num_fixed_sizes);
    const auto nearest = std::ranges::min_element(
        sizes, {}, [&](const FT_Bitmap_Size& size) { return std::abs(size.height - pixels.height); });
    // By index, because the width and height that a font lists need not be sizes that FreeType accepts for it.
    FT_Select_Size(face(), static_cast<int>(nearest - sizes.begin()));
}

// A side of 0 is left open. Width 0 and height 12 points give 0 and 16 pixels, as (12 * 96 + 36) /
// 72 is cut to 16, and `sizeInPixels` then follows the larger side. Such a text is smoothed if
// bold, but not if regular.
SizeClass::SizeClass(FontSize size) : pixelWidth(toPixels(size.width)), pixelHeight(toPixels(size.height)) {
    const auto [smaller, larger] = std::minmax(size.width, size.height);
    sizeInPixels = toPixels(smaller > 0 ? smaller : larger);
    // Thin strokes stay sharper without smoothing.
    smoothIfBold = larger >= 8;
    smoothIfRegular = larger >= 15;
}

LibTTFSizedFontFace::LibTTFSizedFontFace(std::shared_ptr<OpenFont> font, SizeClass size, FontStyle imitated)
    : font_(std::move(font)), size_(size), imitated_(imitated) {
    const FT_Face face = font_->face();
    style_ = {imitated.bold || (face->style_flags & FT_STYLE_FLAG_BOLD) != 0,
              imitated.italic || (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0};
    if (face->family_name) familyName_ = face->family_name;
    genericFamily_ = genericFamilyOf(face);

    // Needs `style_`, imitated boldness included, so it must come after it.
    autoAntiAlias_ = font_->isType1() || (style_.bold ? size.smoothIfBold : size.smoothIfRegular);

    font_->selectSize(pixels());
    const double scale = pictureScale();
    const auto wholePixels = [&](FT_Pos measure) {
        // FreeType measures in 64ths of a pixel, and both ways round down. A descender of -200
        // becomes -4 and is stored as 4, so it is never cut short.
        return kel::saturatePixels(scale == 1 ? measure >> 6 : kel::floorToInt(scale * measure / 64));
    };
    ascender = wholePixels(face->size->metrics.ascender);
    descender = std::abs(wholePixels(face->size->metrics.descender));
    height = wholePixels(face->size->metrics.height);
    // Advances come in 65536ths of a pixel here: 294912 is 4.5. Without a space glyph, or with
    // scaled pictures, `spaceAdvance` keeps its initial value.
    if (const FT_UInt space = FT_Get_Char_Index(face, ' '); space != 0 && scale == 1) {
        FT_Fixed advance = 0;
        if (FT_Get_Advance(face, space, FT_LOAD_NO_HINTING, &advance) == FT_Err_Ok) spaceAdvance = advance / 65536.0;
    }
}

// Colour fonts with outlines are left out, since FreeType can size those itself.
bool LibTTFSizedFontFace::hasColorPictures() const {
    const FT_Face face = font_->face();
    return FT_HAS_COLOR(face) && !FT_IS_SCALABLE(face);
}

// The factor from the size of the stored pictures to the wanted one: 32 pixels from pictures of
// 128 give 0.25. Other fonts get exactly 1, which the constructor tests for.
double LibTTFSizedFontFace::pictureScale() const {
    const FT_Face face = font_->face();
    if (!hasColorPictures() || !face->size || face->size->metrics.y_ppem == 0) return 1;
    return static_cast<double>(getPixelSize().height) / face->size->metrics.y_ppem;
}

Size LibTTFSizedFontFace::getPixelSize() const {
    // FreeType takes a side of 0 as equal to the other.
    const Size pixels = this->pixels();
    return {pixels.width > 0 ? pixels.width : pixels.height, pixels.height > 0 ? pixels.height : pixels.width};
}

// Settles every request on one of the four concrete types before it becomes part of a cache key,
// so an automatic request shares its glyphs with the explicit type it amounts to. Type 1 fonts get
// plain smoothing in place of both ClearType kinds.
int LibTTFSizedFontFace::effectiveType(int antiAliasType) const {
    switch (antiAliasType) {
        case kNoAntiAlias:
        case kAntiAlias: return antiAliasType;
        case kClearTypeMono:
        case kClearTypeColor: return font_->isType1() ? kAntiAlias : antiAliasType;
        default: return autoAntiAlias_ ? kAntiAlias : kNoAntiAlias;
    }
}

std::shared_ptr<const FontGlyph> LibTTFSizedFontFace::getGlyph(int code, int antiAliasType) {
    const int type = effectiveType(antiAliasType);
    // The type fills the upper half and the code the lower. Without the cast to 32 bits, a
    // negative code would spread its sign over the type.
    const std::uint64_t key = static_cast<std::uint64_t>(type) << 32 | static_cast<std::uint32_t>(code);
    auto entry = glyphs_.find(key);
    if (entry == glyphs_.end()) {
        // The entry may have outlived its glyph. Then `lock` gives null, and the glyph is drawn
        // again and replaces it.
        if (const auto large = largeGlyphs_.find(key); large != largeGlyphs_.end())
            if (auto glyph = large->second.lock()) return glyph;
        auto glyph = render(code, type);
        if (!glyph) return nullptr;
        if (glyph->bitmap.size() > kMaxCachedGlyphBytes) {
            largeGlyphs_[key] = glyph;
            return glyph;
        }
        entry = glyphs_.emplace(key, CachedGlyph{std::move(glyph)}).first;
    }
    // No time is passed in, so the glyph gets the stamp that the face already holds, such as
    // `sweep` leaves there.
    entry->second.lastUsed = timeStamp_;
    return entry->second.glyph;
}

std::shared_ptr<const FontGlyph> LibTTFSizedFontFace::render(int code, int antiAliasType) {
    const FT_Face face = font_->face();
    const FT_UInt index = code == 0 ? 0 : FT_Get_Char_Index(face, static_cast<std::uint32_t>(code));
    // Code 0 asks for the box that stands for missing characters. Any other code that the font
    // lacks gives null, which is not cached.
    if (index == 0 && code != 0) return nullptr;

    // Another size that shares this FreeType face may have been selected since the last glyph.
    font_->selectSize(pixels());
    const FT_Int32 hinting = antiAliasType == kAntiAlias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_LCD;
    const bool inColors = hasColorPictures();
    const FT_Int32 flags = hinting | FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH | (inColors ? FT_LOAD_COLOR : 0);
    if (FT_Load_Glyph(face, index, flags) != FT_Err_Ok) return nullptr;

    // Pictures in a font of bitmaps come at the size that it was drawn for, which is seldom the text's.
    const double scale = pictureScale();
    auto glyph = std::make_shared<FontGlyph>();
    glyph->face = this;
    glyph->advance = scale * static_cast<double>(face->glyph->advance.x) / 64;
    glyph->verticalAdvance = height;
    // Tested first, so that the box is drawn in colour fonts as well.
    if (index == 0)
        renderMissingBox(*glyph, face->glyph, scale);
    else if (inColors && face->glyph->format == FT_GLYPH_FORMAT_BITMAP)
        renderColorPicture(*glyph, face->glyph, scale);
    else
        renderBitmap(*glyph, face->glyph, antiAliasType, imitated_);
    return glyph;
}

bool LibTTFSizedFontFace::sweep(Seconds now) {
    timeStamp_ = now;
    std::erase_if(glyphs_, [&](const auto& entry) {
        // A count of 1 means that only the cache holds the glyph. Those in use elsewhere stay,
        // however old, and keep the sized face from being reported as idle.
        return entry.second.glyph.use_count() == 1 && isIdle(entry.second.lastUsed, now);
    });
    return glyphs_.empty() && isIdle(lastUsed_, now);
}

LibTTFFontFace::LibTTFFontFace(FontFile file, FreeTypeFace face) : file_(std::move(file)) { adopt(std::move(face)); }

void LibTTFFontFace::adopt(FreeTypeFace face) {
    if (face) font_ = std::make_shared<OpenFont>(std::move(face), isType1Path(file_.path));
}

// Does nothing while the font is open. Otherwise it uses `file_`, which outlasts the closing for
// this purpose.
bool LibTTFFontFace::reopen(const FreeTypeLibrary& library, int index) {
    if (!font_) adopt(openFreeTypeFace(library, file_, index));
    return font_ != nullptr;
}

std::shared_ptr<FontFace> LibTTFFontFace::sizedFace(FontSize size, FontStyle imitated, Seconds now) {
    const SizeClass sizeClass(size);
    // A new key starts out as null and is filled below. The font must be open by then, which
    // `cachedOpenFace` ensures through `reopen`.
    auto& face = sizes_[{imitated, sizeClass}];
    if (!face) face = std::make_shared<LibTTFSizedFontFace>(font_, sizeClass, imitated);
    face->markUsed(now);
    return face;
}

void LibTTFFontFace::sweep(Seconds now) {
    // `sweep` stands before the count so that it runs for every size, trimming the glyphs even of
    // faces that are still held.
    std::erase_if(sizes_, [&](const auto& entry) { return entry.second->sweep(now) && entry.second.use_count() == 1; });
    // Gives up only this share of the font; it closes when the last holder lets go.
    if (sizes_.empty()) font_.reset();
}

}  // namespace zovella
