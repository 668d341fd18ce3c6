#include "engine/canvas/metal.h"

#include <zovella/chart.h>

#include <initializer_list>

namespace zovella {
namespace {

constexpr int kDirectionShift = 16, kTextureShift = 18;
constexpr int kDegreesPerDirection = 45;
constexpr int kLevelsPerNibble = 17;
/// An invisible base would be of no use, so that transparency says that the other nibbles hold a reference.
constexpr Color kReferenceMark = 0xF000, kPaletteMark = 0x800, kIndexMask = 0x7FF;
constexpr int kPaletteSize = 0x8000;

/// The nearest of 0, 45, 90 and 135 degrees, as 0 to 3.
Color directionOf(int angle) {
    return ((angle % 180 + 180) % 180 + kDegreesPerDirection / 2) / kDegreesPerDirection % 4;
}

bool holdsReference(Color metal) { return (metal & kReferenceMark) == kReferenceMark; }

Color toNibbles(Color color) {
    Color nibbles = 0;
    for (const int channel : {transparencyOf(color), redOf(color), greenOf(color), blueOf(color)})
        nibbles = nibbles << 4 | (channel + kLevelsPerNibble / 2) / kLevelsPerNibble;
    return nibbles;
}

Color baseOf(Color metal) {
    if (holdsReference(metal)) return (metal & kPaletteMark ? kPaletteBase : kDynamicBase) | (metal & kIndexMask);
    const auto channel = [=](int position) { return (metal >> 4 * position & 0xF) * kLevelsPerNibble; };
    return makeColor(channel(3), channel(2), channel(1), channel(0));
}

Color encodeMetal(Color base, int angle) {
    const Color metal = kMetalBase | directionOf(angle) << kDirectionShift;
    const Color reference = metal | kReferenceMark | (base & kIndexMask);
    if (isDynamicColor(base)) return reference;
    if (isPaletteColor(base) && colorIndex(base) < kPaletteSize) return reference | kPaletteMark;
    const Color plain = metal | toNibbles(base);
    return holdsReference(plain) ? kClear : plain;
}

}  // namespace

MetalLook decodeMetal(Color metal) {
    constexpr int kStrengths[] = {0, 24, 36, 48};
    const double direction = metal >> kDirectionShift & 3;
    return {baseOf(metal), direction * kDegreesPerDirection, kStrengths[metal >> kTextureShift & 3]};
}

}  // namespace zovella

int Chart::metalColor(int color, int angle) { return static_cast<int>(zovella::encodeMetal(color, angle)); }
