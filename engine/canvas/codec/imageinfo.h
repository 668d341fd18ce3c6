#pragma once

#include <zovella/arrays.h>

#include "engine/kel/geometry.h"

// What can be told of an image file without decoding it, for embedding it in a document.

namespace zovella {

/// The size that a PNG, GIF, BMP or JPEG file states; 0 by 0 when the file is of another kind or too short.
Size getImageSize(MemBlock file);

/// "image/png", "image/gif", "image/bmp", "image/jpeg" or "image/unknown".
const char* getMediaType(MemBlock file);

}  // namespace zovella
