#pragma once

#include <algorithm>
#include <cmath>

namespace kel {

constexpr double square(double v) { return v * v; }

/// The middle one of three values: any of them, limited to the range between the other two.
template <class Number>
constexpr Number median(Number a, Number b, Number c) {
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

inline bool isWhole(double v) { return v == std::floor(v); }

}  // namespace kel
