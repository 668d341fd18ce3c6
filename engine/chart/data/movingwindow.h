#pragma once

#include <span>

// Each of these replaces the valid elements of a series by a statistic of the last `interval` of them, and all other
// elements, like those before the first full window, by `NoValue`. An interval below 2 changes nothing.

namespace zovella {

void movingAverage(std::span<double> series, int interval);
void movingStandardDeviation(std::span<double> series, int interval);
void movingMin(std::span<double> series, int interval);
void movingMax(std::span<double> series, int interval);
void movingPercentile(std::span<double> series, int interval, double percentile);

/// The window holds the pairs in which both elements are valid. Here an interval below 2 gives 1 as far as `partner`
/// reaches.
void movingCorrelation(std::span<double> series, int interval, std::span<const double> partner);

}  // namespace zovella
