#pragma once

#include <string_view>

#include "engine/kel/ostream.h"

namespace zovella {

/// What a web viewer sends to the browser, before any escaping.
struct ViewerContent {
    std::string_view id;  ///< A plain name, written as it is.
    /// The browser posts its names as well as its values, so the whole state is escaped wherever it is written.
    std::string_view state;
    std::string_view imageUrl;
    std::string_view map;  ///< Area tags, or an address from which the browser loads them.
    std::string_view model;
};

/// Where the browser sends its partial-update requests.
struct CallBack {
    std::string_view url, query;
};

/// The hidden inputs, chart model, image map and image that a page embeds.
void writeViewerHTML(kel::ostream& out, const ViewerContent& content, CallBack callBack,
                     std::string_view extraImageAttributes);

/// The reply to a partial-update request: a script and the image map, each inside an HTML comment.
void renderPartialUpdate(kel::ostream& out, const ViewerContent& content, std::string_view message, int timeout);

}  // namespace zovella
