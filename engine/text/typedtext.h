#pragma once

#include <string>
#include <string_view>

// Text as people type it, turned into the characters that the layout draws.

namespace zovella {

/// The characters that `text`, wide text with one UTF-16 unit in each element, shows: surrogate pairs joined, a lone
/// half of one read as U+FFFD, a tab as a space (labels have no tab stops), the controls of `kel::isInvisibleControl`,
/// CR and the default-ignorable characters other than those of `isInvisibleFormat` left out, and decomposed accents
/// composed with their letters (canonical composition).
std::u32string typedText(std::wstring_view text);

/// Whether `text` holds nothing but characters that `typedText` leaves out or that are `isInvisibleFormat`.
bool showsNothing(std::wstring_view text);

/// A character that shows nothing and takes no room but acts on the text around it: the soft hyphen and the
/// zero-width space are places to break, the joiners join or part letters, and the marks of direction set it.
bool isInvisibleFormat(char32_t c);

/// The UTF-8 of the characters that a text typed as `utf8` shows, as `typedText` gives them, for text that leaves the
/// picture: read as UTF-8 with surrogate pairs written as two sequences, or as Latin-1 when it is not UTF-8.
std::string shownText(std::string_view utf8);

/// The canonical decomposition of `c`, or nothing when it has none.
std::u32string canonicalDecomposition(char32_t c);

/// Where a combining mark goes, by its canonical combining class.
enum class MarkPlace { None, Above, Below, Elsewhere };

/// `MarkPlace::None` for a character that is not a non-spacing or enclosing mark.
MarkPlace markPlaceOf(char32_t c);

}  // namespace zovella
