#pragma once

#include <string>
#include <string_view>
#include <vector>

// A forgiving reader for the tags of an image map. Every input gives some result.

namespace zovella {

struct TagAttribute {
    std::string key, value;
};

/// The raw value of the first attribute whose name ends in `name`, ignoring case; empty when there is none.
std::string_view getAttr(std::string_view tag, std::string_view name);

/// The numbers of the "coords" attribute; none when there are too few for any shape.
std::vector<int> readCoordinates(std::string_view tag);

/// The link's path and query parameters, then the coordinates as written and the title.
std::vector<TagAttribute> readAttributes(std::string_view tag);

}  // namespace zovella
