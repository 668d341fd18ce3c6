/*
 * Packs lighting, glass and gamma settings into single ints and reads the lighting ones back.
 * Intensities share one byte code, made by `encodeIntensity` and undone by `decodeIntensity`. The
 * public functions at the end build the codes, and `getShearedCylinderLighting` turns one into
 * brush stops. Kinds of code are told apart by their high bits, so each field is limited to its
 * width before it is shifted into place.
 */
#include "engine/canvas/effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/canvas/brightness.h"
#include "engine/canvas/raster/raisedeffect.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

constexpr int kOrientationShift = 29;
// Starts at 1 so that every cylinder code is at least 0x20000000, which `isCylinderEffect` tests
// for. The largest, 3, still leaves the sign bit clear.
enum CylinderOrientation { kHorizontalCylinder = 1, kVerticalCylinder, kUnorientedCylinder };

CylinderOrientation cylinderOrientation(int alignment) {
    if (alignment == kLeft || alignment == kRight) return kHorizontalCylinder;
    return alignment == kTop || alignment == kBottom ? kVerticalCylinder : kUnorientedCylinder;
}

/// The brightness of a surface whose normal makes an angle of the given cosine with the light.
double brightnessAt(const PhongLighting& light, double cosine) {
    // A surface turned away from the light gets no diffuse or specular part.
    if (cosine <= 0) return light.ambient;
    // The highlight below uses 2c² - 1, the cosine of twice the angle: 1 when the surface faces
    // the light and about 0 at 45 degrees, so it fades out without a visible edge.
    const double matte = light.ambient + light.diffuse * cosine;
    // Beyond 45 degrees the reflection points away from the viewer.
    return cosine > 0.707 ? matte + light.specular * std::pow(2 * cosine * cosine - 1, light.shininess) : matte;
}

GlareSide glareSide(int direction) {
    switch (direction) {
        case kLeft: return GlareSide::Left;
        case kBottom: return GlareSide::Bottom;
        case kRight: return GlareSide::Right;
        default: return GlareSide::Top;
    }
}

int oppositeSide(int direction) {
    return direction == kLeft ? kRight : direction == kRight ? kLeft : direction == kBottom ? kTop : kBottom;
}

}  // namespace

int encodeIntensity(double x) {
    // Above 1 the scale flattens towards 228, so any intensity fits a byte: 0.5 gives 50, 2 gives
    // 100 + 64 = 164. Negative values count as 0.
    return x <= 1 ? kel::roundToInt(100 * std::max(x, 0.0)) : 100 + kel::roundToInt(128 - 128 / x);
}

// 164 gives 128 / 64 = 2. The lower limit of 0.1 keeps the divisor positive for bytes from 228 up,
// which all read as 1280.
double decodeIntensity(int v) { return v <= 100 ? v / 100.0 : 128 / std::max(228.0 - v, 0.1); }

int encodeBarLighting(double startBrightness, double endBrightness) {
    // A start of 1 and an end of 0.5 give 0x10003264.
    return 0x10000000 | encodeIntensity(endBrightness) << 8 | encodeIntensity(startBrightness);
}

int getCylinderOrientation(int code) {
    const int orientation = code >> kOrientationShift;
    return orientation == kHorizontalCylinder ? kLeft : orientation == kVerticalCylinder ? kTop : kCenter;
}

PhongLighting getPhongLighting(int code) {
    return {decodeIntensity(code & 0xFF), decodeIntensity(code >> 8 & 0xFF), decodeIntensity(code >> 16 & 0xFF),
            (code >> 24 & 31) + 1.0};
}

std::vector<int> getShearedCylinderLighting(int code, int dx, int dy) {
    if (dx == 0 && dy == 0) return {};
    const double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    // Widened to 64 bits so that doubling a long radius can't overflow.
    const std::int64_t diameter = std::max<std::int64_t>(16, 2 * kel::toInt64(std::ceil(length)));
    // Gives 16 to 127 steps: a diameter of 100 has 100, one of 300 has 300 / 3 = 100.
    const auto steps = static_cast<int>(diameter / (diameter / 128 + 1));
    const PhongLighting light = getPhongLighting(code);

    std::vector<int> stops;
    stops.reserve(2 * steps + 2);
    for (int i = 0; i <= steps; ++i) {
        const double across = 1 - i * (2.0 / steps);
        // Rounding can take `across` just past -1, and the limit keeps the root real.
        const double height = std::sqrt(std::max(1 - across * across, 0.0));
        // (height, across) is the unit normal, so its product with the unit vector along (dx, dy)
        // is the cosine.
        const double cosine = dx / length * height + dy / length * across;
        // With fewer than 256 steps no two positions coincide, and the last is exactly 256.
        stops.push_back(i * 256 / steps);
        stops.push_back(kel::roundToInt(brightnessAt(light, cosine) * kUnitBrightness));
    }
    return stops;
}

// Ten bits hold the gamma: 1.8 is stored as 180. A stored 0 is read by `getTextAAGamma` as 140.
int encodeGamma(double gamma) { return std::clamp(kel::roundToInt(gamma * 100), 0, 1023) << 6; }

}  // namespace zovella

using namespace zovella;

int cylinderEffect(int orientation, double ambientIntensity, double diffuseIntensity, double specularIntensity,
                   int shininess) {
    // Shininess 1 to 32 is stored less 1 to fit five bits; `getPhongLighting` adds it back.
    return cylinderOrientation(orientation) << kOrientationShift | (std::clamp(shininess, 1, 32) - 1) << 24 |
           encodeIntensity(specularIntensity) << 16 | encodeIntensity(diffuseIntensity) << 8 |
           encodeIntensity(ambientIntensity);
}

int phongLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity, int shininess) {
    // `kCenter` makes this an unoriented cylinder code, so `isCylinderEffect` holds for it too.
    return cylinderEffect(kCenter, ambientIntensity, diffuseIntensity, specularIntensity, shininess);
}

int ClearTypeMono(double gamma) { return encodeGamma(gamma) | kClearTypeMono; }

int ClearTypeColor(double gamma) { return encodeGamma(gamma) | kClearTypeColor; }

int Chart::barLighting(double startBrightness, double endBrightness) {
    return encodeBarLighting(startBrightness, endBrightness);
}

int Chart::glassEffect(int glareSize, int glareDirection, int raisedEffect) {
    constexpr int kGlassMark = 0x903000;
    // The levels up to 50 are taken by negative depths.
    constexpr int kNegativeLevels = 50, kMaxLevel = 4095;
    const int depth = std::clamp(raisedEffect, -kNegativeLevels, kMaxLevel - kNegativeLevels);
    // Both signs share twelve bits without overlap: a depth of -8 is level 8, and 8 is level 58.
    const int level = depth > 0 ? depth + kNegativeLevels : -depth;
    return kGlassMark | static_cast<int>(glareSide(glareDirection)) << RaisedEffect::kGlareSideShift |
           std::clamp(glareSize, 0, 3) << RaisedEffect::kGlareSizeShift | level;
}

int Chart::softLighting(int direction, int raisedEffect) {
    // The side bits hold the side away from `direction`, even with no glare: `kTop` is stored as
    // `GlareSide::Bottom`.
    return glassEffect(kNoGlare, oppositeSide(direction), raisedEffect);
}
