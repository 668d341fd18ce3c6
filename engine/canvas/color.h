#pragma once

#include <cstdint>

namespace zovella {

/// A colour word, 0xTTRRGGBB, where TT is the transparency. Interfaces and settings carry it as `int`, like the named
/// colours of <zovella/constants.h>; pixels and all arithmetic use this unsigned form.
///
/// Words with TT = 0xFF are invisible as pixels, and as arguments most of them name something else:
///
///     0xFF8xxxxx   a metal look
///     0xFFFExxxx   a brush registered on the canvas (a dynamic colour)
///     0xFFFFxxxx   an entry of the canvas's colour table
using Color = std::uint32_t;

/// `kTransparent` as a pixel.
inline constexpr Color kClear = 0xFF000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kBlack = 0;

inline constexpr Color kMetalBase = 0xFF800000;
inline constexpr Color kDynamicBase = 0xFFFE0000;
inline constexpr Color kPaletteBase = 0xFFFF0000;

constexpr int transparencyOf(Color c) { return static_cast<int>(c >> 24); }
constexpr int redOf(Color c) { return static_cast<int>(c >> 16 & 0xFF); }
constexpr int greenOf(Color c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int blueOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr Color rgbOf(Color c) { return c & 0xFFFFFF; }

/// Each argument must lie in 0 to 255.
constexpr Color makeColor(Color transparency, Color red, Color green, Color blue) {
    return transparency << 24 | red << 16 | green << 8 | blue;
}
constexpr Color withTransparency(Color c, Color transparency) { return transparency << 24 | rgbOf(c); }

constexpr bool isOpaqueColor(Color c) { return c < 0x01000000; }
constexpr bool isInvisible(Color c) { return c >= kClear; }
constexpr bool isMetalColor(Color c) { return (c & 0xFFF00000) == kMetalBase; }
constexpr bool isDynamicColor(Color c) { return (c & 0xFFFF0000) == kDynamicBase; }
constexpr bool isPaletteColor(Color c) { return c >= kPaletteBase; }

/// The index of a palette or dynamic colour.
constexpr int colorIndex(Color c) { return static_cast<int>(c & 0xFFFF); }

/// A computed or loaded colour in the form that may be stored: invisible words that would read as a reference to a
/// super pixel, a metal look, a brush or a palette entry become `kClear`.
constexpr Color storable(Color c) { return c >= kMetalBase ? kClear : c; }

}  // namespace zovella
