#include "engine/canvas/effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/canvas/color.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

constexpr int kOrientationShift = 29;
enum CylinderOrientation { kHorizontalCylinder = 1, kVerticalCylinder, kUnorientedCylinder };

CylinderOrientation cylinderOrientation(int alignment) {
    if (alignment == kLeft || alignment == kRight) return kHorizontalCylinder;
    return alignment == kTop || alignment == kBottom ? kVerticalCylinder : kUnorientedCylinder;
}

/// The brightness of a surface whose normal makes an angle of the given cosine with the light.
double brightnessAt(const PhongLighting& light, double cosine) {
    if (cosine <= 0) return light.ambient;
    const double matte = light.ambient + light.diffuse * cosine;
    // Beyond 45 degrees the reflection points away from the viewer.
    return cosine > 0.707 ? matte + light.specular * std::pow(2 * cosine * cosine - 1, light.shininess) : matte;
}

int glareSide(int direction) { return direction == kLeft ? 1 : direction == kBottom ? 2 : direction == kRight ? 3 : 0; }

int oppositeSide(int direction) {
    return direction == kLeft ? kRight : direction == kRight ? kLeft : direction == kBottom ? kTop : kBottom;
}

/// The nearest of 0, 45, 90 and 135 degrees, as 0 to 3.
Color metalDirection(int angle) { return ((angle % 180 + 180) % 180 + 22) / 45 % 4; }

Color toNibble(int channel) { return (channel + 8) / 17; }

}  // namespace

int encodeIntensity(double x) {
    return x <= 1 ? kel::roundToInt(100 * std::max(x, 0.0)) : 100 + kel::roundToInt(128 - 128 / x);
}

double decodeIntensity(int v) { return v <= 100 ? v / 100.0 : 128 / std::max(228.0 - v, 0.1); }

int encodeBarLighting(double startBrightness, double endBrightness) {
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
    const std::int64_t diameter = std::max<std::int64_t>(16, 2 * kel::toInt64(std::ceil(length)));
    const auto steps = static_cast<int>(diameter / (diameter / 128 + 1));
    const PhongLighting light = getPhongLighting(code);

    std::vector<int> stops;
    stops.reserve(2 * steps + 2);
    for (int i = 0; i <= steps; ++i) {
        const double across = 1 - i * (2.0 / steps);
        const double height = std::sqrt(std::max(1 - across * across, 0.0));
        const double cosine = dx / length * height + dy / length * across;
        stops.push_back(i * 256 / steps);
        stops.push_back(kel::roundToInt(brightnessAt(light, cosine) * 1024));
    }
    return stops;
}

int encodeGamma(double gamma) { return std::clamp(kel::roundToInt(gamma * 100), 0, 1023) << 6; }

}  // namespace zovella

using namespace zovella;

int cylinderEffect(int orientation, double ambientIntensity, double diffuseIntensity, double specularIntensity,
                   int shininess) {
    return cylinderOrientation(orientation) << kOrientationShift | (std::clamp(shininess, 1, 32) - 1) << 24 |
           encodeIntensity(specularIntensity) << 16 | encodeIntensity(diffuseIntensity) << 8 |
           encodeIntensity(ambientIntensity);
}

int phongLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity, int shininess) {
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
    const int level = depth > 0 ? depth + kNegativeLevels : -depth;
    return kGlassMark | glareSide(glareDirection) << 18 | std::clamp(glareSize, 0, 3) << 16 | level;
}

int Chart::softLighting(int direction, int raisedEffect) {
    return glassEffect(kNoGlare, oppositeSide(direction), raisedEffect);
}

int Chart::metalColor(int color, int angle) {
    // A transparency of 15 would be invisible, so it marks a base colour that is given by its index.
    constexpr Color kDynamicMark = 0xF000, kPaletteMark = 0xF800, kIndexMask = 0x7FF;
    const auto base = static_cast<Color>(color);
    const Color metal = kMetalBase | metalDirection(angle) << 16;
    if (isDynamicColor(base)) return static_cast<int>(metal | kDynamicMark | (base & kIndexMask));
    if (isPaletteColor(base) && colorIndex(base) < 0x8000)
        return static_cast<int>(metal | kPaletteMark | (base & kIndexMask));

    const Color transparency = toNibble(transparencyOf(base));
    if (transparency == 15) return kTransparent;
    return static_cast<int>(metal | transparency << 12 | toNibble(redOf(base)) << 8 | toNibble(greenOf(base)) << 4 |
                            toNibble(blueOf(base)));
}
