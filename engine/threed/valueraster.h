#pragma once

#include <algorithm>
#include <span>

#include "engine/kel/convert.h"

namespace zovella {

/// The farthest from 0 that a position on a `ValueRaster` may lie, so that products of positions fit 64 bits.
inline constexpr int kMaxRasterPosition = 1 << 29;

inline int toRasterPosition(double exact) {
    return std::clamp(kel::roundToInt(exact), -kMaxRasterPosition, kMaxRasterPosition);
}

/// The borrowed rows of samples that an interpolation fills. Samples that the data do not cover keep their content.
///
/// Data positions are whole numbers, `scale` of them to a step: sample (i, j) lies at (i * scale, j * scale).
struct ValueRaster {
    std::span<double> values;
    int width = 1;
    int scale = 1;

    int height() const { return static_cast<int>(values.size() / width); }
    std::span<double> row(int j) const { return values.subspan(static_cast<std::size_t>(j) * width, width); }

    /// The first row or column that does not lie before `position`.
    int firstSampleFrom(int position) const { return position > 0 ? (position + scale - 1) / scale : 0; }
};

}  // namespace zovella
