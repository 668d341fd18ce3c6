#pragma once

#include <array>
#include <span>

#include "engine/canvas/brightness.h"

// The tables of 256 shades that gradients and lightings look their ramp's positions up in. They are made from lists of
// stops: position, value, position, value and so on. Before the first stop and after the last, the nearest segment's
// straight line goes on. Fewer than two stops give a table of zeros.

namespace zovella {

using GradientTable = std::array<Color, 256>;

/// A stop of `kClear` fades its neighbour's colour out instead of fading to black.
GradientTable makeGradientTable(std::span<const int> colorStops);

/// A change of brightness: each channel is scaled, in 1/1024, and then raised.
struct Light {
    int scale = 0, raise = 0;

    Color on(Color color) const {
        return isInvisible(color) ? color : mapChannels(color, [this](int v) { return (v * scale >> 10) + raise; });
    }
};

using LightingTable = std::array<Light, 256>;

/// `white`, laid out like `brightness`, holds shares of white to mix in. It may be shorter, or empty.
LightingTable makeLightingTable(std::span<const int> brightness, std::span<const int> white);

}  // namespace zovella
