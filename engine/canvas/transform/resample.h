#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/transform/filter.h"

namespace zovella {

/// The part `region` of `source` scaled to `size`. The region must not be empty, nor reach beyond that size. `blur`
/// widens the filter; at the source's own size the pixels are copied.
///
/// The first pixels of both images coincide, and the four channels are filtered independently.
Image resample(PixelView source, Size size, Rect region, Filter filter, double blur);

}  // namespace zovella
