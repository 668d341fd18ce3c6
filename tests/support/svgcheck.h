#pragma once

#include <gtest/gtest.h>
#include <zovella/arrays.h>

#include <string>
#include <string_view>
#include <vector>

namespace zovella {

/// Whether libxml2 takes `document` for well-formed SVG in which ids are unique, every reference names one of them, and
/// no mask lies in the drawing after an element that uses it: `EXPECT_TRUE(isSoundSvg(canvas->outSVG()))`.
testing::AssertionResult isSoundSvg(std::string_view document);
testing::AssertionResult isSoundSvg(MemBlock document);

/// Whether every position in `document` (coordinates, sizes, points and path data) is a finite number within 2^22,
/// which every viewer places exactly.
testing::AssertionResult holdsOnlyPlaceableNumbers(std::string_view document);

/// The text with the numbers in its ids and references counted from 0 in the order of their first appearance. The real
/// ones come from a counter of the process, so they depend on what ran before.
std::string renumberIds(std::string_view svg);

/// What each "text" element of a well-formed document says, without its mark-up, in document order.
std::vector<std::string> textsOf(std::string_view svg);
std::vector<std::string> textsOf(MemBlock svg);
/// `textsOf`, less the spaces that carry combining marks: what a reader of the text finds in it.
std::vector<std::string> textsLessMarkCarriersOf(std::string_view svg);

}  // namespace zovella
