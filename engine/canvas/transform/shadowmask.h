#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/image.h"

namespace zovella {

/// Whether a mask with `outline` blurs only the rim of a picture of that size: its rounded corners, each square of
/// 2 `radius` + its own radius, leave room for one another along every side.
bool cornersFit(CornerRadii outline, int radius, Size picture);

/// The transparency of a picture, blurred by a Gaussian whose deviation is half the radius and which is cut off at the
/// radius.
class ShadowMask {
public:
    /// With `outline`, the picture is taken to be an opaque rounded rectangle and only its rim is blurred.
    ShadowMask(PixelView picture, int radius, std::optional<CornerRadii> outline);

    /// From 0 in full shadow to 255 outside it, for any position relative to the picture's top-left pixel.
    int at(int x, int y) const {
        return bounds().contains(x + radius_, y + radius_) ? cells_[indexOf(x + radius_, y + radius_)] : 255;
    }

private:
    Rect bounds() const { return {0, 0, width_ - 1, height_ - 1}; }
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    void blur(Rect region);
    void blurLine(std::uint8_t* first, int count, std::size_t stride);
    void blurRim(CornerRadii radii);
    void copyMirrored(Rect from, Rect to, bool mirrorX, bool mirrorY);
    void fill(Rect region, std::uint8_t value);

    int radius_;
    /// The mask reaches `radius_` beyond the picture on every side.
    int width_, height_;
    std::vector<std::uint8_t> cells_;
    /// The running sums of the kernel's 2 `radius_` + 1 weights.
    std::vector<std::int64_t> kernelSums_;
    std::vector<std::int64_t> lineSums_;
};

}  // namespace zovella
