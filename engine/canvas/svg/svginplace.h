#pragma once

#include <string>
#include <string_view>

namespace zovella {

/// `document`, a whole SVG document as `SVGBuilder` writes it, with every shape that only "use" elements paint written
/// in each use's place and without an id; one that several uses paint, only where it is short. Shapes that anything
/// else refers to stay as they are.
std::string placeUses(std::string_view document);

}  // namespace zovella
