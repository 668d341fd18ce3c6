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

/// How hard `encodePNG` works at making the file small.
enum class PngEffort {
    kSmallest,
    /// For pictures as large as a chart, made while the chart is drawn: about half the time for a fifth more bytes.
    kQuick,
};

/// Writes `image` as a PNG file with an alpha channel and without interlacing, the form that documents embed. False
/// when a side is below 1.
bool encodePNG(kel::ostream& out, PixelView image, PngEffort effort = PngEffort::kSmallest);

/// Decodes a PNG file of any kind; nothing when it is damaged or too large.
std::optional<Image> readPng(std::string_view file);

}  // namespace zovella
