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

/// The whole number nearest to `v`, halves going up as with `roundToInt`. It stays a double, so it never saturates;
/// infinities and NaN come back as they are.
inline double roundToWhole(double v) { return std::floor(v + 0.5); }

}  // namespace kel
