#pragma once

#include <algorithm>

#include "engine/canvas/color.h"

namespace zovella {

/// The red, green and blue of a colour in three 16-bit lanes of one word, so that one multiplication weights them all.
constexpr std::uint64_t spreadChannels(Color c) { return (c & 0xFF00FF) | std::uint64_t{c & 0xFF00} << 24; }

/// `paintOver` for an opaque `under`, with the colour on top given as spread channels and a transparency.
constexpr Color paintOverOpaque(Color under, std::uint64_t overChannels, Color overT) {
    constexpr std::uint64_t kLowBytes = 0x00FF00FF00FF, kOnes = 0x000100010001;
    const std::uint64_t sum = spreadChannels(under) * overT + overChannels * (255 - overT);
    // For every n up to 255 * 255, n / 255 is (n + n / 256 + 1) / 256.
    const std::uint64_t mixed = (sum + (sum >> 8 & kLowBytes) + kOnes) >> 8 & kLowBytes;
    return static_cast<Color>(mixed | mixed >> 24);
}

/// `color` made more transparent by `transparency`, 0 to 255; `kClear` when nothing is left of it.
constexpr Color faded(Color color, int transparency) {
    const int result = 255 - (255 - transparency) * (255 - transparencyOf(color)) / 255;
    return result == 255 ? kClear : withTransparency(color, result);
}

/// The plain colour `over` painted on the pixel `under`.
constexpr Color paintOver(Color under, Color over) {
    const Color underT = transparencyOf(under), overT = transparencyOf(over);
    if (underT == 0) return paintOverOpaque(under, spreadChannels(over), overT);
    if (underT == 255 || overT == 0) return over;
    if (overT == 255) return under;

    const Color overWeight = (255 - overT) * 255, underWeight = (255 - underT) * overT;
    const auto mix = [&](Color a, Color b) { return (a * underWeight + b * overWeight) / (underWeight + overWeight); };
    return makeColor(underT * overT / 255, mix(redOf(under), redOf(over)), mix(greenOf(under), greenOf(over)),
                     mix(blueOf(under), blueOf(over)));
}

/// The plain colour that `paintOver` lays on `under` to leave `result`, as near as the rounding lets it be found:
/// `result` itself where `under` is opaque or clear, or where no colour laid over `under` leaves it.
constexpr Color paintedOver(Color under, Color result) {
    const int underT = transparencyOf(under), resultT = transparencyOf(result);
    if (underT == 0 || underT == 255 || resultT >= underT) return result;
    const int overT = std::min(254, (resultT * 255 + underT / 2) / underT);
    const int overWeight = (255 - overT) * 255, underWeight = (255 - underT) * overT;
    const auto unmix = [&](int r, int u) {
        return static_cast<Color>(
            std::clamp((r * (underWeight + overWeight) - u * underWeight + overWeight / 2) / overWeight, 0, 255));
    };
    return makeColor(static_cast<Color>(overT), unmix(redOf(result), redOf(under)),
                     unmix(greenOf(result), greenOf(under)), unmix(blueOf(result), blueOf(under)));
}

}  // namespace zovella
