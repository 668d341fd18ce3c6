/*
 * Text is converted between bytes and wide strings that hold UTF-16 units, whatever the width of
 * wchar_t. Decoding tries UTF-8, then the locale of the process, then Latin-1. Encoding joins
 * surrogate pairs first and writes the replacement character for what UTF-8 cannot hold.
 */
#include "engine/kel/unicode.h"

#include <algorithm>
#include <bit>
#include <cwchar>

namespace kel {
namespace {

// The leading one bits give the length of the sequence: 0xE2 has three, so two bytes follow. The
// cap of 5 keeps 0xFE and 0xFF within the table of marker bits.
int continuationCount(unsigned char lead) { return lead < 0xC0 ? 0 : std::min(std::countl_one(lead) - 1, 5); }

std::optional<std::wstring> decodeInProcessLocale(const std::string& text) {
    // A wide character takes at least one byte, so the byte count is room enough.
    std::wstring wide(text.size(), L'\0');
    std::mbstate_t state{};
    const char* source = text.c_str();
    const std::size_t length = std::mbsrtowcs(wide.data(), &source, wide.size(), &state);
    if (length == static_cast<std::size_t>(-1)) return std::nullopt;
    wide.resize(length);
    return wide;
}

std::wstring decodeLatin1(std::string_view text) {
    std::wstring wide;
    // The loop variable is unsigned, so that 0xE9 becomes U+00E9 and not a negative value.
    for (const unsigned char byte : text) wide += static_cast<wchar_t>(byte);
    return wide;
}

}  // namespace

std::optional<std::wstring> UTF8toUTF16(std::string_view text) {
    // What the marker bits of a sequence add up to, by its number of continuation bytes.
    static constexpr char32_t kMarkerBits[] = {0, 0x3080, 0xE2080, 0x3C82080, 0xFA082080, 0x82082080};

    std::wstring wide;
    wide.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = text[i++];
        const int count = continuationCount(lead);
        char32_t sum = lead;
        for (int k = 0; k < count; ++k) {
            if (i == text.size() || (text[i] & 0xC0) != 0x80) return std::nullopt;
            sum = (sum << 6) + static_cast<unsigned char>(text[i++]);
        }
        // The markers are summed with the payload and removed in one step: C3 A9 gives 0x30C0 +
        // 0xA9 = 0x3169, less 0x3080 is U+00E9.
        appendUTF16(wide, sum - kMarkerBits[count]);
    }
    return wide;
}

std::wstring toWCS(std::string_view text) {
    if (auto wide = UTF8toUTF16(text)) return std::move(*wide);
    if (auto wide = decodeInProcessLocale(std::string(text))) return std::move(*wide);
    // Latin-1 must come last, as it accepts any bytes and cannot fail.
    return decodeLatin1(text);
}

void appendUTF16(std::wstring& text, char32_t codePoint) {
    if (codePoint > kLastCodePoint) codePoint = kReplacementCharacter;
    if (codePoint <= 0xFFFF) {
        text += static_cast<wchar_t>(codePoint);
        return;
    }
    text += static_cast<wchar_t>(0xD800 + ((codePoint - 0x10000) >> 10));
    // 0x10000 has no bits in the low ten, so it need not be subtracted here: U+1F600 gives D83D
    // DE00.
    text += static_cast<wchar_t>(0xDC00 + (codePoint & 0x3FF));
}

void appendUTF8(std::string& text, char32_t codePoint) {
    static constexpr char32_t kLeadMarkers[] = {0, 0xC0, 0xE0, 0xF0};

    if (codePoint > kLastCodePoint || isHighSurrogate(codePoint) || isLowSurrogate(codePoint))
        codePoint = kReplacementCharacter;
    // The number of continuation bytes: U+20AC passes two of the limits, so it becomes E2 82 AC.
    int count = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    text += static_cast<char>(kLeadMarkers[count] | codePoint >> 6 * count);
    while (count-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * count & 0x3F));
}

std::string toUTF8(std::wstring_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A lone half is not joined, and appendUTF8 turns it into the replacement character.
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) c = joinSurrogates(c, text[++i]);
        appendUTF8(bytes, c);
    }
    return bytes;
}

char firstCharacterAsByte(std::string_view text) {
    constexpr char32_t kLastLatin1 = 0xFF;
    const auto lead = static_cast<unsigned char>(text.empty() ? 0 : text.front());
    // A lead byte of C2 or C3 and one continuation byte make the characters U+0080 to U+00FF.
    if ((lead == 0xC2 || lead == 0xC3) && text.size() > 1 && (text[1] & 0xC0) == 0x80) {
        // C3 A9 gives 3 << 6 | 0x29 = 0xE9.
        const char32_t c = (lead & 0x1F) << 6 | (text[1] & 0x3F);
        if (c <= kLastLatin1) return static_cast<char>(c);
    }
    return static_cast<char>(lead);
}

}  // namespace kel
