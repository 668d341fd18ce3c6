#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/kel/geometry.h"
#include "tests/support/printers.h"

namespace zovella::test {

/// One hot spot of an HTML image map.
struct Area {
    std::string shape;  ///< "rect" or "poly".
    std::vector<int> coords;
    std::string href;                               ///< As written; empty without a link.
    std::map<std::string, std::string> attributes;  ///< All others, as written.

    Rect bounds() const;
    bool contains(int x, int y) const;
};

/// The areas of an image map, in order; none for null. Throws on anything but well-formed area elements, one to a line.
std::vector<Area> parseImageMap(const char* html);

/// The `shape` and `coords` attributes that a `getImageCoor` gives.
Area parseImageCoor(const char* attributes);

}  // namespace zovella::test
