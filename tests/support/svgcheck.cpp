/*
 * Parses SVG text with libxml2 and judges it: whether its ids, references and masks hold together,
 * whether its positions stay in range, and what its texts say. The tree walkers store or return
 * views into the parsed document, so the tree has to stay alive while those views are in use. The
 * check on numbers and the renumbering of ids work on the raw text instead, and look for
 * attributes written with single quotes. A check stops at its first finding and puts it into the
 * failure message.
 */
#include "tests/support/svgcheck.h"

#include <libxml/parser.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "engine/kel/views.h"

namespace zovella {
namespace {

std::string_view textOf(const xmlChar* text) { return kel::textOf(reinterpret_cast<const char*>(text)); }

// Both sets view strings that the parsed tree owns. The ids are a multiset so that a repeated one
// can be counted, while a reference needs only one look however often it occurs.
struct Names {
    std::multiset<std::string_view> ids;
    std::set<std::string_view> references;

    void collect(const xmlNode* element) {
        for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
            const std::string_view name = textOf(attribute->name);
            // libxml2 keeps an attribute's value in a child node, and an empty value has no child.
            const std::string_view value = attribute->children ? textOf(attribute->children->content) : "";
            if (name == "id") ids.insert(value);
            if (name == "href" && value.starts_with('#')) references.insert(value.substr(1));
            // "url(#m1)" has 8 characters, 5 before the id and 1 after it, so 8 - 6 = 2 are kept.
            if (value.starts_with("url(#")) references.insert(value.substr(5, value.size() - 6));
        }
        for (const xmlNode* child = element->children; child; child = child->next) {
            if (child->type == XML_ELEMENT_NODE) collect(child);
        }
    }
};

using Tree = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

Tree treeOf(std::string_view document) {
    // Nothing is fetched from the network, and errors go unprinted because isSoundSvg reads the
    // last one itself.
    const int options = XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    return {xmlReadMemory(document.data(), static_cast<int>(document.size()), nullptr, nullptr, options), xmlFreeDoc};
}

/// The first mask, in document order, that lies in the drawing after an element that uses it. One viewer turns a mask
/// into a group of the drawing once it has used it, and then draws its shapes where it lies.
std::optional<std::string_view> maskDrawnAfterUse(const xmlNode* element, std::set<std::string_view>& used,
                                                  bool inDefinitions = false) {
    const std::string_view name = textOf(element->name);
    // The flag is a copy, so it holds for what lies inside the definitions and not for what
    // follows them, whereas `used` is one set for the whole walk.
    inDefinitions = inDefinitions || name == "defs";
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        const std::string_view value = attribute->children ? textOf(attribute->children->content) : "";
        if (textOf(attribute->name) == "mask" && value.starts_with("url(#"))
            used.insert(value.substr(5, value.size() - 6));
        // An element's attributes are read before its children, so a mask inside an element that
        // uses it counts as drawn after the use.
        if (name == "mask" && !inDefinitions && textOf(attribute->name) == "id" && used.contains(value)) return value;
    }
    for (const xmlNode* child = element->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        if (const auto found = maskDrawnAfterUse(child, used, inDefinitions)) return found;
    }
    return std::nullopt;
}

void collectTexts(const xmlNode* element, std::vector<std::string>& texts) {
    if (textOf(element->name) == "text") {
        // The content joins the text of nested elements into one string, in a buffer that has to
        // be freed here.
        const std::unique_ptr<xmlChar, decltype(xmlFree)> content(xmlNodeGetContent(element), xmlFree);
        texts.emplace_back(textOf(content.get()));
        return;
    }
    for (const xmlNode* child = element->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) collectTexts(child, texts);
    }
}

}  // namespace

testing::AssertionResult isSoundSvg(std::string_view document) {
    const Tree tree = treeOf(document);
    if (!tree) {
        const xmlError* error = xmlGetLastError();
        return testing::AssertionFailure() << "not well-formed: " << (error ? error->message : "no text");
    }
    const xmlNode* root = xmlDocGetRootElement(tree.get());
    // The name comes without a prefix, so only the namespace tells SVG's element from another
    // "svg"; an element without a namespace has a null `ns`.
    if (textOf(root->name) != "svg" || !root->ns || textOf(root->ns->href) != "http://www.w3.org/2000/svg") {
        return testing::AssertionFailure() << "the root is not an SVG element";
    }

    Names names;
    names.collect(root);
    for (std::string_view id : names.ids) {
        if (names.ids.count(id) > 1) return testing::AssertionFailure() << "the id " << id << " is used twice";
    }
    for (std::string_view id : names.references) {
        if (!names.ids.contains(id)) return testing::AssertionFailure() << "nothing has the id " << id;
    }
    std::set<std::string_view> masksUsed;
    if (const auto mask = maskDrawnAfterUse(root, masksUsed))
        return testing::AssertionFailure() << "the mask " << *mask << " lies in the drawing after its use";
    return testing::AssertionSuccess();
}

