#include "engine/text/glyphbitmap.h"

#include FT_OUTLINE_H

#include <algorithm>

namespace zovella {
namespace {

using Byte = std::uint8_t;

constexpr int kSubPixels = 3;

/// Renders the slot and takes its box. False when there is nothing to draw; the glyph then has no rows.
bool renderSlot(FontGlyph& glyph, FT_GlyphSlot slot, FT_Render_Mode mode) {
    // FreeType gives a blank outline one monochrome pixel, which would count as ink.
    if (mode == FT_RENDER_MODE_MONO && slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points == 0)
        return false;
    if (FT_Render_Glyph(slot, mode) != FT_Err_Ok) return false;

    const int pixelMode = slot->bitmap.pixel_mode;
    if (pixelMode != FT_PIXEL_MODE_MONO && pixelMode != FT_PIXEL_MODE_GRAY && pixelMode != FT_PIXEL_MODE_LCD)
        return false;
    glyph.top = slot->bitmap_top;
    glyph.left = slot->bitmap_left;
    glyph.rows = static_cast<int>(slot->bitmap.rows);
    glyph.rowBytes = static_cast<int>(slot->bitmap.width);
    return true;
}

/// Replaces the bitmap by one with rows of `rowBytes`. `fill(y, row)` writes each, and may still read the old bitmap.
template <class Fill>
void rebuildRows(FontGlyph& glyph, int rowBytes, Fill fill) {
    std::vector<Byte> bitmap(static_cast<std::size_t>(rowBytes) * glyph.rows);
    for (int y = 0; y < glyph.rows; ++y) fill(y, bitmap.data() + static_cast<std::size_t>(y) * rowBytes);
    glyph.bitmap = std::move(bitmap);
    glyph.rowBytes = rowBytes;
}

void copyCoverage(FontGlyph& glyph, const FT_Bitmap& source) {
    const bool isMono = source.pixel_mode == FT_PIXEL_MODE_MONO;
    // A negative pitch means that the bottom row comes first.
    const int firstRow = source.pitch < 0 ? glyph.rows - 1 : 0;
    rebuildRows(glyph, glyph.rowBytes, [&](int y, Byte* row) {
        const Byte* in = source.buffer + static_cast<std::ptrdiff_t>(y - firstRow) * source.pitch;
        if (isMono)
            for (int x = 0; x < glyph.rowBytes; ++x) row[x] = in[x / 8] & 0x80 >> x % 8 ? 255 : 0;
        else
            std::copy_n(in, glyph.rowBytes, row);
    });
}

/// Adds to every pixel its left neighbour.
void embolden(FontGlyph& glyph, int bytesPerPixel) {
    rebuildRows(glyph, glyph.rowBytes + bytesPerPixel, [&](int y, Byte* row) {
        const Byte* in = glyph.row(y);
        for (int x = 0; x < glyph.rowBytes; ++x) {
            row[x] = static_cast<Byte>(std::min(255, row[x] + in[x]));
            row[x + bytesPerPixel] = in[x];
        }
    });
}

void slantOutline(FT_Outline& outline) {
    const FT_Matrix quarterSlant = {0x10000, 0x4000, 0, 0x10000};
    FT_Outline_Transform(&outline, &quarterSlant);
}

/// Shifts each row by a quarter of its height above the baseline.
void slantRows(FontGlyph& glyph, int bytesPerPixel) {
    const auto roundedQuarter = [&](int height) { return (height * bytesPerPixel + 2) >> 2; };
    const auto shiftAt = [&](int height) { return height >= 0 ? roundedQuarter(height) : -roundedQuarter(-height); };
    const int minShift = shiftAt(glyph.top - glyph.rows);
    rebuildRows(glyph, roundedQuarter(glyph.top) + glyph.rowBytes - minShift, [&](int y, Byte* row) {
        std::copy_n(glyph.row(y), glyph.rowBytes, row + shiftAt(glyph.top - y) - minShift);
    });
    glyph.left += minShift;
}

/// Spreads each sub-pixel over its neighbours to tame colour fringes, which adds a pixel on both sides. The weights sum
/// to more than 256, and so darken the text a little.
void filterSubPixels(FontGlyph& glyph) {
    constexpr int kPadding = 2 * kSubPixels;
    std::vector<Byte> levels(glyph.rowBytes + 2 * kPadding);
    rebuildRows(glyph, glyph.rowBytes + kPadding, [&](int y, Byte* row) {
        std::transform(glyph.row(y), glyph.row(y) + glyph.rowBytes, levels.begin() + kPadding, [](Byte v) {
            return v < 64 ? 0 : v < 192 ? 128 : 255;
        });
        for (int x = 0; x < glyph.rowBytes + kPadding; ++x) {
            const Byte* s = &levels[x + kSubPixels];
            row[x] = static_cast<Byte>(std::min(255, (16 * (s[-2] + s[2]) + 64 * (s[-1] + s[1]) + 112 * s[0]) >> 8));
        }
    });
    glyph.left -= 1;
}

void averageSubPixels(FontGlyph& glyph) {
    const int width = glyph.rowBytes / kSubPixels;
    rebuildRows(glyph, width, [&](int y, Byte* row) {
        const Byte* in = glyph.row(y);
        for (int x = 0; x < width; ++x, in += kSubPixels) row[x] = static_cast<Byte>((in[0] + 2 * in[1] + in[2]) >> 2);
    });
}

FT_Render_Mode renderModeOf(int antiAliasType) {
    if (antiAliasType == kNoAntiAlias) return FT_RENDER_MODE_MONO;
    return antiAliasType == kAntiAlias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_LCD;
}

}  // namespace

void renderBitmap(FontGlyph& glyph, FT_GlyphSlot slot, int antiAliasType, FontStyle imitated) {
    // Without smoothing, a slanted outline would lose its hinting and come out ragged.
    const bool slantsOutline =
        imitated.italic && antiAliasType != kNoAntiAlias && slot->format == FT_GLYPH_FORMAT_OUTLINE;
    if (slantsOutline) slantOutline(slot->outline);
    if (!renderSlot(glyph, slot, renderModeOf(antiAliasType))) return;

    const bool hasSubPixels = slot->bitmap.pixel_mode == FT_PIXEL_MODE_LCD;
    const int bytesPerPixel = hasSubPixels ? kSubPixels : 1;
    copyCoverage(glyph, slot->bitmap);
    if (imitated.bold) embolden(glyph, bytesPerPixel);
    if (imitated.italic && !slantsOutline) slantRows(glyph, bytesPerPixel);
    if (!hasSubPixels) return;

    filterSubPixels(glyph);
    glyph.format = antiAliasType == kClearTypeColor ? GlyphFormat::ColorSubPixel : GlyphFormat::GreySubPixel;
    if (glyph.format == GlyphFormat::GreySubPixel) averageSubPixels(glyph);
}

/// Some fonts leave their box for missing characters blank; theirs gets the usual proportions, so that what they lack
/// still shows.
void takeUsualBox(FontGlyph& glyph, FT_GlyphSlot slot, double scale) {
    const double em = slot->face->size ? scale * slot->face->size->metrics.y_ppem : 0;
    const double advance = glyph.advance > 0 ? glyph.advance : em / 2.0;
    glyph.left = kel::roundToInt(advance / 8);
    glyph.rowBytes = std::max(1, kel::roundToInt(advance * 3 / 4));
    glyph.rows = std::max(1, kel::roundToInt(em * 0.7));
    glyph.top = glyph.rows;
}

void renderMissingBox(FontGlyph& glyph, FT_GlyphSlot slot, double scale) {
    glyph.isMissingBox = true;
    // The box of a font of bitmaps has the size of the bitmaps, which are scaled to the text.
    if (scale != 1 || !renderSlot(glyph, slot, FT_RENDER_MODE_MONO) || glyph.rows == 0 || glyph.rowBytes == 0)
        takeUsualBox(glyph, slot, scale);
    const int width = glyph.rowBytes;
    rebuildRows(glyph, width, [&](int y, Byte* row) {
        for (int x = 0; x < width; ++x)
            if (y == 0 || y == glyph.rows - 1 || x == 0 || x == width - 1) row[x] = 255;
    });
}

}  // namespace zovella
