#include "engine/viewer/viewerpage.h"

#include <algorithm>
#include <span>

namespace zovella {
namespace {

// The page escapes only the few characters that can end the quoted text that they stand in, and writes them as pages
// that load it expect, so it keeps its own tables rather than the entities of image-map templates.
struct Escape {
    char character;
    std::string_view replacement;
};

constexpr Escape kAttributeText[] = {{'&', "&amp;"}, {'\'', "&#39;"}};
constexpr Escape kUrlInSingleQuotes[] = {{'\'', "%27"}};
constexpr Escape kUrlInDoubleQuotes[] = {{'"', "%22"}};
constexpr Escape kUrlInBothQuotes[] = {{'"', "%22"}, {'\'', "%27"}};
constexpr Escape kScriptState[] = {{'\\', "\\x5c"}, {'"', "\\x22"}, {'>', "\\x3e"}, {'\r', "\\x0d"}, {'\n', "\\x0a"}};
constexpr Escape kScriptMessage[] = {{'\\', "\\\\"}, {'"', "\\\""}, {'\r', "\\r"}, {'\n', "\\n"}};

constexpr std::string_view loopBackMarkerAttr = "zvLoopBack";
constexpr std::size_t kLongestQuery = 256;

struct Escaped {
    std::string_view text;
    std::span<const Escape> escapes;
};

kel::ostream& operator<<(kel::ostream& out, Escaped escaped) {
    for (const char c : escaped.text) {
        const auto escape = std::ranges::find(escaped.escapes, c, &Escape::character);
        if (escape != escaped.escapes.end())
            out << escape->replacement;
        else
            out << c;
    }
    return out;
}

bool isMapAddress(std::string_view map) {
    const auto first = map.find_first_not_of(" \t");
    return first != map.npos && map[first] != '<';
}

void beginHiddenInput(kel::ostream& out, std::string_view id, std::string_view suffix) {
    out << "<input type='hidden' id='" << id << suffix << "' name='" << id << suffix << "' value='";
}

void writeCallBackAddress(kel::ostream& out, CallBack callBack) {
    const std::string_view query = callBack.query;
    out << Escaped{callBack.url, kUrlInSingleQuotes};
    if (!query.starts_with('?')) out << '?';
    if (const auto marker = query.find(loopBackMarkerAttr); marker != query.npos)
        out << Escaped{query.substr(0, marker), kUrlInSingleQuotes};
    else if (!query.empty())
        out << Escaped{query.size() > kLongestQuery ? query.substr(0, kLongestQuery - 1) : query, kUrlInSingleQuotes}
            << '&';
    out << loopBackMarkerAttr << "=1";
}

void writeImage(kel::ostream& out, const ViewerContent& content, std::string_view extraAttributes) {
    out << "<img id='" << content.id << "' src='" << Escaped{content.imageUrl, kUrlInSingleQuotes} << "' border='0'";
    if (!extraAttributes.empty()) out << ' ' << extraAttributes;
    if (!content.map.empty()) out << " usemap='#map_" << content.id << '\'';
    if (isMapAddress(content.map)) {
        out << " onload=\"if (!window._ddaPendingMap) window._ddaPendingMap = {}; window._ddaPendingMap[this.id] = '"
            << Escaped{content.map, kUrlInBothQuotes}
            << "'; if (window.DuDazizAduvoz) DuDazizAduvoz.loadPendingMap();\"";
    }
    out << '>';
}

/// The script stands in an HTML comment, which "-->" and "--!>" would end.
void writeMessage(kel::ostream& out, std::string_view message) {
    for (auto bracket = message.find('>'); bracket != message.npos; bracket = message.find('>')) {
        const std::string_view before = message.substr(0, bracket);
        out << Escaped{before, kScriptMessage} << (before.ends_with("--") || before.ends_with("--!") ? "\\x3e" : ">");
        message.remove_prefix(bracket + 1);
    }
    out << Escaped{message, kScriptMessage};
}

}  // namespace

void writeViewerHTML(kel::ostream& out, const ViewerContent& content, CallBack callBack,
                     std::string_view extraImageAttributes) {
    beginHiddenInput(out, content.id, "_DuDazizAduvozState");
    out << Escaped{content.state, kAttributeText} << "' />";
    beginHiddenInput(out, content.id, "_callBackURL");
    writeCallBackAddress(out, callBack);
    out << "' />";
    if (!content.model.empty())
        out << "<script type='text/javascript'>window." << content.id << "_chartModel=" << content.model
            << ";</script>";
    if (!content.map.empty()) {
        out << "<map id='map_" << content.id << "' name='map_" << content.id << "'>";
        if (!isMapAddress(content.map)) out << content.map;
        out << "</map>";
    }
    writeImage(out, content, extraImageAttributes);
}

void renderPartialUpdate(kel::ostream& out, const ViewerContent& content, std::string_view message, int timeout) {
    out << "<body><!--ZV_SCRIPT this.decodeState(\"" << Escaped{content.state, kScriptState} << "\");";
    if (!message.empty()) {
        out << "imgObj.onUpdateCompleted=function() {this._dda.msgBox(\"";
        writeMessage(out, message);
        out << "\"," << std::to_string(timeout) << ");};";
    }
    if (isMapAddress(content.map))
        out << "imgObj.loadImageMap=function() {DuDazizAduvoz.loadMap(this, '"
            << Escaped{content.map, kUrlInSingleQuotes} << "');};";
    if (content.imageUrl.empty())
        out << "this.onPartialLoad(false);";
    else
        out << "imgBuffer.src=\"" << Escaped{content.imageUrl, kUrlInDoubleQuotes} << "\";";
    out << "window." << content.id << "_pending_chartModel=" << (content.model.empty() ? "{}" : content.model)
        << "; ZV_SCRIPT-->";
    if (!content.map.empty() && !isMapAddress(content.map)) out << "<!--ZV_MAP " << content.map << " ZV_MAP-->";
    out << "</body>";
}

}  // namespace zovella