testing::AssertionResult isSoundSvg(MemBlock document) {
    const auto bytes = kel::elements(document);
    return isSoundSvg(std::string_view(bytes.data(), bytes.size()));
}

testing::AssertionResult holdsOnlyPlaceableNumbers(std::string_view document) {
    // Embedded images are written in base 64, whose letters may spell anything, so they are left out of the search.
    std::string text;
    // In "<image href='data:AB'/>" the first round keeps "<image href=" and moves to the closing
    // quote, and the second keeps "'/>". Where a search finds nothing, the minimum turns npos into
    // the document's size, which ends the loop.
    for (std::size_t at = 0; at < document.size();) {
        const std::size_t data = std::min(document.find("'data:", at), document.size());
        text.append(document.substr(at, data - at));
        at = std::min(document.find('\'', data + 1), document.size());
    }
    if (text.find("nan") != text.npos || text.find("inf") != text.npos)
        return testing::AssertionFailure() << "a number that isn't one";
    // The space in front keeps the end of a longer name out: " dx='" is not taken for "x".
    static const std::regex position(R"( (x|y|x1|y1|x2|y2|cx|cy|r|rx|ry|width|height|points|d)='([^']*)')");
    // Path data may run numbers together: "10-5" gives 10 and then -5.
    static const std::regex number(R"([-+]?[0-9]*\.?[0-9]+(e[-+]?[0-9]+)?)");
    using Match = std::match_results<std::string_view::const_iterator>;
    using Matches = std::regex_iterator<std::string_view::const_iterator>;
    for (auto at = Matches(document.begin(), document.end(), position); at != Matches(); ++at) {
        const Match& found = *at;
        const std::string value = found[2];
        // The bound is 4194304, which itself passes. "1e999" becomes infinity and fails the
        // comparison like any larger number.
        for (auto n = std::sregex_iterator(value.begin(), value.end(), number); n != std::sregex_iterator(); ++n) {
            // strtod, not stod: a number past the doubles is a finding, not an exception.
            if (!(std::abs(std::strtod(n->str().c_str(), nullptr)) <= 1 << 22))
                return testing::AssertionFailure() << found[0].str();
        }
    }
    return testing::AssertionSuccess();
}

std::vector<std::string> textsOf(std::string_view svg) {
    std::vector<std::string> texts;
    if (const Tree tree = treeOf(svg)) collectTexts(xmlDocGetRootElement(tree.get()), texts);
    return texts;
}

std::vector<std::string> textsOf(MemBlock svg) {
    const auto bytes = kel::elements(svg);
    return textsOf(std::string_view(bytes.data(), bytes.size()));
}

std::vector<std::string> textsLessMarkCarriersOf(std::string_view svg) {
    // A space before a combining diacritical mark, in UTF-8.
    static const std::regex carrier(" (\xCC[\x80-\xBF]|\xCD[\x80-\xAF]|\xE2\x83[\x90-\xBF])");
    std::vector<std::string> texts = textsOf(svg);
    // The replacement keeps the captured mark and drops the space before it.
    for (std::string& text : texts) text = std::regex_replace(text, carrier, "$1");
    return texts;
}

std::string renumberIds(std::string_view svg) {
    std::map<std::string_view, std::size_t> numbers;
    std::string result;
    while (!svg.empty()) {
        const bool atId = result.ends_with(" id='") || result.ends_with("href='#") || result.ends_with("url(#");
        const std::size_t digits = atId ? svg.find_first_of("0123456789") : svg.npos;
        if (digits == svg.npos) {
            result += svg.front();
            svg.remove_prefix(1);
            continue;
        }
        // The number runs from the first digit to the closing quote or bracket, so in "clip12'"
        // the letters are copied as they are and "12" is replaced.
        const std::string_view number = svg.substr(digits, svg.find_first_of("')") - digits);
        result += svg.substr(0, digits);
        // A number already in the map keeps its first count: 17, 23, 17 become 0, 1, 0. The keys
        // view the caller's text, which remove_prefix leaves untouched. Letters are no part of the
        // key, so "clip7" and "mask7" get the same count.
        result += std::to_string(numbers.emplace(number, numbers.size()).first->second);
        svg.remove_prefix(digits + number.size());
    }
    return result;
}

}  // namespace zovella
