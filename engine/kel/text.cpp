/*
 * Case is changed and compared byte by byte, and these results and replacements are new strings.
 * Trimming, splitting and taking pieces copy no characters: they return views into the caller's
 * text, which must outlive them.
 */
#include "engine/kel/text.h"

#include <algorithm>

namespace kel {

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = toLower(c);
    return lower;
}

std::string toUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = toUpper(c);
    return upper;
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        // Bytes are compared as unsigned, so that those above 0x7F sort after ASCII even where
        // char is signed.
        const int difference = static_cast<unsigned char>(toLower(a[i])) - static_cast<unsigned char>(toLower(b[i]));
        if (difference != 0) return difference;
    }
    // With no difference so far the longer text is the greater: "ab" against "abc" gives -1.
    return (a.size() > b.size()) - (a.size() < b.size());
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compareIgnoreCase(a, b) == 0;
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool endsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // The size test must come first, because the unsigned subtraction would wrap for a suffix
    // longer than the text.
    return text.size() >= suffix.size() && equalsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string_view trimLeft(std::string_view text, std::string_view unwanted) {
    // A text of nothing but unwanted characters gives npos, for which substr would throw; the size
    // gives an empty view instead.
    return text.substr(std::min(text.find_first_not_of(unwanted), text.size()));
}

std::string_view trimRight(std::string_view text, std::string_view unwanted) {
    const std::size_t last = text.find_last_not_of(unwanted);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string_view trim(std::string_view text, std::string_view unwanted) {
    return trimRight(trimLeft(text, unwanted), unwanted);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // The rest counts as a piece even when empty, so "a," gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

std::string_view takeUntil(std::string_view& text, std::string_view separators) {
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    // Both "a," and "a" leave an empty text, so the caller cannot tell a final separator from
    // none.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::string replaceString(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern is found at 0 and removes nothing, so the loop below would never end.
    if (from.empty()) return std::string(text);
    std::string result;
    for (std::size_t at; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    result.append(text);
    return result;
}

}  // namespace kel
