/*
 * Cuts mark-up into commands and attributes by shortening the caller's view from the front; no
 * value is copied until a number is read from it, so an attribute lasts only as long as the text.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <cwchar>

#include "engine/kel/convert.h"
#include "engine/kel/numbertext.h"
#include "engine/kel/unicode.h"
#include "engine/text/words.h"

namespace zovella {
namespace {

/// Takes everything up to and including the first `separator` off `text`, and gives what stood before it.
std::wstring_view takeUntil(std::wstring_view& text, std::wstring_view separator) {
    const std::wstring_view front = text.substr(0, text.find(separator));
    // Without a separator `front` is the whole text, and the smaller of the two lengths keeps the
    // cut from running past the end.
    text.remove_prefix(std::min(text.size(), front.size() + separator.size()));
    return front;
}

long long readInteger(std::wstring_view text, int base) {
    return std::wcstoll(std::wstring(text).c_str(), nullptr, base);
}

}  // namespace

std::wstring_view takeCommand(std::wstring_view& text) {
    text.remove_prefix(kCommandStart.size());
    return takeUntil(text, L"*>");
}

Attribute takeAttribute(std::wstring_view& list) {
    std::wstring_view attribute = takeUntil(list, L",");
    const std::wstring_view key = takeUntil(attribute, L"=");
    return {trimBlanks(key), attribute};
}

bool Attribute::is(std::string_view word) const { return isWord(key, word); }

double Attribute::decimal() const { return kel::atofCLocale(kel::toUTF8(value)); }

int Attribute::pixels(int base) const { return kel::saturatePixels(readInteger(value, base)); }

int Attribute::integer() const { return kel::saturate(readInteger(value, 10)); }

// Goes through 32 unsigned bits, so FF0000FF keeps its bit pattern and becomes -16776961, where
// saturating would lose it.
int Attribute::color() const { return static_cast<int>(static_cast<std::uint32_t>(readInteger(value, 16))); }

}  // namespace zovella
