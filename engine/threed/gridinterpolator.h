#pragma once

#include <span>

#include "engine/threed/valueraster.h"

namespace zovella {

/// Resamples values that are known at every crossing of some columns and rows.
///
/// `x` and `y` are raster positions, each list ascending or descending. `z[j * x.size() + i]` is the value at
/// (x[i], y[j]); none may be missing, and any beyond the last row are ignored.
struct GridInterpolator {
    /// Bilinear.
    static void linearInterpolate(std::span<const int> x, std::span<const int> y, std::span<const double> z,
                                  ValueRaster out);
    /// Cubic pieces along the rows and then along the columns, with tangents from the neighbouring nodes.
    static void splineInterpolate(std::span<const int> x, std::span<const int> y, std::span<const double> z,
                                  ValueRaster out);

    static void interpolate(std::span<const int> x, std::span<const int> y, std::span<const double> z, ValueRaster out,
                            bool smooth) {
        (smooth ? splineInterpolate : linearInterpolate)(x, y, z, out);
    }
};

}  // namespace zovella
