#pragma once

#include <zovella/constants.h>

#include <span>
#include <vector>

namespace zovella {

/// Rewrites scattered points that form a complete rectangular grid: `x` and `y` become their distinct values in
/// ascending order, and `z[j * x.size() + i]` the value at (x[i], y[j]). Gives whether they did.
///
/// Otherwise the sizes stay. If those are equal and at least 4, points with a missing coordinate have been dropped
/// and the freed tails filled with `NoValue`.
bool convertToGrid(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z);

/// Folds the values that are not `NoValue` into `initial`, in order.
template <class Combine>
double reduce(Combine combine, std::span<const double> values, double initial) {
    for (const double value : values)
        if (value != NoValue) initial = combine(initial, value);
    return initial;
}

}  // namespace zovella
