#pragma once

#include <optional>
#include <string_view>

#include "engine/canvas/image.h"
#include "engine/kel/ostream.h"

namespace zovella {

/// Writes `image` as a black-and-white wireless bitmap, ignoring transparency. An unknown dither method thresholds.
bool writeWbmp(kel::ostream& out, PixelView image, int ditherMethod);

/// Decodes a wireless bitmap; nothing when its header is damaged or it is too large, for an image or for its data.
/// Missing pixels are white. A side of 0 gives an image of that size without pixels.
std::optional<Image> readWbmp(std::string_view file);

}  // namespace zovella
