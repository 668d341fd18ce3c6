#include "engine/canvas/svg/svgtext.h"

#include <zovella/constants.h>

#include <optional>
#include <string>

#include "engine/canvas/svg/svgpaints.h"
#include "engine/kel/unicode.h"

namespace zovella {
namespace {

constexpr bool isXmlCharacter(char32_t c) {
    if (c < ' ') return c == '\t' || c == '\n' || c == '\r';
    return c < 0xD800 || (c >= 0xE000 && c < 0xFFFE) || (c >= 0x10000 && c <= kel::kLastCodePoint);
}

void writeReference(SVGBuilder& out, char32_t c) { out << "&#" << static_cast<int>(c) << ";"; }

/// Writes the characters that XML can hold: those in `escaped` as references, the others as UTF-8. XML has no way to
/// write control characters or half of a surrogate pair, so they are left out.
void writeCharacters(SVGBuilder& out, std::u32string_view characters, std::u32string_view escaped) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        char32_t c = characters[i];
        if (kel::isHighSurrogate(c) && i + 1 < characters.size() && kel::isLowSurrogate(characters[i + 1]))
            c = kel::joinSurrogates(c, characters[++i]);
        if (escaped.find(c) != std::u32string_view::npos) {
            writeReference(out, c);
        } else if (isXmlCharacter(c)) {
            std::string utf8;
            kel::appendUTF8(utf8, c);
            out << utf8;
        }
    }
}

/// The name comes from a font file, so it may hold any bytes: it is read as UTF-8, or byte by byte as Latin-1 when it
/// is not UTF-8.
std::u32string familyCharacters(std::string_view family) {
    std::u32string characters;
    if (const std::optional<std::wstring> wide = kel::UTF8toUTF16(family)) {
        for (const wchar_t unit : *wide) characters += static_cast<char32_t>(unit);
    } else {
        for (const unsigned char byte : family) characters += byte;
    }
    return characters;
}

}  // namespace

void textSpan(SVGBuilder& out, const SVGTextSpan& span, const SVGPaints& paints) {
    out.tag("tspan") << " style='font:" << (span.italic ? "italic " : "") << (span.bold ? "bold " : "")
                     << span.pixelSize << "px ";
    writeCharacters(out, familyCharacters(span.family), U"'<&");
    (out << ";'").coor("x", span.origin.x).coor("y", span.origin.y);
    if (span.color != kAutoColor) out.paint("fill", paints.resolve(span.color));
    writeCharacters(out.content(), span.characters, U"<>&");
    out.close();
}

}  // namespace zovella
