#pragma once

#include <optional>
#include <string_view>

#include "engine/canvas/codec/outputsettings.h"
#include "engine/canvas/image.h"
#include "engine/kel/ostream.h"

namespace zovella {

/// Writes `image` as a PNG file: with an alpha channel, a palette or in true colour, as `settings` and its colours
/// allow.
bool writePng(kel::ostream& out, PixelView image, const OutputSettings& settings);

/// Writes `image` as a PNG file with an alpha channel and without interlacing, the form that documents embed. False
/// when a side is below 1.
bool encodePNG(kel::ostream& out, PixelView image);

/// Decodes a PNG file of any kind; nothing when it is damaged or too large.
std::optional<Image> readPng(std::string_view file);

}  // namespace zovella
