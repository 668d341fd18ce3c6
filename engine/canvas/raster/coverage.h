#pragma once

#include <algorithm>

#include "engine/canvas/color.h"
#include "engine/canvas/raster/coordinates.h"

namespace zovella {

/// The part of a pixel that is covered, rounded to sixteenths: 0 to 16, and 0 for NaN.
inline int toSixteenths(double coverage) {
    // Limiting the whole number costs no branch, unlike limiting the double at values that it often takes.
    return std::clamp(static_cast<int>(limitCoordinate(coverage * 16 + 0.5)), 0, 16);
}

/// The transparency with which a plain colour is painted on a pixel that it covers in part.
constexpr Color coveredTransparency(Color color, int sixteenths) {
    return 255 - (255 - (color >> 24)) * sixteenths / 16;
}

}  // namespace zovella
