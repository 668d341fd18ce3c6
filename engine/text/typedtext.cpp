/*
 * Prepares text for layout by removing characters that show nothing, replacing invalid ones and
 * composing letters with their marks. In typedText the filtering comes first, then invisible
 * formats move behind the marks, and only then does utf8proc compose, since a format in between
 * would stop it. The other string functions build on typedText and so share its rules, while the
 * functions for single characters tell which formats are kept and where a mark belongs.
 */
#include "engine/text/typedtext.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/kel/unicode.h"

namespace zovella {
namespace {

/// Characters below the first combining mark are all in their composed form already and compose with nothing.
constexpr char32_t kFirstComposable = 0x300;
/// Nothing below this has a canonical decomposition.
constexpr char32_t kFirstDecomposable = 0xC0;

/// The canonical combining classes of marks drawn above and below their letter, attached to it or not, doubled
/// included.
constexpr bool isAboveClass(int combiningClass) {
    return combiningClass == 214 || combiningClass == 216 || (combiningClass >= 228 && combiningClass <= 232) ||
           combiningClass == 234;
}
constexpr bool isBelowClass(int combiningClass) {
    return combiningClass == 200 || combiningClass == 202 || (combiningClass >= 218 && combiningClass <= 222) ||
           combiningClass == 233;
}

constexpr char32_t kSoftHyphen = 0xAD;

/// Shows nothing and means nothing to the layout, which sets no embeddings, isolates or variants.
bool isIgnored(char32_t c) {
    // The invisible formats are kept although they draw nothing, because the layout uses them: a
    // soft hyphen, for one, is a place to break a line.
    if (c < kSoftHyphen || c > kel::kLastCodePoint || isInvisibleFormat(c)) return false;
    return utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->ignorable;
}

bool shows(char32_t c) { return c != '\r' && !kel::isInvisibleControl(c) && !isIgnored(c); }

std::u32string composed(const std::u32string& characters) {
    std::string bytes;
    for (const char32_t c : characters) kel::appendUTF8(bytes, c);
    utf8proc_uint8_t* result = nullptr;
    const utf8proc_ssize_t length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(bytes.data()),
                                                 static_cast<utf8proc_ssize_t>(bytes.size()), &result,
                                                 static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // utf8proc_map allocates with malloc, hence free. Taking ownership before the checks covers
    // the early returns too.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(result, &std::free);
    // On failure the text is shown uncomposed rather than lost.
    if (length < 0) return characters;

    std::u32string out;
    for (utf8proc_ssize_t at = 0; at < length;) {
        utf8proc_int32_t c = 0;
        const utf8proc_ssize_t size = utf8proc_iterate(result + at, length - at, &c);
        // A size of 0 would keep the loop in place forever, so it ends it just as an error does.
        if (size <= 0) return characters;
        out += static_cast<char32_t>(c);
        at += size;
    }
    return out;
}

/// A character of `isInvisibleFormat` between a letter and its marks would keep them from being composed or drawn
/// over the letter; it does the same work after them.
void moveFormatsAfterMarks(std::u32string& characters) {
    const auto isMark = [](char32_t c) { return markPlaceOf(c) != MarkPlace::None; };
    // Going backwards clears the way for formats in a row. In letter, format A, format B, mark, B
    // passes the mark first and A can follow, which gives letter, mark, A, B; going forwards, A
    // would be stuck behind B.
    for (std::size_t i = characters.size(); i-- > 0;) {
        if (!isInvisibleFormat(characters[i])) continue;
        for (std::size_t at = i; at + 1 < characters.size() && isMark(characters[at + 1]); ++at)
            std::swap(characters[at], characters[at + 1]);
    }
}

}  // namespace

std::u32string typedText(std::wstring_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    kel::forEachCharacter(text, [&](char32_t c, std::size_t) {
        if (kel::isHighSurrogate(c) || kel::isLowSurrogate(c) || c > kel::kLastCodePoint)
            c = kel::kReplacementCharacter;
        // Done before shows is asked, so that a tab is judged as the space it becomes.
        if (c == '\t') c = ' ';
        if (shows(c)) characters += c;
    });
    if (std::ranges::all_of(characters, [](char32_t c) { return c < kFirstComposable; })) return characters;
    moveFormatsAfterMarks(characters);
    return composed(characters);
}

// Empty text shows nothing, but a space counts as showing something.
bool showsNothing(std::wstring_view text) { return std::ranges::all_of(typedText(text), isInvisibleFormat); }

bool isInvisibleFormat(char32_t c) {
    constexpr char32_t kArabicLetterMark = 0x61C, kZeroWidthSpace = 0x200B, kRightToLeftMark = 0x200F;
    // The range also takes in the two zero-width joiners and the left-to-right mark, which lie
    // between its ends.
    return c == kSoftHyphen || c == kArabicLetterMark || (c >= kZeroWidthSpace && c <= kRightToLeftMark);
}

std::string shownText(std::string_view utf8) {
    // Bytes of multibyte characters fail this test whether char is signed or not: they are either
    // negative or above "~".
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~'; };
    if (std::ranges::all_of(utf8, isPlain)) return std::string(utf8);
    std::string shown;
    for (const char32_t c : typedText(kel::toWCS(utf8))) kel::appendUTF8(shown, c);
    return shown;
}

std::u32string canonicalDecomposition(char32_t c) {
    if (c < kFirstDecomposable || c > kel::kLastCodePoint) return {};
    utf8proc_int32_t parts[8];
    int boundary = 0;
    const utf8proc_ssize_t count = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(c), parts, std::size(parts),
                                                           UTF8PROC_DECOMPOSE, &boundary);
    // A count above the array's size means that the parts did not fit. A count of 1 leaves no
    // marks to separate from a letter, so the result is empty, whereas 0xE9 gives "e" and 0x301.
    if (count <= 1 || count > static_cast<utf8proc_ssize_t>(std::size(parts))) return {};
    return {parts, parts + count};
}

MarkPlace markPlaceOf(char32_t c) {
    if (c < kFirstComposable || c > kel::kLastCodePoint) return MarkPlace::None;
    const utf8proc_property_t* property = utf8proc_get_property(static_cast<utf8proc_int32_t>(c));
    // Spacing marks are left out, as they take up room of their own. Of the others, 0x301 has
    // class 230 and goes above, 0x323 has class 220 and goes below, and enclosing marks have class
    // 0 and end as Elsewhere.
    if (property->category != UTF8PROC_CATEGORY_MN && property->category != UTF8PROC_CATEGORY_ME)
        return MarkPlace::None;
    if (isAboveClass(property->combining_class)) return MarkPlace::Above;
    if (isBelowClass(property->combining_class)) return MarkPlace::Below;
    return MarkPlace::Elsewhere;
}

}  // namespace zovella
