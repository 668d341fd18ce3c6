#pragma once

#include <vector>

namespace zovella {

/// Rewrites scattered points that form a complete rectangular grid: `x` and `y` become their distinct values in
/// ascending order, and `z[j * x.size() + i]` the value at (x[i], y[j]). Gives whether they did.
///
/// Otherwise the sizes stay. If those are equal and at least 4, points with a missing coordinate have been dropped
/// and the freed tails filled with `NoValue`.
bool convertToGrid(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z);

}  // namespace zovella
