#pragma once

#include <string_view>

#include "engine/canvas/image.h"

namespace zovella {

/// A PNG, GIF, BMP or JPEG file as stb_image reads it, with alpha 0 as `kClear`; an empty image when it cannot.
Image decodeIndependently(std::string_view file);

}  // namespace zovella
