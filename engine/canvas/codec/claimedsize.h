#pragma once

#include <cstdint>

namespace zovella {

/// Whether a file may be given the memory for the size that it claims, when its data can describe `describable` pixels
/// at most. A cut file still loads, but a few bytes cannot ask for a gigabyte.
constexpr bool isCredibleSize(std::int64_t width, std::int64_t height, std::uint64_t describable) {
    constexpr std::uint64_t kMaxMissingPixels = 4096 * 4096;
    return static_cast<std::uint64_t>(width * height) <= describable + kMaxMissingPixels;
}

}  // namespace zovella
