#pragma once

#include <climits>
#include <cstdint>

// Conversions that are defined for every double: they saturate at the ends of the target's range, and NaN gives 0.

namespace kel {

/// Drops the fraction.
constexpr int toInt(double v) {
    if (v > INT_MIN && v < INT_MAX) [[likely]]
        return static_cast<int>(v);
    return v > 0 ? INT_MAX : v < 0 ? INT_MIN : 0;
}

/// Drops the fraction.
constexpr std::int64_t toInt64(double v) {
    if (v > -0x1p63 && v < 0x1p63) return static_cast<std::int64_t>(v);
    return v > 0 ? INT64_MAX : v < 0 ? INT64_MIN : 0;
}

constexpr int floorToInt(double v) {
    const int whole = toInt(v);
    return whole - (v < whole && whole != INT_MIN);
}

constexpr int ceilToInt(double v) {
    const int whole = toInt(v);
    return whole + (v > whole && whole != INT_MAX);
}

// The same for a value known to lie well inside the range of `int`, without the tests that saturate.
constexpr int floorNear(double v) {
    const int whole = static_cast<int>(v);
    return whole - (v < whole);
}
constexpr int ceilNear(double v) {
    const int whole = static_cast<int>(v);
    return whole + (v > whole);
}

/// floor(v + 0.5): halves go up, also below 0. This is the engine's rounding; `std::lround` is not.
constexpr int roundToInt(double v) { return floorToInt(v + 0.5); }

/// Narrows the result of arithmetic that was done in 64 bits because it could overflow.
constexpr int saturate(std::int64_t v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

/// The farthest that a caller's position, size, width or margin may lie from 0, in pixels. It is far beyond any canvas,
/// yet a hundred such values can be added without overflow.
inline constexpr int kMaxPixels = 1 << 24;

/// Limits a caller's pixel measure where it is stored, so that layout arithmetic can stay in plain `int`.
constexpr int limitPixels(int v) { return v > kMaxPixels ? kMaxPixels : v < -kMaxPixels ? -kMaxPixels : v; }

// A computed measure as whole pixels within that limit.
constexpr int truncatePixels(double v) { return limitPixels(toInt(v)); }
constexpr int roundPixels(double v) { return limitPixels(roundToInt(v)); }
constexpr int saturatePixels(std::int64_t v) { return limitPixels(saturate(v)); }

/// -1, 0 or 1.
constexpr int signOf(double v) { return (v > 0) - (v < 0); }

}  // namespace kel
