#include "engine/viewer/viewerpage.h"

#include <algorithm>
#include <span>

namespace zovella {
namespace {

// Each place in the page escapes what could end or change the text that stands in it, in the forms that pages which
// load it expect, so the page keeps its own tables rather than the entities of image-map templates.
struct Escape {
    std::string_view text, replacement;
};

// U+2028 and U+2029 in UTF-8.
constexpr std::string_view kLineSeparator = "\xE2\x80\xA8", kParagraphSeparator = "\xE2\x80\xA9";

constexpr Escape kAttributeText[] = {{"&", "&amp;"}, {"'", "&#39;"}};
// A browser decodes the references in an event attribute before it runs the script, so a script string there is escaped
// for the attribute as well.
constexpr Escape kEventAttribute[] = {{"&", "&amp;"}, {"\"", "&quot;"}, {"'", "&#39;"}, {"<", "&lt;"}, {">", "&gt;"}};
constexpr Escape kUrlInSingleQuotes[] = {{"'", "%27"}};
// A script string holds no quote, backslash or line end of its text, which could end it early (U+2028 and U+2029 end
// lines in older script engines), and no "<" or ">", which could end the script element or the comment around it.
constexpr Escape kScriptText[] = {
    {"\\", "\\x5c"},
    {"\"", "\\x22"},
    {"'", "\\x27"},
    {"<", "\\x3c"},
    {">", "\\x3e"},
    {"\r", "\\x0d"},
    {"\n", "\\x0a"},
    {kLineSeparator, "\\u2028"},
    {kParagraphSeparator, "\\u2029"},
};
// The same characters in the message, in the short forms that its readers expect.
constexpr Escape kScriptMessage[] = {
    {"\\", "\\\\"},
    {"\"", "\\\""},
    {"'", "\\'"},
    {"<", "\\x3c"},
    {">", "\\x3e"},
    {"\r", "\\r"},
    {"\n", "\\n"},
    {kLineSeparator, "\\u2028"},
    {kParagraphSeparator, "\\u2029"},
};

constexpr std::string_view loopBackMarkerAttr = "zvLoopBack";
constexpr std::size_t kLongestQuery = 256;

std::string escape(std::string_view text, std::span<const Escape> escapes) {
    std::string out;
    while (!text.empty()) {
        const auto found = std::ranges::find_if(escapes, [&](const Escape& e) { return text.starts_with(e.text); });
        if (found != escapes.end()) {
            out += found->replacement;
            text.remove_prefix(found->text.size());
        } else {
            out += text.front();
            text.remove_prefix(1);
        }
    }
    return out;
}

struct Escaped {
    std::string_view text;
    std::span<const Escape> escapes;
};

kel::ostream& operator<<(kel::ostream& out, Escaped escaped) { return out << escape(escaped.text, escaped.escapes); }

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
            << Escaped{escape(content.map, kScriptText), kEventAttribute}
            << "'; if (window.DuDazizAduvoz) DuDazizAduvoz.loadPendingMap();\"";
    }
    out << '>';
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
    out << "<body><!--ZV_SCRIPT this.decodeState(\"" << Escaped{content.state, kScriptText} << "\");";
    if (!message.empty())
        out << "imgObj.onUpdateCompleted=function() {this._dda.msgBox(\"" << Escaped{message, kScriptMessage} << "\","
            << std::to_string(timeout) << ");};";
    if (isMapAddress(content.map))
        out << "imgObj.loadImageMap=function() {DuDazizAduvoz.loadMap(this, '" << Escaped{content.map, kScriptText}
            << "');};";
    if (content.imageUrl.empty())
        out << "this.onPartialLoad(false);";
    else
        out << "imgBuffer.src=\"" << Escaped{content.imageUrl, kScriptText} << "\";";
    out << "window." << content.id << "_pending_chartModel=" << (content.model.empty() ? "{}" : content.model)
        << "; ZV_SCRIPT-->";
    if (!content.map.empty() && !isMapAddress(content.map)) out << "<!--ZV_MAP " << content.map << " ZV_MAP-->";
    out << "</body>";
}

}  // namespace zovella
