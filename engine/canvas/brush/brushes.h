#pragma once

#include <zovella/owned.h>

#include <memory>

#include "engine/canvas/affinemap.h"
#include "engine/canvas/brush/colorbrush.h"
#include "engine/canvas/brush/ramp.h"
#include "engine/canvas/image.h"

// The canvas's own brushes. Those that change another colour resolve it for each pixel through `colors`, the table on
// which they are then to be registered.

namespace zovella {

class ColorTable;

/// Shades between plain colours: `stops` holds position, colour, position, colour and so on.
std::unique_ptr<ColorBrush> createGradientBrush(Ramp ramp, std::span<const int> stops);

/// Lights `base`. The stops of `brightness` hold factors and those of `white` shares of white, both in 1/1024.
std::unique_ptr<ColorBrush> createLightingBrush(ColorTable& colors, Color base, Ramp ramp,
                                                std::span<const int> brightness, std::span<const int> white);

/// Adds the horizontal streaks of brushed metal to `base`. `strength` lies in 1 to 100,000; 24 is a light texture.
std::unique_ptr<ColorBrush> createMetalTextureBrush(ColorTable& colors, Color base, int strength);

/// Repeats a tile that has a corner at `anchor`. A tile with a side outside 1 to 65,535 is invisible.
std::unique_ptr<ColorBrush> createPatternBrush(Image tile, Point anchor);

/// The lengths in pixels of a dash pattern: its bytes, highest first.
struct DashLengths {
    int on1, off1, on2, off2;

    constexpr int period() const { return on1 + off1 + on2 + off2; }
};
constexpr DashLengths dashLengthsOf(std::uint32_t pattern) {
    const auto byteAt = [pattern](int shift) { return static_cast<int>(pattern >> shift & 0xFF); };
    return {byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}

/// Gives `color` or nothing, by how many connected pixels have been drawn, as `dashLengthsOf(pattern)` tells.
std::unique_ptr<ColorBrush> createDashLineBrush(Color color, int pattern);

/// Gives each pixel the colour that `base` has at the mapped position.
std::unique_ptr<ColorBrush> createTransformedBrush(ColorTable& colors, Color base, PixelMap map);

/// `base` with its brightness scaled by `factor`, in 1/1024.
std::unique_ptr<ColorBrush> createBrightnessAdjustmentBrush(ColorTable& colors, Color base, int factor);

/// `below` on the side of the smaller values of `line`, and `above` on the other.
std::unique_ptr<ColorBrush> createZoneBrush(Owned<SplitLine> line, Color below, Color above);

}  // namespace zovella
