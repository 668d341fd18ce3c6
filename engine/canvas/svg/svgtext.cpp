#include "engine/canvas/svg/svgtext.h"

#include <zovella/constants.h>

#include "engine/canvas/svg/svgpaints.h"
#include "engine/kel/unicode.h"

namespace zovella {
namespace {

constexpr bool isXmlCharacter(char32_t c) {
    if (c < ' ') return c == '\t' || c == '\n' || c == '\r';
    return c < 0xD800 || (c >= 0xE000 && c < 0xFFFE) || (c >= 0x10000 && c <= kel::kLastCodePoint);
}

void writeReference(SVGBuilder& out, char32_t c) { out << "&#" << static_cast<int>(c) << ";"; }

/// XML has no way to write control characters or half of a surrogate pair, so they are left out.
void writeCharacters(SVGBuilder& out, std::u32string_view characters) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        char32_t c = characters[i];
        if (kel::isHighSurrogate(c) && i + 1 < characters.size() && kel::isLowSurrogate(characters[i + 1]))
            c = kel::joinSurrogates(c, characters[++i]);
        if (c == '<' || c == '>' || c == '&') {
            writeReference(out, c);
        } else if (isXmlCharacter(c)) {
            std::string utf8;
            kel::appendUTF8(utf8, c);
            out << utf8;
        }
    }
}

/// The name comes from a font file, so it may hold any bytes.
void writeFamily(SVGBuilder& out, std::string_view family) {
    for (const char& byte : family) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == '\'' || c == '<' || c == '&' || c > 127)
            writeReference(out, c);
        else if (isXmlCharacter(c))
            out << std::string_view(&byte, 1);
    }
}

}  // namespace

void textSpan(SVGBuilder& out, const SVGTextSpan& span, const SVGPaints& paints) {
    out.tag("tspan") << " style='font:" << (span.italic ? "italic " : "") << (span.bold ? "bold " : "")
                     << span.pixelSize << "px ";
    writeFamily(out, span.family);
    (out << ";'").coor("x", span.origin.x).coor("y", span.origin.y);
    if (span.color != kAutoColor) out.paint("fill", paints.resolve(span.color));
    writeCharacters(out.content(), span.characters);
    out.close();
}

}  // namespace zovella
