/*
 * Walks through a text once, collecting plain characters and turning them into glyph records
 * whenever a command interrupts them. Commands change nothing but the style and its saved copies,
 * and new records are filled from that style; the font is fetched when a record first needs it.
 * Space asked for by a command waits in the style until the next visible character or the end of
 * the text. A budget shared with the parsers of nested blocks drops characters that would cost too
 * many pixels.
 */
#include "engine/text/textparser.h"

#include <zovella/drawarea.h>

#include <algorithm>

#include "engine/kel/numeric.h"
#include "engine/kel/unicode.h"
#include "engine/text/mainfontdriver.h"
#include "engine/text/markup.h"
#include "engine/text/typedtext.h"
#include "engine/text/words.h"

namespace zovella {
namespace {

constexpr std::size_t kMaxFontNameLength = 511;
// With base 0, "010" reads as 8 and "0x10" as 16.
constexpr int kBaseByPrefix = 0;

/// The size of subscripts and superscripts: two thirds, in whole points, or in half points when that is small.
double scriptSize(double points) {
    const double size = points * 2 / 3;
    return size < 7 ? kel::roundToWhole(2 * size) / 2 : kel::roundToWhole(size);
}

/// Known before the glyph is rendered, and more than nearly any glyph takes.
std::int64_t pixelsPerCharacter(const TextStyle& style) {
    // A 24-point character counts as 32 by 32 = 1024 pixels, which `PixelBudget` still lets
    // through free; at 48 points it takes 4096.
    constexpr double kPixelsPerPoint = 96.0 / 72;
    const double side = std::max(style.fontHeight, style.fontWidth) * kPixelsPerPoint;
    return kel::toInt(side * side);
}

/// Whether `face` draws `parts` as a letter with marks over it.
bool drawsAsLetterAndMarks(FontFace& face, int antiAliasType, std::u32string_view parts) {
    const auto isMark = [](char32_t c) { return markPlaceOf(c) != MarkPlace::None; };
    const auto draws = [&](char32_t c) { return face.getGlyph(static_cast<int>(c), antiAliasType) != nullptr; };
    // The test for emptiness must come first, as `substr(1)` throws on an empty view.
    return !parts.empty() && std::ranges::all_of(parts.substr(1), isMark) && std::ranges::all_of(parts, draws);
}

}  // namespace

void makeGlyph(Glyph& record, wchar_t shown) {
    record.form = shown == record.code ? 0 : shown;
    if (shown == Glyph::kSpacer) {
        record.glyph = nullptr;
        record.xOffset = record.yOffset = 0;
    } else if (record.face) {
        record.glyph = record.face->getGlyph(shown, record.antiAliasType);
        if (!record.glyph) record.glyph = record.face->getGlyph(0, record.antiAliasType);
    }
}

std::vector<Glyph> TextParser::parse(std::wstring_view text) {
    std::vector<Glyph> records;
    records.reserve(text.size());
    std::wstring plain;  // Since the last command.
    const auto addPlain = [&] {
        for (const char32_t c : typedText(plain)) addCharacter(records, c);
        plain.clear();
    };
    while (!text.empty()) {
        if (text.starts_with(kCommandStart)) {
            // The characters so far must get the style from before the command.
            addPlain();
            applyCommand(takeCommand(text));
            continue;
        }
        // "<<*b" shows "<*b": the first '<' is dropped and the second added at once, so what is
        // left, "*b", no longer starts a command.
        if (text.starts_with(L"<<*")) text.remove_prefix(1);
        plain += text.front();
        text.remove_prefix(1);
    }
    addPlain();
    // Space after the last character would otherwise wait for a later text.
    appendDueSpace(records);
    return records;
}

void TextParser::addCharacter(std::vector<Glyph>& records, char32_t c) {
    // It draws nothing and takes no room, not even the space due before the next character, but it stays for where
    // lines break, for the direction and for how letters join.
    if (isInvisibleFormat(c)) {
        Glyph record = makeRecord(static_cast<wchar_t>(c), 0, 0);
        if (budget_.characters.take(pixelsPerCharacter(style_))) records.push_back(std::move(record));
        return;
    }
    appendDueSpace(records);
    Glyph record = makeRecord(static_cast<wchar_t>(c), style_.xOffset, style_.yOffset);
    if (!budget_.characters.take(pixelsPerCharacter(style_))) return;
    // A letter that the fonts lack in its composed form is drawn as its letter and marks where they have those; a
    // syllable whose letters only shaping would join keeps its one missing-glyph box.
    if (record.face && !record.face->getGlyph(record.code, record.antiAliasType)) {
        if (const std::u32string parts = canonicalDecomposition(c);
            drawsAsLetterAndMarks(*record.face, record.antiAliasType, parts)) {
            // This goes one level deep, since every part has just been found in the face. The
            // space due is already added, and each part takes its own share of the budget on top
            // of the one taken above.
            for (const char32_t part : parts) addCharacter(records, part);
            return;
        }
    }
    makeGlyph(record, record.code);
    // Without a face, or where the face has not even the box, there is nothing to show.
    if (record.glyph) records.push_back(std::move(record));
}

bool isInvisible(const Glyph& record) { return !record.glyph && isInvisibleFormat(record.code); }

Glyph TextParser::makeRecord(wchar_t code, int xOffset, int yOffset) {
    // Several style changes in a row thus fetch one face at most. A height of 0 gives no face, and
    // when no font is found the next record asks again.
    if (!style_.face && style_.fontHeight > 0)
        style_.face = MainFontDriver::getFace(canvas_.resolveFont(style_.fontName.c_str()), style_.fontIndex,
                                              style_.fontHeight, style_.fontWidth);
    return {.code = code,
            .face = style_.face,
            .glyph = nullptr,
            .antiAliasType = style_.antiAliasType,
            .color = style_.color,
            .bgColor = style_.bgColor,
            .underline = style_.underline,
            .xOffset = xOffset,
            .yOffset = yOffset,
            .overPrevious = std::nullopt};
}

void TextParser::appendDueSpace(std::vector<Glyph>& records) {
    if (style_.advance <= 0 && style_.advanceTo <= 0) return;
    // A spacer carries its space in the offset fields: `advance` in `xOffset`, `advanceTo` in
    // `yOffset`.
    records.push_back(makeRecord(Glyph::kSpacer, style_.advance, style_.advanceTo));
    style_.advance = style_.advanceTo = 0;
}

// Order counts: "size=12,sub" shrinks 12 points to 8, while "sub,size=12" ends at 12 but keeps the
// shift.
void TextParser::applyCommand(std::wstring_view attributes) {
    while (!attributes.empty()) apply(takeAttribute(attributes));
}

void TextParser::apply(const Attribute& attribute) {
    static constexpr struct {
        std::string_view key;
        int TextStyle::*field;
    } kMeasures[] = {{"underline", &TextStyle::underline},
                     {"advance", &TextStyle::advance},
                     {"advanceto", &TextStyle::advanceTo},
                     {"xoffset", &TextStyle::xOffset},
                     {"yoffset", &TextStyle::yOffset}};

    for (const auto& [key, field] : kMeasures)
        if (attribute.is(key)) style_.*field = attribute.pixels(kBaseByPrefix);
    if (attribute.is("color")) style_.color = attribute.color();
    if (attribute.is("bgcolor")) style_.bgColor = attribute.color();
    if (attribute.is("size")) setFontSize(attribute.decimal(), 0);
    if (attribute.is("height")) setFontSize(attribute.decimal(), style_.fontWidth);
    if (attribute.is("width")) setFontSize(style_.fontHeight, attribute.decimal());
    if (attribute.is("font")) pushFont(trimBlanks(attribute.value));
    if (attribute.is("/font")) popFont();
    if (attribute.is("sub")) shiftToScript(-1);
    if (attribute.is("super")) shiftToScript(+1);
}

void TextParser::setFontSize(double height, double width) {
    style_.fontHeight = saneFontSize(height);
    style_.fontWidth = saneFontSize(width);
    style_.face = nullptr;
}

void TextParser::pushFont(std::wstring_view name) {
    // The whole style is saved, even when no name follows, so "/font" also brings back size,
    // colours and offsets.
    saved_.push_back(style_);
    if (name.empty()) return;
    style_.fontName = kel::toUTF8(name.substr(0, kMaxFontNameLength));
    style_.face = nullptr;
}

void TextParser::popFont() {
    if (saved_.empty()) return;
    style_ = std::move(saved_.back());
    saved_.pop_back();
}

void TextParser::shiftToScript(int direction) {
    setFontSize(scriptSize(style_.fontHeight), scriptSize(style_.fontWidth));
    // For 12 points the size is already 8 here, and 0.4 * 8 = 3.2 gives a shift of 3 pixels. It
    // replaces an earlier offset instead of adding to it.
    const double size = style_.fontHeight > 0 ? style_.fontHeight : style_.fontWidth;
    style_.yOffset = direction * kel::roundPixels(0.4 * size);
}

}  // namespace zovella
