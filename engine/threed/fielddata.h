#pragma once

#include <span>
#include <vector>

#include "engine/threed/triangulation.h"

// The x, y and z values that surfaces, contour layers and 3D scatter groups are given. `NoValue` marks a missing one.

namespace zovella {

/// From the least to the greatest value; from `NoValue` to `-NoValue`, and so empty, when there are none.
Interval rangeOf(std::span<const double> values);
/// Whether any of `values` is `NoValue`.
bool hasMissing(std::span<const double> values);
/// Whether `values` only rise or only fall. Equal neighbours are allowed.
bool isMonotonic(std::span<const double> values);
/// Whether `positions` can be the columns or the rows of a grid just as they are.
inline bool areGridPositions(std::span<const double> positions) {
    return !hasMissing(positions) && isMonotonic(positions);
}

/// Scattered points, or the columns, the rows and the heights of a grid, row by row.
struct FieldView {
    std::span<const double> x, y, z;

    bool isGrid() const { return z.size() >= x.size() * y.size(); }
};

/// The points that have all three values. `columns` and `rows` hold the raster position of each x and each y.
std::vector<ScatteredPoint> completePoints(FieldView data, std::span<const int> columns, std::span<const int> rows);

}  // namespace zovella
