#pragma once

#include <new>
#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/color.h"
#include "engine/kel/convert.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// The most pixels that an image may have.
inline constexpr std::int64_t kMaxImagePixels = std::int64_t{1} << 28;

/// Borrowed, read-only pixels: `height` rows of `width` words, the top row first, without padding.
struct PixelView {
    const Color* pixels = nullptr;
    int width = 0, height = 0;

    std::span<const Color> row(int y) const {
        return {pixels + static_cast<std::size_t>(y) * width, static_cast<std::size_t>(width)};
    }
    std::span<const Color> all() const { return {pixels, static_cast<std::size_t>(width) * height}; }
    Color at(int x, int y) const { return row(y)[x]; }
    Rect bounds() const { return {0, 0, width - 1, height - 1}; }
};

/// Owned pixels, laid out as `PixelView` describes.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}
    explicit Image(PixelView source)
        : width_(source.width), height_(source.height), pixels_(source.all().begin(), source.all().end()) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return view().bounds(); }
    PixelView view() const { return {pixels_.data(), width_, height_}; }

    std::span<Color> row(int y) {
        return {pixels_.data() + static_cast<std::size_t>(y) * width_, static_cast<std::size_t>(width_)};
    }
    std::span<Color> all() { return pixels_; }
    Color& at(int x, int y) { return row(y)[x]; }
    Color at(int x, int y) const { return view().at(x, y); }

private:
    int width_ = 0, height_ = 0;
    std::vector<Color> pixels_;
};

/// Whether an image may have this size: each side 1 to `kel::kMaxPixels`, and no more than `kMaxImagePixels` in all.
constexpr bool isAllowedSize(std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && width <= kel::kMaxPixels && height <= kel::kMaxPixels &&
           width * height <= kMaxImagePixels;
}

/// An image of a size that comes from outside; nothing when a side is below 1, or it is beyond the limits or the
/// memory.
inline std::optional<Image> tryMakeImage(std::int64_t width, std::int64_t height, Color fill) {
    if (!isAllowedSize(width, height)) return std::nullopt;
    try {
        return Image(static_cast<int>(width), static_cast<int>(height), fill);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace zovella
