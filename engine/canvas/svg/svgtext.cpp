#include "engine/canvas/svg/svgtext.h"

#include <zovella/constants.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/canvas/svg/svgpaints.h"
#include "engine/kel/unicode.h"

namespace zovella {
namespace {

/// What XML can hold and the picture may show. A control shows nothing in the picture, while viewers draw one as a box,
/// as a space or as nothing, each its own way; tab and line ends would become spaces.
constexpr bool isShownXmlCharacter(char32_t c) {
    if (c < ' ' || kel::isInvisibleControl(c)) return false;
    return c < 0xD800 || (c >= 0xE000 && c < 0xFFFE) || (c >= 0x10000 && c <= kel::kLastCodePoint);
}

/// Draws nothing, so that its position makes no difference.
constexpr bool isBlank(char32_t c) { return c == ' ' || (c >= 0x2000 && c <= 0x200B); }

/// Whether a viewer could take the character for right-to-left, and so reorder or mirror what stands around it: the
/// blocks whose characters are right-to-left by default, and the right-to-left mark.
constexpr bool mayRunRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC) ||
           (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F;
}

/// Opens or closes an embedding, an override or an isolate, which the layout gives no meaning.
constexpr bool isDirectionalFormat(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

/// Writes the character as a reference when it is in `escaped`, as UTF-8 otherwise. Control characters and halves of
/// surrogate pairs are left out; the result tells whether anything was written.
bool writeCharacter(SVGBuilder& out, char32_t c, std::u32string_view escaped) {
    if (escaped.find(c) != std::u32string_view::npos) {
        out << "&#" << static_cast<int>(c) << ";";
    } else if (isShownXmlCharacter(c)) {
        std::string utf8;
        kel::appendUTF8(utf8, c);
        out << utf8;
    } else {
        return false;
    }
    return true;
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

constexpr bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// Whether CSS reads the word as a name of its own: an identifier that is no keyword.
bool isPlainWord(std::u32string_view word) {
    static constexpr std::u32string_view kKeywords[] = {
        U"serif",    U"sans-serif", U"monospace", U"cursive", U"fantasy", U"system-ui", U"math",        U"emoji",
        U"fangsong", U"inherit",    U"initial",   U"unset",   U"revert",  U"default",   U"revert-layer"};
    if (word.empty() || std::ranges::find(kKeywords, word) != std::end(kKeywords)) return false;
    const auto isNameCharacter = [](char32_t c) {
        return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c >= 0x80;
    };
    const char32_t first = word[0], second = word.size() > 1 ? word[1] : U'\0';
    const bool startsName = isAsciiLetter(first) || first == '_' || first >= 0x80 ||
                            (first == '-' && (isAsciiLetter(second) || second == '_' || second >= 0x80));
    return startsName && std::ranges::all_of(word, isNameCharacter);
}

/// Writes the family followed by a comma, quoted unless every word of it stands for itself: a name that holds digits
/// or brackets would otherwise make the whole declaration void, and every viewer fall back on its own font.
void writeFamily(SVGBuilder& out, std::u32string_view family) {
    if (family.empty()) return;
    bool plain = true;
    for (std::size_t start = 0; start <= family.size();) {
        const std::size_t end = std::min(family.find(U' ', start), family.size());
        plain = plain && isPlainWord(family.substr(start, end - start));
        start = end + 1;
    }
    if (plain) {
        kel::forEachCharacter(family, [&](char32_t c, std::size_t) { writeCharacter(out, c, U"'<&"); });
        out << ", ";
        return;
    }
    out << "\"";
    kel::forEachCharacter(family, [&](char32_t c, std::size_t) {
        // A string in CSS ends at a line break, and XML can't hold other control characters.
        if (c < ' ') return;
        if (c == '"' || c == '\\') out << "\\";
        writeCharacter(out, c, U"'<&");
    });
    out << "\", ";
}

/// Writes a mark as one that a space carries, the space before the picture's pen for the mark: a viewer places a mark
/// by its letter as the font would, and draws one that follows no letter on a dotted circle.
/// True when the character was written.
bool movedMark(SVGBuilder& out, char32_t mark, Point pen, const SVGTextSpan& span) {
    SVGBuilder character;
    if (!writeCharacter(character, mark, U"<>&")) return false;
    out.tag("tspan").coor("x", pen.x - span.spaceAdvance).coor("y", pen.y / span.stretch).content()
        << " " << character.text();
    out.close();
    return true;
}

/// Viewers set the letters with advances of their own, which differ from the hinted ones of the layout, so every
/// character that shows is placed by an element of its own: an x list would do, but not every viewer reads one.
void textSpan(SVGBuilder& out, const SVGTextSpan& span, const SVGPaints& paints, Color inherited) {
    // Written apart rather than as the "font" shorthand, which some viewers read only in part or not at all.
    out.tag("tspan");
    if (span.italic) out.av("font-style", "italic");
    if (span.bold) out.av("font-weight", "bold");
    out << " font-size='" << span.pixelSize << "px' font-family='";
    writeFamily(out, familyCharacters(span.family));
    (out << span.genericFamily << "'").coor("x", span.x.empty() ? 0 : span.x.front());
    out.coor("y", span.baseline / span.stretch);
    if (span.color != kAutoColor) {
        const Color own = paints.resolve(span.color);
        out.paint("fill", own);
        // The element's opacity reaches every span that does not set one of its own.
        if (isOpaqueColor(own) && !isOpaqueColor(paints.resolve(inherited))) out.av("fill-opacity", "1");
    }
    out.content();
    bool isPlaced = false, followsMovedMark = false;
    std::optional<double> last;  // Where the character written last stands.
    auto moved = span.movedMarks.begin();
    kel::forEachCharacter(span.characters, [&](char32_t c, std::size_t i) {
        // A viewer would give it a direction of its own inside the override of the whole text; it shows nothing there.
        if (isDirectionalFormat(c)) return;
        if (moved != span.movedMarks.end() && moved->index == i) {
            if (isPlaced) out.close();
            isPlaced = false;
            followsMovedMark = movedMark(out, c, (moved++)->pen, span) || followsMovedMark;
            return;
        }
        // A character that stands where the one before it stands is a mark drawn over that one, by a viewer too.
        if (i >= span.x.size() || (!followsMovedMark && (i == 0 || isBlank(c) || span.x[i] == last))) {
            if (writeCharacter(out, c, U"<>&") && i < span.x.size()) last = span.x[i];
            return;
        }
        SVGBuilder character;
        if (!writeCharacter(character, c, U"<>&")) return;
        if (isPlaced) out.close();
        out.tag("tspan").coor("x", span.x[i]);
        // The text's position goes on from the moved mark, whose baseline may be raised or lowered.
        if (followsMovedMark) out.coor("y", span.baseline / span.stretch);
        out.content() << character.text();
        isPlaced = true;
        followsMovedMark = false;
        last = span.x[i];
    });
    if (isPlaced) out.close();
    out.close();
}

}  // namespace

void textElement(SVGBuilder& out, SVGId id, std::span<const SVGTextSpan> spans, const SVGPaints& paints, Color color) {
    // Viewers that read the attribute on the root alone would drop or merge spaces.
    out.tag("text", id).av("xml:space", "preserve");
    // A font has one size in SVG: a stretched one is set at its width and scaled to its height.
    if (!spans.empty() && spans.front().stretch != 1)
        (out << " transform='scale(1,").add(spans.front().stretch) << ")'";
    // The characters stand in the order in which they are shown, with brackets already mirrored and Arabic letters
    // in their joined forms, so a viewer must not run the bidirectional algorithm over them again.
    bool mayReorder = false;
    for (const SVGTextSpan& span : spans)
        kel::forEachCharacter(span.characters,
                              [&](char32_t c, std::size_t) { mayReorder = mayReorder || mayRunRightToLeft(c); });
    if (mayReorder) out.av("direction", "ltr").av("unicode-bidi", "bidi-override");
    for (const SVGTextSpan& span : spans) textSpan(out, span, paints, color);
    out.close();
}

std::string undoStretch(double stretch) {
    if (stretch == 1) return {};
    SVGBuilder out;
    (out << "scale(1,").add(1 / stretch) << ")";
    return out.text();
}

}  // namespace zovella
