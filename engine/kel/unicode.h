#pragma once

#include <zovella/unicode.h>

#include <cstddef>

// Code points and surrogates; the conversions between texts are public.

namespace kel {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
/// A character that typed text holds but nobody means to see: the C0 controls other than the line feed and the tab,
/// DEL, the C1 controls and the byte order mark.
constexpr bool isInvisibleControl(char32_t c) {
    return (c < ' ' && c != '\n' && c != '\t') || (c >= 0x7F && c <= 0x9F) || c == 0xFEFF;
}

/// A character that ends a line as the line feed does: word processors write the line and paragraph separators.
constexpr bool isLineBreak(char32_t c) { return c == '\n' || c == 0x2028 || c == 0x2029; }

constexpr char32_t joinSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

/// Calls `visit(character, index)` for each character of `units`, a text of UTF-16 units or of code points, with
/// surrogate pairs joined; `index` is that of the character's first unit. A lone half of a pair is visited as it is.
template <class Units, class Visit>
constexpr void forEachCharacter(const Units& units, Visit&& visit) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        auto c = static_cast<char32_t>(units[i]);
        const std::size_t first = i;
        if (isHighSurrogate(c) && i + 1 < units.size() && isLowSurrogate(static_cast<char32_t>(units[i + 1])))
            c = joinSurrogates(c, static_cast<char32_t>(units[++i]));
        visit(c, first);
    }
}

}  // namespace kel
