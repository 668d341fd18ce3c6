#pragma once

#include <zovella/constants.h>

#include <algorithm>
#include <cstdint>

#include "engine/canvas/boxoutline.h"

namespace zovella {

enum class GlareSide { Top, Left, Bottom, Right };

/// Reads the effect code of a box, unless that is a cylinder effect. A plain number is the width of the 3D edge, and a
/// negative code gives the sunken look.
class RaisedEffect {
public:
    static constexpr int kGlareSizeShift = 16, kGlareSideShift = 18;

    constexpr explicit RaisedEffect(int code)
        : bits_(code < 0 ? 0 - static_cast<unsigned>(code) : static_cast<unsigned>(code)), sunken_(code < 0) {}

    /// 0 for an unlit fill, otherwise a `GlareSize`.
    constexpr int glareSize() const { return static_cast<int>(bits_ >> kGlareSizeShift & 3); }
    constexpr GlareSide glareSide() const { return static_cast<GlareSide>(bits_ >> kGlareSideShift & 3); }

    /// Glass and soft lighting measure their edge against the size of the box.
    constexpr bool hasRelativeWidth() const { return has(kRelativeWidth); }
    /// The width of the 3D edge as the code gives it; in pixels unless it is relative.
    constexpr int givenWidth() const { return static_cast<int>(bits_ & 0xFFF); }

    /// The 3D edge is made of this many rings, each one pixel wide.
    constexpr int ringCount(int shorterSide) const {
        const int n = givenWidth();
        if (!hasRelativeWidth()) return n;
        return n > kLargestPercentage ? n - kLargestPercentage
                                      : static_cast<int>((std::int64_t{n} * shorterSide + 50) / 100);
    }
    constexpr bool ringsFade() const { return has(kFading); }
    constexpr SideColors ringColors(Color transparency) const {
        const Color light = withTransparency(sunken_ ? kBlack : kWhite, transparency);
        const Color dark = withTransparency(sunken_ ? kWhite : kBlack, transparency);
        return {has(kDarkLeft) ? dark : light, has(kNoTop) ? kClear : light, has(kLightRight) ? light : dark,
                has(kLightBottom) ? light : dark};
    }

private:
    enum Flag : unsigned {
        kRelativeWidth = 0x1000,  ///< Small widths are percentages of the box; the rest count pixels from there on.
        kFading = 0x2000,
        kNoTop = 0x100000,
        kLightRight = 0x200000,
        kLightBottom = 0x400000,
        kDarkLeft = 0x800000,
    };
    static constexpr int kLargestPercentage = 50;

    constexpr bool has(Flag flag) const { return (bits_ & flag) != 0; }

    unsigned bits_;
    bool sunken_;
};

}  // namespace zovella
