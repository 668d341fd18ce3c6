#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/canvas/color.h"

namespace zovella {

/// Brightness factors and white mixes are fixed-point numbers; this is 1.
inline constexpr int kUnitBrightness = 1024;

/// `color` with `change` applied to each of red, green and blue. The results are clamped to 0 to 255.
template <class Change>
constexpr Color mapChannels(Color color, Change change) {
    const auto channel = [&](int value) {
        const auto changed = change(value);
        return static_cast<Color>(changed < 0 ? 0 : changed > 255 ? 255 : changed);
    };
    return makeColor(transparencyOf(color), channel(redOf(color)), channel(greenOf(color)), channel(blueOf(color)));
}

/// Darkens a plain colour towards black (a factor below `kUnitBrightness`) or lightens it towards white. Invisible
/// words, references among them, stay as they are.
constexpr Color adjustBrightness(Color color, int factor) {
    if (isInvisible(color)) return color;
    if (factor <= kUnitBrightness) return mapChannels(color, [=](int v) { return v * std::max(factor, 0) >> 10; });
    return mapChannels(color, [=](int v) { return 255 - (255 - v) * kUnitBrightness / factor; });
}

/// Scales a plain colour's channels by `factor` and mixes the share `whiteMix` of white into the result.
constexpr Color adjustBrightness(Color color, int factor, int whiteMix) {
    if (isInvisible(color)) return color;
    const std::int64_t white = std::clamp(whiteMix, -(1 << 20), 1 << 20);
    const std::int64_t scale = factor * (kUnitBrightness - white);
    return mapChannels(color, [=](int v) { return (white * 255 * kUnitBrightness + v * scale) >> 20; });
}

}  // namespace zovella
