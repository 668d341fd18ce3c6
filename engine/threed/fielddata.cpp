/*
 * Examines lists of values for their range, gaps and order, and joins three such lists into the
 * points that have no gap.
 */
#include "engine/threed/fielddata.h"

#include <zovella/constants.h>

#include <algorithm>
#include <functional>

namespace zovella {

Interval rangeOf(std::span<const double> values) {
    Interval range{NoValue, -NoValue};
    for (const double v : values)
        if (v != NoValue) range = {std::min(range.low, v), std::max(range.high, v)};
    return range;
}

bool hasMissing(std::span<const double> values) { return std::ranges::find(values, NoValue) != values.end(); }

bool isMonotonic(std::span<const double> values) {
    return std::ranges::is_sorted(values) || std::ranges::is_sorted(values, std::greater());
}

std::vector<ScatteredPoint> completePoints(FieldView data, std::span<const int> columns, std::span<const int> rows) {
    const auto [x, y, z] = data;
    const bool isGrid = data.isGrid();
    // Values of z beyond the grid are ignored, and scattered lists are cut to the shortest.
    const std::size_t count = isGrid ? x.size() * y.size() : std::min({x.size(), y.size(), z.size()});
    std::vector<ScatteredPoint> points;
    for (std::size_t k = 0; k < count; ++k) {
        // In a grid of 3 columns, k = 7 is column 1 of row 2. An empty x gives a count of 0, so
        // nothing divides by zero.
        const std::size_t i = isGrid ? k % x.size() : k, j = isGrid ? k / x.size() : k;
        if (x[i] != NoValue && y[j] != NoValue && z[k] != NoValue) points.push_back({columns[i], rows[j], z[k]});
    }
    return points;
}

}  // namespace zovella
