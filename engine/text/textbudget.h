#pragma once

#include <cstdint>

// Mark-up comes from outside, and a few bytes of it can ask for millions of pixels. A text leaves out what goes beyond
// these limits, which lie far above anything legible.

namespace zovella {

/// A number of pixels that the large parts of a text share, first come first served.
class PixelBudget {
public:
    explicit PixelBudget(std::int64_t pixels) : left_(pixels) {}

    /// Whether there is room for `pixels` more. Small parts are free, so that length alone never cuts a text short.
    bool take(std::int64_t pixels) {
        if (pixels <= kFreePixels) return true;
        if (pixels > left_) return false;
        left_ -= pixels;
        return true;
    }

private:
    static constexpr int kFreePixels = 32 * 32;

    std::int64_t left_;
};

/// What one text, with all its blocks, may hold.
struct TextBudget {
    PixelBudget characters{1 << 25};  ///< Each counts with the square of its font size.
    PixelBudget images{1 << 22};
};

}  // namespace zovella
