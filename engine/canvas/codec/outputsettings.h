#pragma once

#include <zovella/constants.h>

#include <optional>

#include "engine/canvas/color.h"

namespace zovella {

/// What a canvas tells the image writers besides its pixels.
struct OutputSettings {
    /// The `transparentColor` that asks for an alpha channel.
    static constexpr Color kUseAlpha = 0xFFFFFFFF;

    int paletteMode = kTryPalette;
    int ditherMethod = kQuantize;
    /// The resolved colour that is written as transparent, `kClear` for none, or `kUseAlpha`.
    Color transparentColor = kClear;
    bool translucentBackground = false;
    bool interlace = false;

    bool needsAlpha() const { return transparentColor == kUseAlpha || translucentBackground; }

    /// The red, green and blue of the colour that is written as transparent, if there is one.
    std::optional<Color> colorKey() const {
        if (transparentColor == kUseAlpha || transparentColor == kClear) return std::nullopt;
        return rgbOf(transparentColor);
    }
};

}  // namespace zovella
