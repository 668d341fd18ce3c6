#pragma once

#include <functional>

#include "engine/canvas/color.h"

namespace zovella {

/// A colour that may differ from pixel to pixel. What it gives for (x, y) may be stored as a pixel.
using ColorField = std::function<Color(int x, int y)>;

}  // namespace zovella
