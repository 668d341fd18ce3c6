/*
 * Matches wide text against ASCII keywords in either case and trims spaces and tabs; the trimmed
 * results are views that share the caller's characters and must not outlive them.
 */
#include "engine/text/words.h"

#include <algorithm>

#include "engine/kel/text.h"

namespace zovella {
namespace {

bool isBlank(wchar_t c) { return c == ' ' || c == '\t'; }

}  // namespace

bool isWord(std::wstring_view text, std::string_view word) {
    return std::ranges::equal(
        text, word, [](wchar_t c, char letter) { return c == kel::toLower(letter) || c == kel::toUpper(letter); });
}

// `substr` cuts the count to what is there, so a text shorter than `word` compares unequal instead
// of failing.
bool startsWithWord(std::wstring_view text, std::string_view word) { return isWord(text.substr(0, word.size()), word); }

std::wstring_view trimStart(std::wstring_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::wstring_view trimBlanks(std::wstring_view text) {
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return trimStart(text);
}

}  // namespace zovella
