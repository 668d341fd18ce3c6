#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text helpers that know only ASCII, so that they give the same answers in every locale. Numbers as text are in
// numbertext.h, and encodings in unicode.h.

namespace kel {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// The value of a hexadecimal digit, or -1.
constexpr int hexDigitValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char toUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// Negative, 0 or positive, as `strcasecmp` gives in the C locale.
int compareIgnoreCase(std::string_view a, std::string_view b);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool endsWithIgnoreCase(std::string_view text, std::string_view suffix);

/// White space in the C locale.
inline constexpr std::string_view kSpaces = " \t\n\v\f\r";

std::string_view trimLeft(std::string_view text, std::string_view unwanted = kSpaces);
std::string_view trimRight(std::string_view text, std::string_view unwanted = kSpaces);
std::string_view trim(std::string_view text, std::string_view unwanted = kSpaces);

/// The pieces between separators, empty ones included: n separators give n + 1 pieces.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Removes the piece before the first of `separators` from `text`, with that separator, and returns the piece. Without
/// a separator the piece is all of `text`.
std::string_view takeUntil(std::string_view& text, std::string_view separators);

/// `text` with every occurrence of `from` replaced by `to`. An empty `from` changes nothing.
std::string replaceString(std::string_view text, std::string_view from, std::string_view to);

}  // namespace kel
