#pragma once

namespace kel {

/// The engine's only value of pi. It lies slightly below the nearest double, and pixels depend on that.
inline constexpr double pi = 3.14159265358979;

constexpr double toRadians(double degrees) { return degrees * pi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / pi; }

}  // namespace kel
