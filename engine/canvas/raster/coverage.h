#pragma once

#include <algorithm>

#include "engine/canvas/color.h"

namespace zovella {

/// The part of a pixel that is covered, rounded to sixteenths: 0 to 16, and 0 for NaN.
inline int toSixteenths(double coverage) {
    return static_cast<int>(std::min(std::max(0.0, coverage * 16 + 0.5), 16.0));
}

/// The transparency with which a plain colour is painted on a pixel that it covers in part.
constexpr Color coveredTransparency(Color color, int sixteenths) {
    return 255 - (255 - (color >> 24)) * sixteenths / 16;
}

}  // namespace zovella
