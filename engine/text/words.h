#pragma once

#include <algorithm>
#include <string_view>

// Keywords are ASCII, but are looked for both in narrow font names and in wide mark-up.

namespace zovella {

template <class Char>
constexpr bool isBlank(Char c) {
    return c == ' ' || c == '\t';
}

template <class Char>
constexpr int foldCase(Char c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

/// Whether `text` is `word`, ignoring ASCII case.
template <class Char>
constexpr bool isWord(std::basic_string_view<Char> text, std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                      [](Char a, char b) { return foldCase(a) == foldCase(b); });
}

template <class Char>
constexpr bool startsWithWord(std::basic_string_view<Char> text, std::string_view word) {
    return isWord(text.substr(0, word.size()), word);
}

template <class Char>
constexpr std::basic_string_view<Char> trimStart(std::basic_string_view<Char> text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

template <class Char>
constexpr std::basic_string_view<Char> trimEnd(std::basic_string_view<Char> text) {
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace zovella
