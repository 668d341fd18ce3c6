#pragma once

#include <zovella/constants.h>

#include <cstddef>
#include <span>
#include <vector>

#include "engine/kel/views.h"

// Statistics of a series of data. All of them pass over the elements that are not valid.

namespace zovella {

/// The most values that are made from a bare count, so that a wild argument cannot exhaust the memory.
inline constexpr int kMaxGeneratedValues = 1 << 26;

/// Whether an element is neither `NoValue` nor NaN.
constexpr bool isValidData(double v) { return kel::dataValue(v) != NoValue; }

std::vector<double> validValues(std::span<const double> series);

/// The index of the first smallest or largest value, or -1.
int indexOfMin(std::span<const double> series);
int indexOfMax(std::span<const double> series);

/// The count, the sum and the sum of squares of the valid elements.
struct Moments {
    explicit Moments(std::span<const double> series);

    /// Both are 0 without values.
    double mean() const;
    double standardDeviation() const;

    double count = 0, sum = 0, sumOfSquares = 0;
};

/// Where a percentile lies among `count` sorted values: `fraction` of the way from `index` to the next.
struct PercentileRank {
    PercentileRank(std::size_t count, double percentile);

    double interpolate(double atIndex, double next) const { return (1 - fraction) * atIndex + fraction * next; }

    std::size_t index;
    double fraction;
};

/// 0 without values.
double percentileOf(std::span<const double> series, double percentile);

/// What an `AggregateMethod` makes of one group.
double aggregateGroup(std::span<const double> group, int method, double percentile);

}  // namespace zovella
