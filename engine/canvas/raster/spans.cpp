/*
 * Blends one colour over a run of pixels, four at a time in 16-bit lanes. `paintSpan` fills
 * directly for an opaque colour and goes pixel by pixel below four pixels. Otherwise it sets up a
 * `BlockPainter`, which holds the products that depend on the colour alone and hands blocks with a
 * translucent pixel to `paintOver`.
 */
#include "engine/canvas/raster/spans.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/canvas/compositing.h"

namespace zovella {
namespace {

// Spans are often short, and the compiler's own vectorisation only pays on long ones: work on blocks explicitly.
constexpr std::size_t kBlockPixels = 4;
using Block = Color __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

Block load(const Color* pixels) {
    Block block;
    std::memcpy(&block, pixels, sizeof block);
    return block;
}

void store(Color* pixels, Block block) { std::memcpy(pixels, &block, sizeof block); }

// Tests the transparency bytes of all four pixels at once, two in each 64-bit half; zero means
// opaque.
bool isOpaque(Block block) {
    const auto halves = std::bit_cast<Halves>(block);
    return ((halves[0] | halves[1]) & 0xFF000000FF000000) == 0;
}

/// Paints one translucent colour on blocks of pixels.
class BlockPainter {
public:
    explicit BlockPainter(Color color) : color_(color) {
        const auto transparency = static_cast<std::uint16_t>(transparencyOf(color));
        const auto opacity = static_cast<std::uint16_t>(255 - transparency);
        const auto channels = std::bit_cast<Lanes>(Block{} + rgbOf(color));
        underWeight_ = Lanes{} + transparency;
        lowBytes_ = (channels & 0xFF) * opacity;
        highBytes_ = (channels >> 8) * opacity;
    }

    Block paint(Block under) const {
        if (!isOpaque(under)) [[unlikely]]
            return paintOneByOne(under, color_);
        const auto lanes = std::bit_cast<Lanes>(under);
        // The two weights add up to 255, so a lane reaches at most 255 * 255 = 65025 and cannot
        // overflow.
        const Lanes low = (lanes & 0xFF) * underWeight_ + lowBytes_, high = (lanes >> 8) * underWeight_ + highBytes_;
        return std::bit_cast<Block>(divideBy255(low) | divideBy255(high) << 8);
    }

private:
    // Divides exactly, rounding down: 254 gives 255 >> 8 = 0, 255 gives 256 >> 8 = 1, and 65025
    // gives 65280 >> 8 = 255.
    static Lanes divideBy255(Lanes n) { return (n + (n >> 8) + 1) >> 8; }

    [[gnu::noinline]] static Block paintOneByOne(Block under, Color color) {
        for (std::size_t i = 0; i < kBlockPixels; ++i) under[i] = paintOver(under[i], color);
        return under;
    }

    Color color_;
    Lanes underWeight_, lowBytes_, highBytes_;
};

}  // namespace

void paintSpan(std::span<Color> pixels, Color color) {
    if (isOpaqueColor(color)) {
        std::ranges::fill(pixels, color);
        return;
    }
    if (pixels.size() < kBlockPixels) {
        for (Color& pixel : pixels) pixel = paintOver(pixel, color);
        return;
    }
    // The last block may overlap the one before it, so it is computed before anything is stored.
    const BlockPainter painter(color);
    Color* const last = pixels.data() + pixels.size() - kBlockPixels;
    const Block lastPainted = painter.paint(load(last));
    // With 10 pixels the loop stores 0 to 3 and 4 to 7, then `lastPainted` covers 6 to 9. Loaded
    // only now, 6 and 7 would be painted twice.
    for (Color* block = pixels.data(); block < last; block += kBlockPixels) store(block, painter.paint(load(block)));
    store(last, lastPainted);
}

}  // namespace zovella
