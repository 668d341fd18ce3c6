#pragma once

#include <algorithm>
#include <vector>

namespace zovella {

/// What ordered dithering adds to a value at pixel (x, y) when the levels on offer lie `step` apart.
constexpr int orderedDitherOffset(int x, int y, int step) {
    // The -8 breaks the matrix's symmetry, but existing pictures depend on it.
    constexpr int kMatrix[4][4] = {{15, -1, 11, -5}, {-8, 7, -13, 3}, {9, -7, 13, -3}, {-15, 1, -11, 5}};
    return kMatrix[y & 3][x & 3] * step / 32;
}

/// The Floyd-Steinberg errors of one channel, for rows that are scanned from left to right.
class ErrorDiffuser {
public:
    ErrorDiffuser(int width, int maximum) : maximum_(maximum), current_(width + 2), next_(width + 2) {}

    /// `value` with the error that has reached column `x`, kept within 0 to the maximum.
    int corrected(int x, int value) const { return std::clamp(value + current_[x + 1], 0, maximum_); }

    /// Passes the error made at column `x` on to the pixels that are still to come.
    void spread(int x, int error) {
        const auto share = [error](int sixteenths) { return (error * sixteenths + 8) >> 4; };
        current_[x + 2] += share(7);
        next_[x] += share(3);
        next_[x + 1] += share(5);
        next_[x + 2] += share(1);
    }

    void nextRow() {
        current_.swap(next_);
        std::fill(next_.begin(), next_.end(), 0);
    }

private:
    int maximum_;
    // A spare cell at each end takes the shares that fall off the image.
    std::vector<int> current_, next_;
};

}  // namespace zovella
