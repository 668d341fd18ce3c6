#pragma once

#include <string>
#include <string_view>

// Text as people type it, turned into the characters that the layout draws.

namespace zovella {

/// The characters that `text`, wide text with one UTF-16 unit in each element, shows: surrogate pairs joined, a lone
/// half of one read as U+FFFD, a tab as a space (labels have no tab stops), the controls of `kel::isInvisibleControl`
/// and CR left out, and decomposed accents composed with their letters (canonical composition).
std::u32string typedText(std::wstring_view text);

/// Whether `text` holds nothing but characters that `typedText` leaves out.
bool showsNothing(std::wstring_view text);

/// The canonical decomposition of `c`, or nothing when it has none.
std::u32string canonicalDecomposition(char32_t c);

/// Where a combining mark goes, by its canonical combining class.
enum class MarkPlace { None, Above, Below, Elsewhere };

/// `MarkPlace::None` for a character that is not a non-spacing or enclosing mark.
MarkPlace markPlaceOf(char32_t c);

}  // namespace zovella
