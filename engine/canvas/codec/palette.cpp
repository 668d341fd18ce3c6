#include "engine/canvas/codec/palette.h"

#include <algorithm>
#include <array>

#include "engine/canvas/codec/dither.h"
#include "engine/canvas/codec/octree.h"

namespace zovella {
namespace {

/// The index of the first pixel after `start` that differs from the one there.
std::size_t endOfRun(std::span<const Color> pixels, std::size_t start) {
    constexpr std::size_t kBlock = 16;
    const Color color = pixels[start];
    std::size_t end = start + 1;
    if (end == pixels.size() || pixels[end] != color) return end;

    // Charts are mostly long runs, and a block without an early exit is compared with vector instructions.
    for (; end + kBlock <= pixels.size(); end += kBlock) {
        Color difference = 0;
        for (const Color pixel : pixels.subspan(end).first<kBlock>()) difference |= pixel ^ color;
        if (difference != 0) break;
    }
    while (end < pixels.size() && pixels[end] == color) ++end;
    return end;
}

/// A palette that grows as colours are looked up in it.
class ExactPalette {
public:
    ExactPalette() { slots_.fill(kFree); }

    /// Nothing when the colour is new and the palette is full.
    std::optional<int> indexOf(Color rgb) {
        std::size_t slot = rgb * 0x9E3779B1 >> (32 - kSlotBits);
        for (; slots_[slot] != kFree; slot = (slot + 1) % slots_.size())
            if (colors_[slots_[slot]] == rgb) return slots_[slot];
        if (colors_.size() == kMaxPaletteSize) return std::nullopt;
        slots_[slot] = static_cast<std::int16_t>(colors_.size());
        colors_.push_back(rgb);
        return slots_[slot];
    }

    const std::vector<Color>& colors() const { return colors_; }

private:
    static constexpr int kSlotBits = 11;
    static constexpr std::int16_t kFree = -1;

    std::array<std::int16_t, 1 << kSlotBits> slots_;
    std::vector<Color> colors_;
};

/// The 216 colours whose channels are multiples of 51.
struct WebPalette {
    static constexpr int kLevels = 6, kStep = 51;

    static std::vector<Color> colors() {
        std::vector<Color> all;
        for (int red = 0; red < kLevels; ++red)
            for (int green = 0; green < kLevels; ++green)
                for (int blue = 0; blue < kLevels; ++blue) all.push_back(makeColor(0, red, green, blue) * kStep);
        return all;
    }

    static int indexOf(Color color) {
        const auto level = [](int channel) { return (channel + kStep / 2) / kStep; };
        return (level(redOf(color)) * kLevels + level(greenOf(color))) * kLevels + level(blueOf(color));
    }
};

IndexedImage blankLike(PixelView image) {
    IndexedImage result;
    result.width = image.width;
    result.height = image.height;
    result.indices.reserve(image.all().size());
    return result;
}

/// Fills in the indices of an image whose palette and transparent index are settled. A `Quantizer` has `indexOf`.
template <class Quantizer>
class Indexer {
public:
    Indexer(PixelView image, const Quantizer& quantizer, std::optional<Color> colorKey, IndexedImage& result)
        : image_(image), quantizer_(quantizer), colorKey_(colorKey), result_(result) {}

    void run(int ditherMethod) {
        switch (ditherMethod) {
            case kOrderedDither: return ditherInOrder();
            case kErrorDiffusion: return diffuseErrors();
            default: return takeNearest();
        }
    }

private:
    void takeNearest() {
        const auto pixels = image_.all();
        for (std::size_t start = 0, end = 0; start < pixels.size(); start = end) {
            end = endOfRun(pixels, start);
            const Color pixel = pixels[start];
            result_.indices.resize(end, isKeyed(pixel) ? *result_.transparentIndex : quantizer_.indexOf(pixel));
        }
    }

    void ditherInOrder() {
        for (int y = 0; y < image_.height; ++y) {
            indexRow(y, [&](int x, Color pixel) {
                const int offset = orderedDitherOffset(x, y, WebPalette::kStep);
                const auto shifted = [offset](int channel) { return std::clamp(channel + offset, 0, 255); };
                return quantizer_.indexOf(
                    makeColor(0, shifted(redOf(pixel)), shifted(greenOf(pixel)), shifted(blueOf(pixel))));
            });
        }
    }

    void diffuseErrors() {
        ErrorDiffuser red(image_.width, 255), green = red, blue = red;
        for (int y = 0; y < image_.height; ++y) {
            indexRow(y, [&](int x, Color pixel) {
                const Color wanted = makeColor(0, red.corrected(x, redOf(pixel)), green.corrected(x, greenOf(pixel)),
                                               blue.corrected(x, blueOf(pixel)));
                const int index = quantizer_.indexOf(wanted);
                const Color given = result_.palette[index];
                red.spread(x, redOf(wanted) - redOf(given));
                green.spread(x, greenOf(wanted) - greenOf(given));
                blue.spread(x, blueOf(wanted) - blueOf(given));
                return index;
            });
            for (ErrorDiffuser* channel : {&red, &green, &blue}) channel->nextRow();
        }
    }

