#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/canvas/image.h"

namespace zovella {

/// Whether a file may be given the memory for the size that it claims, when its data can describe `describable` pixels
/// at most. A cut file still loads, but a few bytes cannot ask for a gigabyte.
constexpr bool isCredibleSize(std::int64_t width, std::int64_t height, std::uint64_t describable) {
    constexpr std::uint64_t kMaxMissingPixels = 4096 * 4096;
    return static_cast<std::uint64_t>(width * height) <= describable + kMaxMissingPixels;
}

/// An image of the size that a file claims, all `fill`; nothing when that size is not credible or not allowed. A side
/// of 0 gives an image without pixels, and the canvas that takes it is then 1 pixel wide or high: that size must be
/// sound.
inline std::optional<Image> tryMakeClaimedImage(std::int64_t width, std::int64_t height, std::uint64_t describable,
                                                Color fill) {
    const std::int64_t canvasWidth = std::max<std::int64_t>(width, 1), canvasHeight = std::max<std::int64_t>(height, 1);
    if (!isCredibleSize(canvasWidth, canvasHeight, describable) || !isAllowedSize(canvasWidth, canvasHeight))
        return std::nullopt;
    if (width == 0 || height == 0) return Image(static_cast<int>(width), static_cast<int>(height), fill);
    return tryMakeImage(width, height, fill);
}

}  // namespace zovella
