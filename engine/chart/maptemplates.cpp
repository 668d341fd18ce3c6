/*
 * Merges a layer's image-map templates with those of the whole map. The layer's text comes first,
 * the map's fills gaps or "{default}", and the default query comes last.
 */
#include "engine/chart/maptemplates.h"

#include "engine/chart/imagemap.h"
#include "engine/kel/text.h"
#include "engine/kel/views.h"

namespace zovella {

namespace {

// Runs only after the merge: "{none}" must still be there as a non-empty text, or the defaults
// would step in again.
std::string withoutNone(std::string_view text) { return kel::replaceString(text, "{none}", ""); }

}  // namespace

MapTemplates MapTemplates::of(const char* url, const char* query, const char* extraAttr) {
    return {std::string(kel::textOf(url)), std::string(kel::textOf(query)), std::string(kel::textOf(extraAttr))};
}

std::optional<AreaTemplates> combineTemplates(const MapTemplates& own, const MapTemplates& given,
                                              std::string_view defaultQuery) {
    const std::string url = combineQuery(own.url, given.url);
    if (isMapDisabled(url)) return std::nullopt;
    const std::string query = combineQuery(combineQuery(own.query, given.query), defaultQuery);
    return AreaTemplates{urlJoin(withoutNone(url), withoutNone(query)),
                         withoutNone(combineQuery(own.extraAttr, given.extraAttr))};
}

}  // namespace zovella
