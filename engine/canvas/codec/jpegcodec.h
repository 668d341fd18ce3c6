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
    /// False when libjpeg gave up while it delivered the rows or after them.
    bool complete = true;
    /// The rows that hold the file's pixels, from the top; those below are `kClear`.
    int rowsRead = 0;
};

/// Decodes a JPEG file; nothing when its header is damaged, it claims too large a size or it cannot be given as red,
/// green and blue. A file that ends early or has damaged data is read, with the pixels that libjpeg makes up for it.
std::optional<JpegImage> readJpeg(std::string_view file);

}  // namespace zovella
