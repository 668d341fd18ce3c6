#pragma once

#include "engine/canvas/color.h"

namespace zovella {

/// The plain colour `over` painted on the pixel `under`.
constexpr Color paintOver(Color under, Color over) {
    const Color underT = under >> 24, overT = over >> 24;
    if (underT == 255 || overT == 0) return over;
    if (overT == 255) return under;

    const Color overWeight = (255 - overT) * 255, underWeight = (255 - underT) * overT;
    const auto mix = [&](Color a, Color b) { return (a * underWeight + b * overWeight) / (underWeight + overWeight); };
    return makeColor(underT * overT / 255, mix(redOf(under), redOf(over)), mix(greenOf(under), greenOf(over)),
                     mix(blueOf(under), blueOf(over)));
}

}  // namespace zovella
