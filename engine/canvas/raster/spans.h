#pragma once

#include <span>

#include "engine/canvas/color.h"

namespace zovella {

/// Paints a plain colour over neighbouring pixels, with the results of `paintOver`.
void paintSpan(std::span<Color> pixels, Color color);

}  // namespace zovella
