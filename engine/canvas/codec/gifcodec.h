#pragma once

#include <optional>
#include <string_view>

#include "engine/canvas/codec/palette.h"
#include "engine/canvas/image.h"
#include "engine/kel/ostream.h"

namespace zovella {

/// Writes `image` as a GIF file; false when a side is above 65,535. Fewer than nine rows are never interlaced.
bool writeGif(kel::ostream& out, const IndexedImage& image, bool interlace);

/// Decodes the first image of a GIF file; nothing when there is none or it is too large, for an image or for its data.
/// Pixels that the data does not reach, or whose index has no colour, are `kClear`.
std::optional<Image> readGif(std::string_view file);

}  // namespace zovella
