/*
 * Turns HTML into a flat list of parts with libxml2, and separates a script's string literals from
 * its code. readPage parses the text and collect walks the tree; readScriptStrings hands each
 * literal to readLiteral, which moves the same view forward. A test can so compare the structure
 * of a page apart from the data in it.
 */
#include "tests/viewer/pagereader.h"

#include <libxml/HTMLparser.h>
#include <zovella/unicode.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/kel/text.h"
#include "engine/kel/views.h"

namespace zovella::test {
namespace {

std::string textOf(const xmlChar* text) { return std::string(kel::textOf(reinterpret_cast<const char*>(text))); }

// Reads node->children alone, which xmlAttr holds at the same place as xmlNode, so an attribute
// can be passed through a cast. Its value is kept as child nodes too.
std::string contentOf(const xmlNode* node) {
    std::string text;
    for (const xmlNode* child = node->children; child; child = child->next) text += textOf(child->content);
    return text;
}

// A part is added before its children are visited, which gives document order.
void collect(const xmlNode* node, std::vector<PagePart>& parts) {
    for (; node; node = node->next) {
        if (node->type == XML_COMMENT_NODE) parts.push_back({"#comment", {}, textOf(node->content)});
        if (node->type != XML_ELEMENT_NODE) continue;
        PagePart& part = parts.emplace_back(PagePart{textOf(node->name), {}, ""});
        for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next)
            part.attributes.emplace_back(textOf(attribute->name),
                                         contentOf(reinterpret_cast<const xmlNode*>(attribute)));
        // The text is set before the recursion, because adding the children may move the vector's
        // elements and leave part dangling.
        if (part.name == "script") part.text = contentOf(node);
        collect(node->children, parts);
    }
}

// Each digit shifts the earlier ones by 16: "27" gives 2 * 16 + 7 = 39, an apostrophe.
char32_t hexValue(std::string_view digits) {
    char32_t value = 0;
    for (const char digit : digits) {
        if (kel::hexDigitValue(digit) < 0) throw std::runtime_error("a bad escape in a script string");
        value = value * 16 + kel::hexDigitValue(digit);
    }
    return value;
}

// These are the four line terminators of JavaScript. The last two take three bytes in UTF-8, hence
// the comparison with strings.
bool startsLine(std::string_view text) {
    return text.starts_with('\n') || text.starts_with('\r') || text.starts_with("\u2028") || text.starts_with("\u2029");
}

/// Reads the literal after its opening quote, up to and including the closing one.
std::string readLiteral(std::string_view& script, char quote) {
    std::string value;
    while (!script.empty() && !startsLine(script)) {
        const char c = script.front();
        script.remove_prefix(1);
        if (c == quote) return value;
        // A backslash takes the next character with it, so an escaped quote does not reach the
        // test above. One at the very end is kept as text, and the loop then ends in the throw.
        if (c != '\\' || script.empty()) {
            value += c;
            continue;
        }
        const char kind = script.front();
        const std::size_t digits = kind == 'x' ? 2 : kind == 'u' ? 4 : 0;
        if (digits) {
            kel::appendUTF8(value, hexValue(script.substr(1, digits)));
            script.remove_prefix(1 + digits);
            continue;
        }
        // JavaScript would continue the string on the next line here; this reader refuses it.
        if (startsLine(script)) break;
        value += kind == 'n' ? '\n' : kind == 'r' ? '\r' : kind == 't' ? '\t' : kind;
        script.remove_prefix(1);
    }
    throw std::runtime_error("a script string is not closed on its line");
}

}  // namespace

std::string PagePart::attribute(std::string_view key) const {
    const auto found = std::ranges::find(attributes, key, [](const auto& attribute) { return attribute.first; });
    // An attribute written without a value gives an empty text as well; outline tells the two
    // cases apart.
    return found != attributes.end() ? found->second : std::string();
}

std::vector<PagePart> readPage(std::string_view html) {
    // HTML_PARSE_NOIMPLIED keeps libxml2 from adding html and body elements that the text does not
    // have, which would shift the indexes the tests use.
    const int options =
        HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_NOIMPLIED;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> page(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", options), xmlFreeDoc);
    std::vector<PagePart> parts;
    if (page) collect(page->children, parts);
    return parts;
}

std::string outline(const std::vector<PagePart>& parts) {
    std::string text;
    for (const PagePart& part : parts) {
        if (!text.empty()) text += ' ';
        text += part.name;
        if (part.attributes.empty()) continue;
        text += '(';
        // The addresses are compared, not the names, so the last attribute is found even if
        // another has the same name.
        for (const auto& [name, value] : part.attributes)
            text += name + (&name == &part.attributes.back().first ? "" : " ");
        text += ')';
    }
    return text;
}

ScriptStrings readScriptStrings(std::string_view script) {
    ScriptStrings result;
    while (!script.empty()) {
        const char c = script.front();
        script.remove_prefix(1);
        result.code += c;
        if (c != '"' && c != '\'') continue;
        result.texts.push_back(readLiteral(script, c));
        // The literal's closing quote was consumed by readLiteral, so it is put back here: a="b"
        // gives the code a="" and the text b.
        result.code += c;
    }
    return result;
}

}  // namespace zovella::test
