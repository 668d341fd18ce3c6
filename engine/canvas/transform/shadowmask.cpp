/*
 * Builds a shadow's transparency, 0 where it is full and 255 where there is none, by smoothing the
 * picture's own transparency with a Gaussian. The constructor copies the picture in with `radius`
 * clear cells around it and prepares the kernel's running sums. It then blurs the whole mask or,
 * for a rounded rectangle that fits, the rim alone. Both ways read `kernelSums_`, so it has to be
 * filled first.
 */
#include "engine/canvas/transform/shadowmask.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/kel/convert.h"

namespace zovella {
namespace {

// Entry k adds up the first k + 1 weights, so the last is the total: radius 1 gives 1353, 11353,
// 12706. The radius must be at least 1, or sigma would be 0.
std::vector<std::int64_t> gaussianSums(int radius) {
    constexpr double kPeakWeight = 10000;
    const double sigma = radius / 2.0;
    std::vector<std::int64_t> sums;
    std::int64_t sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        sum += kel::roundToInt(kPeakWeight * std::exp(-static_cast<double>(i) * i / (2 * sigma * sigma)));
        sums.push_back(sum);
    }
    return sums;
}

}  // namespace

// Each pair of corners is held against the side that it does not lie on. Pictures depend on that.
bool cornersFit(CornerRadii r, int radius, Size picture) {
    // Together the four tests hold each radius against both width and height, so the square that
    // `blurRim` gives a corner lies within the mask. The sums are 64-bit because large radii could
    // overflow an int.
    const auto fit = [&](std::int64_t a, std::int64_t b, int length) {
        return a >= 0 && b >= 0 && a + b + 2 * std::int64_t{radius} <= length;
    };
    return fit(r.topLeft, r.topRight, picture.height) && fit(r.bottomRight, r.bottomLeft, picture.height) &&
           fit(r.topRight, r.bottomRight, picture.width) && fit(r.topLeft, r.bottomLeft, picture.width);
}

ShadowMask::ShadowMask(PixelView picture, int radius, std::optional<CornerRadii> outline)
    : radius_(radius),
      width_(picture.width + 2 * radius),
      height_(picture.height + 2 * radius),
      cells_(indexOf(0, height_), 255) {
    for (int y = 0; y < picture.height; ++y)
        std::ranges::transform(picture.row(y), &cells_[indexOf(radius, y + radius)], transparencyOf);
    if (radius < 1) return;

    kernelSums_ = gaussianSums(radius);
    if (outline && cornersFit(*outline, radius, {picture.width, picture.height}))
        blurRim(*outline);
    else
        blur(bounds());
}

// A Gaussian splits into a pass along the rows and one down the columns of its result. Cells
// outside the region are neither read nor changed.
void ShadowMask::blur(Rect region) {
    for (int y = region.top; y <= region.bottom; ++y) blurLine(&cells_[indexOf(region.left, y)], region.width(), 1);
    for (int x = region.left; x <= region.right; ++x)
        blurLine(&cells_[indexOf(x, region.top)], region.height(), width_);
}

/// The line's end values go on beyond it. A mask is flat nearly everywhere, so rather than weigh every cell's
/// neighbours this smooths each step between two cells, which gives the same sums.
void ShadowMask::blurLine(std::uint8_t* first, int count, std::size_t stride) {
    const auto cell = [&](int i) -> std::uint8_t& { return first[i * stride]; };
    const std::int64_t total = kernelSums_.back();
    lineSums_.resize(count);
    for (int i = 0; i < count; ++i) lineSums_[i] = cell(i) * total;

    for (int edge = 1; edge < count; ++edge) {
        // Cells keep their old values until the last loop, so each step is read from the
        // unsmoothed line.
        const int step = cell(edge) - cell(edge - 1);
        if (step == 0) continue;
        for (int i = std::max(0, edge - radius_); i < std::min(count, edge + radius_); ++i)
            lineSums_[i] += step * (kernelSums_[i - edge + radius_] - (i < edge ? 0 : total));
    }
    for (int i = 0; i < count; ++i) cell(i) = static_cast<std::uint8_t>(lineSums_[i] / total);
}

// Only a band 2 * radius_ thick and the corner squares are written. The cells further in keep the
// transparency copied from the picture.
void ShadowMask::blurRim(CornerRadii radii) {
    struct Corner {
        bool isRight, isBottom;
        Rect square;
    };
    const auto cornerAt = [&](bool isRight, bool isBottom, int cornerRadius) {
        const int side = 2 * radius_ + cornerRadius;
        const Point origin{isRight ? width_ - side : 0, isBottom ? height_ - side : 0};
        return Corner{isRight, isBottom, Rect::at(origin, {side, side})};
    };
    const std::array corners{cornerAt(false, false, radii.topLeft), cornerAt(true, false, radii.topRight),
                             cornerAt(true, true, radii.bottomRight), cornerAt(false, true, radii.bottomLeft)};

    for (const Corner& corner : corners) {
        // The first corner of each size is blurred and later ones mirror it. The search stops at
        // or before the current corner, so a twin is already blurred.
        const Corner& twin = *std::ranges::find(corners, corner.square.width(),
                                                [](const Corner& other) { return other.square.width(); });
        if (&twin == &corner)
            blur(corner.square);
        else
            copyMirrored(twin.square, corner.square, twin.isRight != corner.isRight, twin.isBottom != corner.isBottom);
    }

    const Rect topLeft = corners[0].square, topRight = corners[1].square;
    const Rect bottomRight = corners[2].square, bottomLeft = corners[3].square;
    for (int k = 0; k < 2 * radius_; ++k) {
        // The blur of a straight edge, counted outwards from where it begins inside the picture.
        const auto value = static_cast<std::uint8_t>(255 * kernelSums_[k] / kernelSums_.back());
        // The innermost line comes first: with radius 1, k = 0 gives 27 at near = 1 and k = 1
        // gives 227 at near = 0, as `blurLine` would.
        const int near = 2 * radius_ - 1 - k, right = width_ - 1 - near, bottom = height_ - 1 - near;
        fill({topLeft.right + 1, near, topRight.left - 1, near}, value);
        fill({right, topRight.bottom + 1, right, bottomRight.top - 1}, value);
        fill({bottomLeft.right + 1, bottom, bottomRight.left - 1, bottom}, value);
        fill({near, topLeft.bottom + 1, near, bottomLeft.top - 1}, value);
    }
}

void ShadowMask::copyMirrored(Rect from, Rect to, bool mirrorX, bool mirrorY) {
    // The squares can overlap in a narrow picture.
    std::vector<std::uint8_t> mirrored;
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x)
            mirrored.push_back(
                cells_[indexOf(mirrorX ? from.right - x : from.left + x, mirrorY ? from.bottom - y : from.top + y)]);

    // Both squares must have the same size, as the cells are written back in rows of the target's
    // width.
    const std::uint8_t* row = mirrored.data();
    for (int y = to.top; y <= to.bottom; ++y, row += to.width())
        std::copy_n(row, to.width(), &cells_[indexOf(to.left, y)]);
}

// Both ends are included. Where two corner squares meet, the strip between them has its right
// before its left, and nothing is filled.
void ShadowMask::fill(Rect region, std::uint8_t value) {
    for (int y = region.top; y <= region.bottom; ++y)
        for (int x = region.left; x <= region.right; ++x) cells_[indexOf(x, y)] = value;
}

}  // namespace zovella
