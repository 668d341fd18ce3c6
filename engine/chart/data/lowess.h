#pragma once

#include <span>
#include <vector>

namespace zovella {

/// Cleveland's locally weighted regression: the fitted value of every point. `x` ascends and is as long as `y`. Each
/// fit uses the share `smoothness` of the points, and `iterations` further passes discount the outliers.
std::vector<double> lowessFit(std::span<const double> x, std::span<const double> y, double smoothness, int iterations);

}  // namespace zovella
