#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/codec/outputsettings.h"
#include "engine/canvas/image.h"

// Palette images. The transparency of pixels is ignored throughout.

namespace zovella {

inline constexpr int kMaxPaletteSize = 256;

/// An image as one palette index per pixel, in rows from the top.
struct IndexedImage {
    int width = 0, height = 0;
    std::vector<Color> palette;
    std::vector<std::uint8_t> indices;
    std::optional<int> transparentIndex;

    std::span<const std::uint8_t> row(int y) const {
        return std::span(indices).subspan(static_cast<std::size_t>(y) * width, width);
    }
};

/// `image` with a palette: its own colours, in order of appearance after the transparent one, when they fit, and
/// otherwise an approximation by the dither method of `settings`.
IndexedImage makePaletteImage(PixelView image, const OutputSettings& settings);

/// The same for formats that also have true colour: nothing where the palette mode prefers that.
std::optional<IndexedImage> tryPaletteImage(PixelView image, const OutputSettings& settings);

/// Reduces `image` to at most `colorCount` (2 to 256) opaque colours or greys. Returns the size of the palette.
int reduceColors(Image& image, int colorCount, bool grey, int ditherMethod);

}  // namespace zovella
