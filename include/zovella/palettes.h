#pragma once

// Ready-made colour tables.
//
// A palette, for `BaseChart::setColors`, holds the background, line and text colours, five reserved entries and 32 data
// colours. The -1 after them ends the table and is no colour.

namespace Chart {

/// The number of colours in each palette, without the terminator.
inline constexpr int kPaletteSize = 40;

// clang-format off

/// Black on white; every chart starts with it.
inline constexpr int defaultPalette[kPaletteSize + 1] = {
    0xFFFFFF, 0x000000, 0x000000, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080,
    0xFF3333, 0x33FF33, 0x6666FF, 0xFFFF00, 0xFF66FF, 0x99FFFF, 0xFFCC33, 0xCCCCCC,
    0xCC9999, 0x339966, 0x999900, 0xCC3300, 0x669999, 0x993333, 0x006600, 0x990099,
    0xFF9966, 0x99FF99, 0x9999FF, 0xCC6600, 0x33CC33, 0xCC99FF, 0xFF6666, 0x99CC66,
    0x009999, 0xCC3333, 0x9933FF, 0xFF0000, 0x0000FF, 0x00FF00, 0xFFCC99, 0x999999,
    -1,
};

/// White lines and text on black.
inline constexpr int whiteOnBlackPalette[kPaletteSize + 1] = {
    0x000000, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080,
    0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x66FFFF, 0xFFCC33, 0xCCCCCC,
    0x9966FF, 0x339966, 0x999900, 0xCC3300, 0x99CCCC, 0x006600, 0x660066, 0xCC9999,
    0xFF9966, 0x99FF99, 0x9999FF, 0xCC6600, 0x33CC33, 0xCC99FF, 0xFF6666, 0x99CC66,
    0x009999, 0xCC3333, 0x9933FF, 0xFF0000, 0x0000FF, 0x00FF00, 0xFFCC99, 0x999999,
    -1,
};

/// Black on white, with the data colours of `whiteOnBlackPalette` made half transparent.
inline constexpr int transparentPalette[kPaletteSize + 1] = {
    0xFFFFFF, 0x000000, 0x000000, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080,
    int(0x80FF0000), int(0x8000FF00), int(0x800000FF), int(0x80FFFF00),
    int(0x80FF00FF), int(0x8066FFFF), int(0x80FFCC33), int(0x80CCCCCC),
    int(0x809966FF), int(0x80339966), int(0x80999900), int(0x80CC3300),
    int(0x8099CCCC), int(0x80006600), int(0x80660066), int(0x80CC9999),
    int(0x80FF9966), int(0x8099FF99), int(0x809999FF), int(0x80CC6600),
    int(0x8033CC33), int(0x80CC99FF), int(0x80FF6666), int(0x8099CC66),
    int(0x80009999), int(0x80CC3333), int(0x809933FF), int(0x80FF0000),
    int(0x800000FF), int(0x8000FF00), int(0x80FFCC99), int(0x80999999),
    -1,
};

// clang-format on

// Metal looks for `gradientColor`: four pairs of a position, from 0 to 256, and a colour.
inline constexpr int goldGradient[] = {0, 0xFFE743, 96, 0xFFFFE0, 176, 0xFFF0B0, 256, 0xFFE743};
inline constexpr int silverGradient[] = {0, 0xC8C8C8, 96, 0xF8F8F8, 176, 0xE0E0E0, 256, 0xC8C8C8};
inline constexpr int redMetalGradient[] = {0, 0xE09898, 96, 0xFFF0F0, 176, 0xF0D8D8, 256, 0xE09898};
inline constexpr int blueMetalGradient[] = {0, 0x9898E0, 96, 0xF0F0FF, 176, 0xD8D8F0, 256, 0x9898E0};
inline constexpr int greenMetalGradient[] = {0, 0x98E098, 96, 0xF0FFF0, 176, 0xD8F0D8, 256, 0x98E098};

}  // namespace Chart
