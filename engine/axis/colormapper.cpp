#include "engine/axis/colormapper.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/color.h"

namespace zovella {
namespace {

constexpr int kDefaultColors[] = {0x0000C0, 0x0000FF, 0x0030FF, 0x0060FF, 0x0090FF, 0x00C0FF, 0x00FFFF, 0x30FFC0,
                                  0x60FF90, 0x90FF60, 0xC0FF30, 0xFFFF00, 0xFFCC00, 0xFF8800, 0xFF5500, 0xFF0000};

/// A continuous gradient has at least this many bands.
constexpr std::size_t kSmoothBands = 1023;

std::vector<double> refine(std::span<const double> thresholds) {
    const std::size_t intervals = thresholds.size() - 1;
    const std::size_t parts = (intervals + kSmoothBands) / intervals;
    std::vector<double> boundaries;
    boundaries.reserve(intervals * parts + 1);
    for (std::size_t i = 0; i < intervals; ++i) {
        const double width = thresholds[i + 1] - thresholds[i];
        for (std::size_t j = 0; j < parts; ++j)
            boundaries.push_back(thresholds[i] + static_cast<double>(j) * width / static_cast<double>(parts));
    }
    boundaries.push_back(thresholds.back());
    return boundaries;
}

Color blend(Color a, Color b, double weight) {
    // Fading out must not also fade to black.
    if (a == kClear) a = withTransparency(b, 0xFF);
    if (b == kClear) b = withTransparency(a, 0xFF);
    Color result = 0;
    for (const int shift : {0, 8, 16, 24})
        result |= static_cast<Color>((a >> shift & 0xFF) * (1 - weight) + (b >> shift & 0xFF) * weight + 0.5) << shift;
    return result;
}

/// The colour at a fractional index of a list.
int colorAt(std::span<const int> colors, double position) {
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= colors.size()) return colors.back();
    const double weight = position - static_cast<double>(index);
    return weight == 0 ? colors[index] : static_cast<int>(blend(colors[index], colors[index + 1], weight));
}

}  // namespace

ColorMapper::ColorMapper(std::vector<double> thresholds, const ColorGradient& gradient)
    : thresholds_(std::move(thresholds)),
      smooth_(gradient.isContinuous && thresholds_.size() > 1 && thresholds_.size() - 1 <= kSmoothBands),
      boundaries_(smooth_ ? refine(thresholds_) : thresholds_) {
    // Without thresholds, 0 alone divides the values below it from the others.
    if (boundaries_.empty()) boundaries_.push_back(0);
    // The top moves up by its own size, also when it is negative, so that the value of the top tick still belongs to
    // the last band.
    double& top = boundaries_.back();
    top += std::abs(top) / 1e12;
    if (top == 0) top = 1e-300;

    const auto colors = gradient.colors.empty() ? std::span<const int>(kDefaultColors) : gradient.colors;
    const auto lastColor = static_cast<double>(colors.size() - 1);
    const auto bands = static_cast<double>(boundaries_.size() - 1);
    bandColors_.reserve(boundaries_.size() + 1);
    bandColors_.push_back(gradient.underflowColor == kAutoColor ? colors.front() : gradient.underflowColor);
    for (int band = 0; band < bands; ++band)
        bandColors_.push_back(colorAt(colors, bands == 1 ? lastColor / 2 : band * lastColor / (bands - 1)));
    bandColors_.push_back(gradient.overflowColor == kAutoColor ? colors.back() : gradient.overflowColor);
}

// Contours and surfaces call this for every pixel, so the bisection has no branch that depends on the data. It counts
// the boundaries at or below `z`, which are none for NaN.
int ColorMapper::color(double z) const {
    const double* first = boundaries_.data();
    for (std::size_t count = boundaries_.size(); count > 1;) {
        const std::size_t half = count / 2;
        first += first[half] <= z ? half : 0;
        count -= half;
    }
    return bandColors_[static_cast<std::size_t>(first - boundaries_.data()) + (*first <= z)];
}

}  // namespace zovella
