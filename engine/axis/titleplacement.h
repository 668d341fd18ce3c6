#pragma once

#include "engine/axis/axispainter.h"

namespace zovella {

/// Anchors the title of a horizontal or vertical axis outside `bounds`, and returns the alignment of its anchor.
int layoutTitle(const Axis& axis, AxisLook& look, Bounds bounds);

}  // namespace zovella
