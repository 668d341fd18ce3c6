#include <algorithm>
#include <vector>

#include "engine/text/glyphbitmap.h"

// Colour fonts of bitmaps, such as those of emoji, come in a few large sizes: their pictures are scaled to the text.

namespace zovella {
namespace {

using Byte = std::uint8_t;

constexpr int kChannels = 4;

/// The source pixels that output pixel `at` covers, at least one.
struct Span {
    int from, to;
};

Span sourceSpan(int at, double scale, int sourceSize) {
    const int from = std::min(kel::floorToInt(at / scale), sourceSize - 1);
    return {from, std::clamp(kel::floorToInt((at + 1) / scale), from + 1, sourceSize)};
}

}  // namespace

void renderColorPicture(FontGlyph& glyph, FT_GlyphSlot slot, double scale) {
    const FT_Bitmap& source = slot->bitmap;
    const int width = static_cast<int>(source.width), rows = static_cast<int>(source.rows);
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || width == 0 || rows == 0 || !(scale > 0)) return;

    const int scaledWidth = std::max(1, kel::roundToInt(width * scale));
    glyph.format = GlyphFormat::OwnColors;
    glyph.rows = std::max(1, kel::roundToInt(rows * scale));
    glyph.rowBytes = kChannels * scaledWidth;
    glyph.left = kel::roundToInt(slot->bitmap_left * scale);
    glyph.top = kel::roundToInt(slot->bitmap_top * scale);
    glyph.bitmap.assign(static_cast<std::size_t>(glyph.rowBytes) * glyph.rows, 0);

    // A negative pitch means that the bottom row comes first.
    const auto sourceRow = [&](int y) {
        return source.buffer +
               static_cast<std::ptrdiff_t>(source.pitch < 0 ? rows - 1 - y : y) * std::abs(source.pitch);
    };
    std::vector<Span> columns(scaledWidth);
    for (int x = 0; x < scaledWidth; ++x) columns[x] = sourceSpan(x, scale, width);
    // Each pixel is the mean of those it covers; the colours are multiplied by the opacity, so they mean alike.
    Span previous{-1, -1};
    for (int y = 0; y < glyph.rows; ++y) {
        const Span down = sourceSpan(y, scale, rows);
        Byte* out = glyph.bitmap.data() + static_cast<std::size_t>(y) * glyph.rowBytes;
        // Enlarged, many rows cover the same source rows.
        if (down.from == previous.from && down.to == previous.to) {
            std::copy_n(out - glyph.rowBytes, glyph.rowBytes, out);
            continue;
        }
        previous = down;
        for (const Span across : columns) {
            int sums[kChannels] = {};
            for (int sy = down.from; sy < down.to; ++sy) {
                const Byte* in = sourceRow(sy) + kChannels * across.from;
                for (int sx = across.from; sx < across.to; ++sx, in += kChannels)
                    for (int c = 0; c < kChannels; ++c) sums[c] += in[c];
            }
            const int count = (down.to - down.from) * (across.to - across.from);
            for (int c = 0; c < kChannels; ++c) out[c] = static_cast<Byte>((sums[c] + count / 2) / count);
            out += kChannels;
        }
    }
}

}  // namespace zovella
