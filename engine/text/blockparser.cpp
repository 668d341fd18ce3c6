/*
 * Reads the markup that gives a text its structure, in two steps that callers join.
 * `BlockParser::next` walks forward through the text and returns one segment at a time, together
 * with what ended it and the rest of the command that did so. `parseAVList` then turns such a
 * command into a `BlockAttributes`, starting from the defaults and changing what the list names.
 * The segments and the image source are views, so the text has to outlive them.
 */
#include "engine/text/blockparser.h"

#include <optional>

#include "engine/kel/convert.h"
#include "engine/kel/numbertext.h"
#include "engine/kel/unicode.h"
#include "engine/text/markup.h"
#include "engine/text/words.h"

namespace zovella {
namespace {

using Boundary = BlockParser::Boundary;

// An unknown word gives `Baseline`, for a horizontal alignment too, where it replaces the default
// `Left`.
BlockAlign readAlignment(std::wstring_view value) {
    using enum BlockAlign;
    static constexpr struct {
        std::string_view word;
        BlockAlign align;
    } kWords[] = {{"top", Top},       {"bottom", Bottom},       {"center", Center},
                  {"middle", Center}, {"abscenter", AbsCenter}, {"absmiddle", AbsCenter},
                  {"left", Left},     {"right", Right}};
    for (const auto& [word, align] : kWords)
        if (isWord(value, word)) return align;
    return Baseline;
}

/// One number is for all sides; several are left, right, top and bottom.
Margins readMargins(std::wstring_view value) {
    const std::string numbers = kel::toUTF8(value);
    int sides[4] = {};
    int count = 0;
    // Reading stops at the first thing that is no number, or after four, and sides without a
    // number stay 0. The numbers 5 and 3 thus mean left 5, right 3, top 0 and bottom 0, whereas 5
    // alone means 5 on all sides.
    for (std::string_view rest = numbers; count < 4; ++count) {
        const auto number = kel::readDouble(rest);
        if (number.length == 0) break;
        sides[count] = kel::roundPixels(number.value);
        rest.remove_prefix(number.length);
    }
    if (count == 1) return {sides[0], sides[0], sides[0], sides[0]};
    return {sides[0], sides[1], sides[2], sides[3]};
}

TextDirection directionOf(int rtl) {
    return rtl < 0 ? TextDirection::Automatic : rtl == 0 ? TextDirection::LeftToRight : TextDirection::RightToLeft;
}

/// Whether `command` starts with `word`, followed by one of `delimiters` or by nothing.
bool isCommand(std::wstring_view command, std::string_view word, std::wstring_view delimiters = L" \t*,=") {
    // The size is compared first, so that the character after the word is looked at only if there
    // is one. The delimiter keeps longer words apart: "br" does not match "break".
    return startsWithWord(command, word) &&
           (command.size() == word.size() || delimiters.find(command[word.size()]) != delimiters.npos);
}

/// Nothing for an inline command.
std::optional<Boundary> boundaryOf(std::wstring_view command) {
    // The letters among these delimiters let "/b" and "/block" end a block, while "/font" stays
    // inline.
    if (isCommand(command, "/", L"bB \t*")) return Boundary::End;
    if (isCommand(command, "br")) return Boundary::LineBreak;
    if (isCommand(command, "block")) return Boundary::Block;
    if (isCommand(command, "img")) return Boundary::Image;
    return std::nullopt;
}

}  // namespace

BlockAttributes parseAVList(std::wstring_view list) {
    BlockAttributes block;
    while (!list.empty()) {
        const Attribute attribute = takeAttribute(list);
        // The tests are independent rather than a chain, because "size" has to set both width and
        // height. When an attribute is repeated, the last one counts.
        if (attribute.is("halign")) block.hAlign = readAlignment(attribute.value);
        if (attribute.is("valign")) block.vAlign = readAlignment(attribute.value);
        if (attribute.is("angle")) block.angle = attribute.decimal();
        if (attribute.is("linespacing")) block.lineSpacing = attribute.decimal();
        if (attribute.is("img")) block.imageSource = attribute.value;
        if (attribute.is("width") || attribute.is("size")) block.width = attribute.pixels(10);
        if (attribute.is("height") || attribute.is("size")) block.height = attribute.pixels(10);
        if (attribute.is("maxwidth")) block.maxWidth = attribute.pixels(10);
        if (attribute.is("truncate")) block.maxLines = attribute.integer();
        if (attribute.is("bgcolor") || attribute.is("color")) block.bgColor = attribute.color();
        if (attribute.is("edgecolor")) block.edgeColor = attribute.color();
        if (attribute.is("margin")) block.margins = readMargins(attribute.value);
        if (attribute.is("rtl")) block.direction = directionOf(attribute.integer());
    }
    // This waits until the whole list is read, so that the order of "width" and "maxwidth" does
    // not matter. With neither given, both stay `kNotSet`.
    if (block.maxWidth == BlockAttributes::kNotSet) block.maxWidth = block.width;
    return block;
}

BlockParser::Segment BlockParser::next() {
    const std::wstring_view start = rest_;
    while (!rest_.empty()) {
        const std::wstring_view text = start.substr(0, start.size() - rest_.size());
        // A command start right after a '<' of the same segment is passed over as ordinary text.
        // An inline command is consumed by `takeCommand` and, as the loop goes on, becomes part of
        // `text`.
        if (rest_.starts_with(kCommandStart) && !text.ends_with('<')) {
            const std::wstring_view command = trimStart(takeCommand(rest_));
            if (const auto boundary = boundaryOf(command)) return {text, *boundary, command};
        } else {
            const bool isLineFeed = kel::isLineBreak(rest_.front());
            rest_.remove_prefix(1);
            if (isLineFeed) return {text, Boundary::LineBreak, {}};
        }
    }
    return {start, Boundary::End, {}};
}

}  // namespace zovella
