#include "engine/canvas/transform/subpixelsampler.h"

#include <cmath>

#include "engine/canvas/transform/opacitymean.h"

namespace zovella {
namespace {

/// An upper bound for the part of a filter's weight that falls on `length` pixels. No weight is above 1 and all of them
/// add up to more than half the blur; a narrow filter's negative lobes can take the part above 1.
double largestShare(int length, double blur) { return blur > length ? 2 * length / blur : 4; }

}  // namespace

Color SubPixelSampler::at(PointF position, double blurX, double blurY) {
    if (std::isnan(position.x + position.y + blurX + blurY)) return kClear;
    // Apart from the time that it saves, this bounds the windows by a multiple of the image's size.
    if (255 * (1 - largestShare(image_.width, blurX) * largestShare(image_.height, blurY)) >
        OpacityMean::kInvisibleFrom)
        return kClear;

    const Window columns = windowAt(position.x, blurX), rows = windowAt(position.y, blurY);
    if (columns.first >= image_.width || columns.last < 0 || rows.first >= image_.height || rows.last < 0)
        return kClear;
    if (isFlat(columns, rows))
        return storable(image_.at(static_cast<int>(columns.first), static_cast<int>(rows.first)));

    weigh(columns, image_.width, columns_);
    weigh(rows, image_.height, rows_);
    // When enlarging, every pixel of the window can lie on a zero of the filter.
    const bool isWeightless = columns_.totalSum * rows_.totalSum == 0;
    if (isWeightless && !columns_.inside.empty() && !rows_.inside.empty()) return nearest(position);
    return average();
}

SubPixelSampler::Window SubPixelSampler::windowAt(double centre, double blur) const {
    const double radius = blur * filter_.support;
    return {centre, blur, kel::toInt64(std::ceil(centre - radius)), kel::toInt64(std::floor(centre + radius))};
}

/// An empty window between two pixels is flat too, and so gives the pixel after it.
bool SubPixelSampler::isFlat(const Window& columns, const Window& rows) const {
    if (columns.first < 0 || columns.last > image_.width - 2 || rows.first < 0 || rows.last > image_.height - 1)
        return false;
    const Color first = image_.row(static_cast<int>(rows.first))[columns.first];
    for (auto y = rows.first; y <= rows.last; ++y)
        for (auto x = columns.first; x <= columns.last; ++x)
            if (image_.row(static_cast<int>(y))[x] != first) return false;
    return true;
}

void SubPixelSampler::weigh(const Window& window, int length, Weights& weights) const {
    weights.first = static_cast<int>(std::max<std::int64_t>(window.first, 0));
    weights.inside.clear();
    weights.insideSum = weights.totalSum = 0;
    for (auto i = window.first; i <= window.last; ++i) {
        const double offset = window.centre - static_cast<double>(i);
        const double weight = filter_.weight(offset == 0 ? 0 : offset / window.blur);
        weights.totalSum += weight;
        if (i >= 0 && i < length) weights.insideSum += weights.inside.emplace_back(weight);
    }
}

Color SubPixelSampler::nearest(PointF position) const {
    const int x = kel::roundToInt(position.x), y = kel::roundToInt(position.y);
    return image_.bounds().contains(x, y) ? storable(image_.at(x, y)) : kClear;
}

Color SubPixelSampler::average() const {
    OpacityMean mean(columns_.totalSum * rows_.totalSum - columns_.insideSum * rows_.insideSum);
    int x = columns_.first;
    for (const double columnWeight : columns_.inside) {
        int y = rows_.first;
        for (const double rowWeight : rows_.inside) mean.add(image_.at(x, y++), columnWeight * rowWeight);
        ++x;
    }
    return mean.pixel();
}

}  // namespace zovella
