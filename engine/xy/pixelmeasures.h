#pragma once

#include "engine/kel/convert.h"

namespace zovella {

/// A measure in whole pixels, limited as by `kel::limitPixels`: with its fraction dropped, or rounded.
constexpr int truncatePixels(double v) { return kel::limitPixels(kel::toInt(v)); }
constexpr int roundPixels(double v) { return kel::limitPixels(kel::roundToInt(v)); }

}  // namespace zovella
