#pragma once

// Conversions between the engine's texts: UTF-8 in `std::string`, and wide texts that hold one UTF-16 code unit in
// each `wchar_t`, however wide that type is.

#include <optional>
#include <string>
#include <string_view>

namespace kel {

/// Decodes UTF-8; nothing when a lead byte lacks its continuation bytes. It is lenient otherwise: a stray continuation
/// byte stands for itself, overlong forms and surrogates pass, and values beyond U+10FFFF become U+FFFD.
std::optional<std::wstring> UTF8toUTF16(std::string_view text);

/// Decodes a caller's text: as UTF-8, failing that in the encoding of the process locale, failing that as Latin-1.
std::wstring toWCS(std::string_view text);

/// Appends one unit or a surrogate pair. Values beyond U+10FFFF become U+FFFD.
void appendUTF16(std::wstring& text, char32_t codePoint);

/// Appends one to four bytes. Surrogates and values beyond U+10FFFF become U+FFFD.
void appendUTF8(std::string& text, char32_t codePoint);

/// Encodes a wide text as well-formed UTF-8, joining surrogate pairs.
std::string toUTF8(std::wstring_view text);

/// The character that a text begins with, where one byte must carry it: the Latin-1 byte of a UTF-8 character up to
/// U+00FF, the first byte otherwise, 0 for an empty text.
char firstCharacterAsByte(std::string_view text);

}  // namespace kel
