#pragma once

#include <zovella/constants.h>
#include <zovella/drawarea.h>

namespace zovella {

/// Makes `kSameAsMainColor` stand for `color` in all that is drawn from now on.
inline void setMainColor(DrawArea& canvas, int color) { canvas.setColorTable(&color, 1, kSameAsMainColor); }

}  // namespace zovella
