#pragma once

#include <string_view>

namespace zovella {

/// The value of an arithmetic text: numbers, parentheses, one sign per operand, then "*", "/", "%" and "^" on one
/// level, then "+" and "-", all grouping from the left. It never fails: what is no number counts as 0.
double evaluateExpression(std::string_view text);

}  // namespace zovella
