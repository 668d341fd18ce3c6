#pragma once

#include <string_view>

namespace zovella {

/// What separates the words of a font name or of mark-up.
inline constexpr std::string_view kBlanks = " \t";

// Mark-up is wide text, but its keywords are ASCII. Narrow texts have these operations in "engine/kel/text.h".

/// Whether `text` is `word`, ignoring ASCII case.
bool isWord(std::wstring_view text, std::string_view word);
bool startsWithWord(std::wstring_view text, std::string_view word);

/// `text` without the blanks at its start.
std::wstring_view trimStart(std::wstring_view text);
/// `text` without the blanks at either end.
std::wstring_view trimBlanks(std::wstring_view text);

}  // namespace zovella
