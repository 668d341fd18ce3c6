#pragma once

#include <memory>

#include "engine/canvas/shape.h"
#include "engine/xy/barlook.h"
#include "engine/xy/barshape.h"

namespace zovella {

/// A legend icon that shows a bar's cross-section or, for flat cylinders, its shading. `look` must outlive its
/// painting.
std::unique_ptr<const Shape> makeBarIcon(BarLook& look, const BarShape& shape, Size size, BarColors colors);

}  // namespace zovella
