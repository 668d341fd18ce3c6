/*
 * Reads attributes out of the raw text of an image-map tag, without a full HTML parser. A link is
 * split into its path and query parameters, after its character references are decoded and before
 * the percent escapes in its values are. Malformed input is never rejected: it passes through as
 * it stands or gives odd characters.
 */
#include "engine/viewer/htmltag.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/kel/text.h"
#include "engine/kel/unicode.h"

namespace zovella {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr char kValueSeparator = '\x1F';

/// Takes every character for a decimal digit, and wraps around.
std::uint32_t parseInt(std::string_view digits) {
    std::uint32_t value = 0;
    // There is no check for digits: "1a" gives 10 + 49 = 59.
    for (const signed char c : digits) value = value * 10 + (c - '0');
    return value;
}

int toHex(signed char c) { return c <= '9' ? c - '0' : c <= 'Z' ? c - 'A' + 10 : c - 'a' + 10; }

/// Appends a code of up to 31 bits in the six-byte scheme of RFC 2279, since references are not limited to Unicode.
void UTF16toUTF8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    // Callers can pass a negative number from `toHex`, which arrives here with the top bit set.
    if (code >> 31) code = kel::kReplacementCharacter;
    // With n trailing bytes there is room for 5n + 6 bits. 0x20AC needs 14 bits, so 11 are too few
    // and 16 suffice: two trailing bytes after the first byte 0xE2.
    int trailing = 1;
    while (code >> (5 * trailing + 6)) ++trailing;
    out += static_cast<char>(0xFF80 >> trailing | code >> 6 * trailing);
    while (trailing-- > 0) out += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
}

/// Decodes decimal character references. Named ones stay.
std::string unEscapeHTML(std::string_view text) {
    std::string out;
    for (auto start = text.find("&#"); start != npos; start = text.find("&#")) {
        const auto end = text.find(';', start);
        if (end == npos) break;
        out += text.substr(0, start);
        UTF16toUTF8(out, parseInt(text.substr(start + 2, end - start - 2)));
        text.remove_prefix(end + 1);
    }
    return out += text;
}

/// Each escape stands for a Latin-1 character, not for a byte.
void appendPercentDecoded(std::string& out, std::string_view text) {
    // An escape needs two characters after the sign, so "100%" stays as it is. Decoded text is not
    // scanned again: "%2541" becomes "%41". "%E9" gives code 233, which takes two bytes in the
    // output.
    for (auto at = text.find('%'); at != npos && at + 2 < text.size(); at = text.find('%')) {
        out += text.substr(0, at);
        UTF16toUTF8(out, toHex(text[at + 1]) * 16 + toHex(text[at + 2]));
        text.remove_prefix(at + 3);
    }
    out += text;
}

std::vector<TagAttribute> URLtoAVTable(std::string_view href) {
    const std::string link = unEscapeHTML(href);
    std::string_view query = link;
    std::vector<TagAttribute> table{{"path", std::string(kel::takeUntil(query, "?"))}};
    // The path takes part as a key, so a query parameter named "path" is appended to it.
    std::unordered_map<std::string, std::size_t> indexOfKey{{"path", 0}};
    while (!query.empty()) {
        std::string_view pair = kel::takeUntil(query, "&");
        if (pair.empty()) continue;
        // Taking the key leaves only the value in `pair`. For "a=1&A=2" the second key finds the
        // entry of the first, and both values end up there with the separator between them.
        const auto [entry, isNew] = indexOfKey.try_emplace(kel::toLower(kel::takeUntil(pair, "=")), table.size());
        if (isNew)
            table.push_back({entry->first, ""});
        else
            table[entry->second].value += kValueSeparator;
        appendPercentDecoded(table[entry->second].value, pair);
    }
    return table;
}

}  // namespace

std::string_view getAttr(std::string_view tag, std::string_view name) {
    // Starting at the length of the name keeps the subtraction below from going under 0.
    for (auto equals = tag.find('=', name.size()); equals != npos; equals = tag.find('=', equals + 1)) {
        if (!kel::equalsIgnoreCase(tag.substr(equals - name.size(), name.size()), name)) continue;
        const std::string_view rest = tag.substr(equals + 1);
        // Without a closing quote, the count becomes so large that the value runs to the end of
        // the tag.
        if (rest.starts_with('"') || rest.starts_with('\'')) return rest.substr(1, rest.find(rest[0], 1) - 1);
        return rest.substr(0, rest.find(' '));
    }
    return {};
}

std::vector<int> readCoordinates(std::string_view tag) {
    std::string_view text = getAttr(tag, "coords");
    const auto count = std::count(text.begin(), text.end(), ',') + 1;
    std::vector<int> numbers(count > 2 ? count : 0);
    for (int& number : numbers) {
        const std::string_view field = kel::takeUntil(text, ",");
        // The sign is applied while the number is still unsigned, where overflow wraps instead of
        // being undefined.
        number = static_cast<int>(field.starts_with('-') ? -parseInt(field.substr(1)) : parseInt(field));
    }
    return numbers;
}

std::vector<TagAttribute> readAttributes(std::string_view tag) {
    std::vector<TagAttribute> attributes = URLtoAVTable(getAttr(tag, "href"));
    attributes.push_back({"coords", std::string(getAttr(tag, "coords"))});
    attributes.push_back({"title", unEscapeHTML(getAttr(tag, "title"))});
    return attributes;
}

}  // namespace zovella