    template <class Choose>
    void indexRow(int y, const Choose& choose) {
        for (int x = 0; x < image_.width; ++x) {
            const Color pixel = image_.at(x, y);
            result_.indices.push_back(isKeyed(pixel) ? *result_.transparentIndex : choose(x, pixel));
        }
    }

    bool isKeyed(Color pixel) const { return rgbOf(pixel) == colorKey_; }

    PixelView image_;
    const Quantizer& quantizer_;
    std::optional<Color> colorKey_;
    IndexedImage& result_;
};

/// The entry is the key's red, green and blue, as every other entry is: a palette has no transparency, and the fourth
/// byte of each colour in a bitmap's table is reserved and must be 0.
void appendTransparentEntry(IndexedImage& image, std::optional<Color> colorKey) {
    if (!colorKey) return;
    image.transparentIndex = static_cast<int>(image.palette.size());
    image.palette.push_back(*colorKey);
}

/// Looks up the colour of each run of `pixels` in `palette` and hands the run to `take(start, end, index)`. False,
/// and the runs after it untaken, at the first colour that does not fit.
template <class Take>
bool forEachIndexedRun(std::span<const Color> pixels, ExactPalette& palette, const Take& take) {
    for (std::size_t start = 0, end = 0; start < pixels.size(); start = end) {
        const std::optional<int> index = palette.indexOf(rgbOf(pixels[start]));
        if (!index) return false;
        end = endOfRun(pixels, start);
        take(start, end, static_cast<std::uint8_t>(*index));
    }
    return true;
}

std::optional<IndexedImage> indexExactly(PixelView image, std::optional<Color> colorKey) {
    ExactPalette palette;
    if (colorKey) palette.indexOf(*colorKey);
    const auto pixels = image.all();
    // Pictures in true colour often show their 257th colour only in their last rows, so the colours are counted
    // before the memory for the indices is touched.
    if (!forEachIndexedRun(pixels, palette, [](std::size_t, std::size_t, std::uint8_t) {})) return std::nullopt;

    IndexedImage result = blankLike(image);
    if (colorKey) result.transparentIndex = palette.indexOf(*colorKey);
    result.indices.resize(pixels.size());
    forEachIndexedRun(pixels, palette, [&](std::size_t start, std::size_t end, std::uint8_t index) {
        std::fill(result.indices.begin() + static_cast<std::ptrdiff_t>(start),
                  result.indices.begin() + static_cast<std::ptrdiff_t>(end), index);
    });
    result.palette = palette.colors();
    return result;
}

IndexedImage indexByOctree(PixelView image, int colorCount, std::optional<Color> colorKey, int ditherMethod) {
    Octree octree(colorKey ? colorCount - 1 : colorCount);
    const auto pixels = image.all();
    for (std::size_t start = 0, end = 0; start < pixels.size(); start = end) {
        end = endOfRun(pixels, start);
        if (rgbOf(pixels[start]) != colorKey) octree.add(pixels[start], static_cast<std::int64_t>(end - start));
    }

    IndexedImage result = blankLike(image);
    appendTransparentEntry(result, colorKey);
    octree.appendPalette(result.palette);
    Indexer(image, octree, colorKey, result).run(ditherMethod);
    return result;
}

IndexedImage indexByWebPalette(PixelView image, std::optional<Color> colorKey, int ditherMethod) {
    IndexedImage result = blankLike(image);
    result.palette = WebPalette::colors();
    appendTransparentEntry(result, colorKey);
    Indexer(image, WebPalette{}, colorKey, result).run(ditherMethod);
    return result;
}

Color greyOf(Color color) {
    const Color level = (redOf(color) + greenOf(color) + blueOf(color)) / 3;
    return makeColor(0, level, level, level);
}

}  // namespace

IndexedImage makePaletteImage(PixelView image, const OutputSettings& settings) {
    const std::optional<Color> colorKey = settings.colorKey();
    if (std::optional<IndexedImage> exact = indexExactly(image, colorKey)) return std::move(*exact);
    if (settings.ditherMethod == kQuantize) return indexByOctree(image, kMaxPaletteSize, colorKey, kQuantize);
    return indexByWebPalette(image, colorKey, settings.ditherMethod);
}

std::optional<IndexedImage> tryPaletteImage(PixelView image, const OutputSettings& settings) {
    if (settings.paletteMode == kNoPalette) return std::nullopt;
    if (settings.paletteMode == kForcePalette || settings.colorKey()) return makePaletteImage(image, settings);
    return indexExactly(image, std::nullopt);
}

int reduceColors(Image& image, int colorCount, bool grey, int ditherMethod) {
    const auto pixels = image.all();
    if (grey) std::transform(pixels.begin(), pixels.end(), pixels.begin(), greyOf);

    const IndexedImage reduced =
        indexByOctree(image.view(), std::clamp(colorCount, 2, kMaxPaletteSize), std::nullopt, ditherMethod);
    std::transform(reduced.indices.begin(), reduced.indices.end(), pixels.begin(),
                   [&](std::uint8_t index) { return reduced.palette[index]; });
    return static_cast<int>(reduced.palette.size());
}

}  // namespace zovella
