#pragma once

#include <optional>
#include <string_view>

#include "engine/canvas/image.h"
#include "engine/kel/ostream.h"

namespace zovella {

/// Writes `image` as a JPEG file, ignoring transparency. `quality` is 0 to 100; below 0 it is libjpeg's default.
bool writeJpeg(kel::ostream& out, PixelView image, int quality, bool progressive);

struct JpegImage {
    Image image;
    bool progressive = false;
};

/// Decodes a JPEG file; nothing when it is damaged, too large or cannot be given as red, green and blue.
std::optional<JpegImage> readJpeg(std::string_view file);

}  // namespace zovella
