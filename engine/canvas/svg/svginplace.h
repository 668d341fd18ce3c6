#pragma once

#include <string>
#include <string_view>

namespace zovella {

/// `document`, a whole SVG document as `SVGBuilder` writes it, with every shape that a single "use" paints written in
/// that use's place and without an id. Shapes that several uses paint or that anything else refers to stay as they are.
std::string placeSingleUses(std::string_view document);

}  // namespace zovella
