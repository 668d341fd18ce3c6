/*
 * Reduces a series of doubles to single numbers. aggregateGroup gathers Moments in one pass first,
 * because their count decides whether there is anything to work on, then picks the result by
 * method and goes back to the group itself for extremes and percentiles.
 */
#include "engine/chart/data/series.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/kel/views.h"

namespace zovella {
namespace {

// Better must be a strict comparison, so that an equal element does not replace the one already
// found.
template <class Better>
int indexOfBest(std::span<const double> series, Better better) {
    int best = -1;
    for (int i = 0; i < std::ssize(series); ++i)
        if (isValidData(series[i]) && (best < 0 || better(series[i], series[best]))) best = i;
    return best;
}

}  // namespace

std::vector<double> validValues(std::span<const double> series) {
    std::vector<double> values(series.begin(), series.end());
    std::erase_if(values, [](double v) { return !isValidData(v); });
    return values;
}

int indexOfMin(std::span<const double> series) { return indexOfBest(series, std::less()); }

int indexOfMax(std::span<const double> series) { return indexOfBest(series, std::greater()); }

Moments::Moments(std::span<const double> series) {
    for (const double v : series) {
        if (!isValidData(v)) continue;
        ++count;
        sum += v;
        sumOfSquares += v * v;
    }
}

double Moments::mean() const { return count > 0 ? sum / count : 0; }

double Moments::standardDeviation() const {
    // The squared count times the population variance. For 2 and 4 it is 2 * 20 - 6 * 6 = 4, which
    // gives 2 / 2 = 1. Rounding can push it below zero when the values are nearly equal.
    const double spread = count * sumOfSquares - sum * sum;
    return spread <= 0 ? 0 : std::sqrt(spread) / count;
}

// The count must be at least 1, as count - 1 is unsigned. Four values at 50 give position 1.5, so
// index 1 and fraction 0.5.
PercentileRank::PercentileRank(std::size_t count, double percentile) {
    const double limited = percentile > 0 ? std::min(percentile, 100.0) : 0;
    const double position = static_cast<double>(count - 1) * limited / 100;
    index = static_cast<std::size_t>(position);
    fraction = position - static_cast<double>(index);
}

double percentileOf(std::span<const double> series, double percentile) {
    std::vector<double> values = validValues(series);
    if (values.empty()) return 0;
    const PercentileRank rank(values.size(), percentile);
    const auto ranked = values.begin() + rank.index;
    std::nth_element(values.begin(), ranked, values.end());
    // nth_element leaves nothing smaller behind ranked, so the next value in order is the minimum
    // of the tail. A fraction above 0 puts index before the last element, so the tail is not
    // empty.
    return rank.fraction == 0 ? *ranked : rank.interpolate(*ranked, *std::min_element(ranked + 1, values.end()));
}

double aggregateGroup(std::span<const double> group, int method, double percentile) {
    const Moments moments(group);
    if (method == kAggregateCount) return moments.count;
    // Keeps the indices below from being -1 and the group from being empty at front() and back().
    if (moments.count == 0) return NoValue;
    switch (method) {
        case kAggregateSum: return moments.sum;
        case kAggregateStdDev: return moments.standardDeviation();
        case kAggregateMin: return group[indexOfMin(group)];
        case kAggregateMed: return percentileOf(group, 50);
        case kAggregateMax: return group[indexOfMax(group)];
        case kAggregatePercentile: return percentileOf(group, percentile);
        case kAggregateFirst: return kel::dataValue(group.front());
        case kAggregateLast: return kel::dataValue(group.back());
        default: return moments.mean();
    }
}

}  // namespace zovella
