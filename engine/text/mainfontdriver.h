#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/glyph.h"
#include "engine/kel/mutex.h"

namespace zovella {

/// Held around every use of the process's font driver, and of `FontFace::getGlyph`. Keeping, reading and dropping the
/// faces and glyphs that they gave needs no lock.
extern kel::Mutex TTFMutex;

/// The process's one font driver. It is made on first use, with the font search paths of that moment.
namespace MainFontDriver {

/// The face for a font name, or for a list of them separated by ';'. Null when not even the default font can be found.
/// Sizes are in points.
std::shared_ptr<FontFace> getFace(std::string_view name, int index, double height, double width);

/// Whether a file can be opened for `name`. Adds a line to `report` for every path tried.
bool testFont(std::string& report, std::string_view name, int index);

}  // namespace MainFontDriver
}  // namespace zovella
