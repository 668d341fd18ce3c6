/*
 * Turns a data range into a linear scale with ends and ticks. linearScale widens the range and
 * hands it to linearAutoScale, which chooses the steps, rounds the ends as the settings ask and
 * has walkScale produce the ticks. The logarithmic scale calls linearAutoScale directly for short
 * ranges that it has already extended, so extensions belong in linearScale.
 */
#include <algorithm>
#include <cmath>

#include "engine/axis/scalers.h"
#include "engine/kel/numeric.h"

namespace zovella {
namespace {

/// Pulls the range to 0 when it is near, and adds the extensions without crossing 0.
Interval extend(Interval range, Extensions extensions) {
    auto& [low, high] = range;
    // With an affinity of 0.8, data from 70 to 100 starts at 0, because 80 is at least 70.
    if (low > 0 && extensions.zeroAffinity * high >= low)
        low = 0;
    else if (high < 0 && extensions.zeroAffinity * low <= high)
        high = 0;

    // This follows the pull to 0, so an end that was just moved there gets no extension either.
    if (low == 0) extensions.bottom = 0;
    if (high == 0) extensions.top = 0;
    if (!extensions.widen()) return range;

    const double width = high - low;
    const double newHigh = high + extensions.top * width / extensions.dataShare();
    const double newLow = low - extensions.bottom * width / extensions.dataShare();
    return {low >= 0 ? std::max(newLow, 0.0) : newLow, high <= 0 ? std::min(newHigh, 0.0) : newHigh};
}

/// The least step that covers `range` in `count` intervals; with `tickAtZero`, in whole intervals on either side of 0.
double leastStep(Interval range, int count, bool tickAtZero) {
    const double width = range.high - range.low;
    if (!tickAtZero) return width / count;
    const double intervals = std::max(count, 2);
    // Each side of 0 gets at least one interval, which also keeps the divisors below above 0. For
    // -10 to 30 in 4 intervals, 3 lie above 0 and the step is 10.
    const double above = std::clamp(kel::roundToWhole(intervals * range.high / width), 1.0, intervals - 1);
    return std::max(-range.low / (intervals - above), range.high / above);
}

}  // namespace

Scale linearScale(const AutoScaler& settings, Interval data, TickCounts counts) {
    // A single value is spread first, since a width of 0 would give a step of 0.
    return linearAutoScale(settings, extend(spreadSingleValue(data), settings.extensionsOr(settings.defaults)), counts);
}

Scale linearAutoScale(const AutoScaler& settings, Interval range, TickCounts counts) {
    const bool roundMin = settings.roundMin != Rounding::kOff, roundMax = settings.roundMax != Rounding::kOff;
    const bool tickAtZero = range.low < 0 && range.high > 0 && (roundMin || roundMax);

    TickSteps steps;
    double start;
    if (counts.major > 1) {
        steps = findNiceNumber(leastStep(range, counts.major, tickAtZero), counts.minor);
        steps = enforceMinimum(steps, settings.minTickInc, niceCeiling);
        start = steps.major * std::floor(range.low / steps.major);
    } else {
        // The one major interval spans the whole range, rounded to the minor step.
        double step = niceCeiling(leastStep(range, counts.minor, tickAtZero));
        if (step < settings.minTickInc) step = niceCeiling(settings.minTickInc);
        // With a step of 10, a range of -7 to 23 gives a start of -10 and one major interval of
        // 40.
        start = step * std::floor(range.low / step);
        steps.major = step * std::ceil(range.high / step) - start;
        steps.minor = counts.minor > 1 ? step : steps.major;
    }

    if (roundMin) range.low = start;
    // The small allowance keeps a rounding error in the quotient from adding a whole interval.
    if (roundMax) range.high = start + steps.major * std::ceil((range.high - start) / steps.major - 1e-10);
    return walkScale(LinearTickGenerator(), range, start, steps);
}

}  // namespace zovella
