#include "engine/text/bidi.h"

#include <algorithm>

// The rule names are those of Unicode Standard Annex #9.

namespace zovella {
namespace {

using kel::BidiType;
using enum kel::BidiType;
using Types = std::span<BidiType>;

bool isStrong(BidiType type) { return type == L || type == R || type == AL; }
bool isNumber(BidiType type) { return type == EN || type == AN; }

/// P2 and P3. The result, L or R, also stands for what lies before and after the paragraph.
BidiType paragraphType(Types types, TextDirection direction) {
    if (direction != TextDirection::Automatic) return direction == TextDirection::LeftToRight ? L : R;
    const auto first = std::ranges::find_if(types, isStrong);
    return first == types.end() || *first == L ? L : R;
}

/// Gives every maximal stretch of `type` what `choose(before, after)` makes of its neighbours.
template <class Choose>
void resolveStretches(Types types, BidiType type, BidiType paragraph, Choose choose) {
    for (auto end = types.begin();;) {
        const auto start = std::find(end, types.end(), type);
        if (start == types.end()) return;
        end = std::find_if(start, types.end(), [&](BidiType t) { return t != type; });
        std::fill(start, end,
                  choose(start == types.begin() ? paragraph : start[-1], end == types.end() ? paragraph : *end));
    }
}

/// W2 and W3: digits after an Arabic letter are Arabic numbers.
void resolveArabic(Types types) {
    bool afterArabic = false;
    for (BidiType& type : types) {
        if (isStrong(type)) afterArabic = type == AL;
        if (type == AL) type = R;
        if (type == EN && afterArabic) type = AN;
    }
}

/// W4: a single separator between two numbers belongs to them.
void resolveSeparators(Types types) {
    for (std::size_t i = 1; i + 1 < types.size(); ++i) {
        const BidiType before = types[i - 1];
        const bool joins = (types[i] == ES && before == EN) || (types[i] == CS && isNumber(before));
        if (joins && types[i + 1] == before) types[i] = before;
    }
}

/// W6 and W7: left-over separators are neutral, and numbers in left-to-right text are part of it.
void resolveLeftOvers(Types types, BidiType paragraph) {
    BidiType lastStrong = paragraph;
    for (BidiType& type : types) {
        if (isStrong(type)) lastStrong = type;
        if (type == ES || type == ET || type == CS) type = ON;
        if (type == EN && lastStrong == L) type = L;
    }
}

}  // namespace

std::vector<BidiLevel> computeBidiLevels(std::vector<BidiType> types, TextDirection direction) {
    const BidiType paragraph = paragraphType(types, direction);
    // W1: marks go with their base.
    resolveStretches(types, NSM, paragraph, [](BidiType before, BidiType) { return before; });
    resolveArabic(types);
    resolveSeparators(types);
    // W5: currency signs and the like go with their number.
    resolveStretches(types, ET, paragraph,
                     [](BidiType before, BidiType after) { return before == EN || after == EN ? EN : ET; });
    resolveLeftOvers(types, paragraph);
    // N1 and N2: neutrals go with their neighbours if those agree, numbers counting as R.
    resolveStretches(types, ON, paragraph, [&](BidiType before, BidiType after) {
        return (before == L) != (after == L) ? paragraph : before == L ? L : R;
    });

    std::vector<BidiLevel> levels(types.size());
    std::ranges::transform(types, levels.begin(), [&](BidiType type) -> BidiLevel {
        return type == R ? 1 : isNumber(type) || paragraph == R ? 2 : 0;
    });
    return levels;
}

wchar_t mirrored(wchar_t c) {
    static constexpr wchar_t kPairs[][2] = {{'(', ')'},   {'<', '>'},       {'[', ']'},      {'{', '}'},
                                            {0xAB, 0xBB}, {0x2039, 0x203A}, {0x2264, 0x2265}};
    for (const auto& [left, right] : kPairs)
        if (c == left || c == right) return c == left ? right : left;
    return c;
}

}  // namespace zovella
