#pragma once

#include "engine/canvas/codec/outputsettings.h"
#include "engine/canvas/image.h"
#include "engine/kel/ostream.h"

namespace zovella {

/// Writes `image` as a Windows bitmap, ignoring transparency: 8 bits per pixel when `settings` and its colours allow a
/// palette, 24 otherwise.
bool writeBmp(kel::ostream& out, PixelView image, const OutputSettings& settings);

}  // namespace zovella
