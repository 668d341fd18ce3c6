#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zovella {

/// The image-map templates that a caller gives to a layer.
struct MapTemplates {
    std::string url, query, extraAttr;

    /// Null counts as empty.
    static MapTemplates of(const char* url, const char* query, const char* extraAttr);
};

/// The two templates that are filled in for each area.
struct AreaTemplates {
    std::string link, attributes;
};

/// Puts a layer's own templates over those given for the whole map. Nothing when the layer's map is switched off.
std::optional<AreaTemplates> combineTemplates(const MapTemplates& own, const MapTemplates& given,
                                              std::string_view defaultQuery);

}  // namespace zovella
