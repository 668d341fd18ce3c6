#pragma once

#include <zovella/unicode.h>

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

}  // namespace kel
