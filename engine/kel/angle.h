#pragma once

#include <cmath>

namespace kel {

/// The engine's only value of pi. It lies slightly below the nearest double, and pixels depend on that.
inline constexpr double pi = 3.14159265358979;

constexpr double toRadians(double degrees) { return degrees * pi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / pi; }

/// An angle reduced to one turn, from 0 to 360. NaN and infinities give 0.
inline double normalizeDegrees(double degrees) {
    // What lies within the turn is its own remainder.
    if (degrees > 0 && degrees < 360) return degrees;
    const double rest = std::fmod(degrees, 360);
    return rest < 0 ? rest + 360 : rest > 0 ? rest : 0;
}

}  // namespace kel
