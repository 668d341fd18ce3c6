/*
 * Turns a range of data and the caller's settings into the ends of a scale and its ticks.
 * `AutoScaler::autoScale` limits the input, mirrors negative logarithmic data into the positive
 * and hands an ascending range to the linear, date or logarithmic scaler; afterwards it restores
 * the direction and the sign. The free functions after it find nice steps, respect a least
 * increment, spread a single value and walk the ticks.
 */
#include "engine/axis/autoscaler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/axis/scalers.h"
#include "engine/kel/numeric.h"

namespace zovella {
namespace {

/// Data is limited to this, so that the width of any range is a finite number.
constexpr double kMaxMagnitude = 8e307;

// NaN counts as not set, like `NoValue`, so that it gives way to the fallback.
bool isSet(double setting) { return setting != NoValue && !std::isnan(setting); }
double orElse(double setting, double fallback) { return isSet(setting) ? setting : fallback; }

struct NiceNumber {
    int digit;
    double value;
};

// Rounds a positive `x` up to 1, 2, 5 or 10 times a power of ten. For 30 the exponent is 1 and the
// mantissa 3, which gives the digit 5 and the value 50.
NiceNumber niceNumber(double x) {
    const double logarithm = std::log10(x);
    const double exponent = std::floor(logarithm);
    const double mantissa = std::pow(10, logarithm - exponent);
    // The excess absorbs the error of the logarithm: the mantissa of 200 may come back as slightly
    // more than 2, and must not turn 200 into 500.
    const int digit = mantissa <= 1.0000001 ? 1 : mantissa <= 2.0000001 ? 2 : mantissa <= 5.0000001 ? 5 : 10;
    return {digit, digit * std::pow(10, exponent)};
}

bool dividesEvenly(double whole, double part) {
    const double quotient = whole / part;
    return std::abs(quotient - kel::roundToWhole(quotient)) <= 0.0001;
}

Scale ascendingScale(const AutoScaler& settings, Interval data, TickCounts counts) {
    const bool logarithmic = settings.scaleType == AutoScaleType::kLogarithmic;
    Scale scale = logarithmic                                  ? logScale(settings, data, counts)
                  : settings.scaleType == AutoScaleType::kDate ? dateScale(settings, data, counts)
                                                               : linearScale(settings, data, counts);
    // The difference is infinite or NaN as soon as one end is, so a single test covers both ends.
    if (std::isfinite(scale.upper - scale.lower) && (!logarithmic || (scale.lower > 0 && scale.upper > 0)))
        return scale;

    // Extending or rounding has left the range of doubles.
    if (logarithmic) data = {std::max(data.low, 1e-307), std::max(data.high, 1e-306)};
    // The last resort is the data itself, unrounded, with major ticks at its two ends.
    return {data.low, data.high, {{data.low, data.high}, {}}};
}

}  // namespace

void AutoScaler::setExtensions(Extensions wanted) {
    // What is not set keeps its earlier setting, and a negative extension counts as zero.
    const double top = isSet(wanted.top) ? std::max(wanted.top, 0.0) : given.top;
    const double bottom = isSet(wanted.bottom) ? std::max(wanted.bottom, 0.0) : given.bottom;
    // Top and bottom are stored together or not at all: 0.6 and 0.5 would leave the data a share
    // of -0.1, so both earlier settings stay. The zero affinity does not depend on this.
    if (orElse(top, 0) + orElse(bottom, 0) < 1) {
        given.top = top;
        given.bottom = bottom;
    }
    if (isSet(wanted.zeroAffinity)) given.zeroAffinity = std::clamp(wanted.zeroAffinity, 0.0, 1.0);
}

Extensions AutoScaler::extensionsOr(Extensions fallback) const {
    return {orElse(given.top, fallback.top), orElse(given.bottom, fallback.bottom),
            orElse(given.zeroAffinity, fallback.zeroAffinity)};
}

Scale AutoScaler::autoScale(double lower, double upper, TickCounts counts) const {
    // A date scale takes nothing below zero. For the others the widest range is 1.6e308, just
    // within the doubles.
    const double least = scaleType == AutoScaleType::kDate ? 0 : -kMaxMagnitude;
    lower = std::clamp(lower, least, kMaxMagnitude);
    upper = std::clamp(upper, least, kMaxMagnitude);

    bool negative = false;
    if (scaleType == AutoScaleType::kLogarithmic) {
        // Ends of different sign cannot share a logarithmic scale. The one nearer to zero is
        // replaced by a fraction of the other and takes its sign; on a tie that is the lower one.
        if ((lower < 0) != (upper < 0)) {
            if (std::abs(lower) <= std::abs(upper))
                lower = upper / kLogFallbackRatio;
            else
                upper = lower / kLogFallbackRatio;
        }
        negative = lower < 0 || upper < 0;
        lower = std::abs(lower);
        upper = std::abs(upper);
    }

    Scale scale = ascendingScale(*this, {std::min(lower, upper), std::max(lower, upper)},
                                 {std::max(counts.major, 1), std::max(counts.minor, 1)});
    // A single value gives an ascending scale, also when it is negative.
    if (upper < lower || (negative && upper == lower)) std::swap(scale.lower, scale.upper);
    // Data from -100 to -1 was scaled as 1 to 100. The swap has made 100 the lower end, and the
    // change of sign now gives -100 to -1 again.
    if (negative) {
        scale.lower = -scale.lower;
        scale.upper = -scale.upper;
        scale.ticks.transform([](double v) { return -v; });
    }
    return scale;
}

double niceCeiling(double x) { return niceNumber(x).value; }

TickSteps findNiceNumber(double x, int minorCount) {
    const auto [digit, major] = niceNumber(x);
    if (minorCount <= 1) return {major, major};
    // A fifth would be too many, and the nice number above a quarter does not divide five.
    if (digit == 5 && minorCount <= 4) return {major, major / 2};
    // A major step of 20 with at most four minor ones gives 5; with three, 6.67 is rounded up to
    // 10.
    return {major, niceCeiling(major / minorCount)};
}

// With `niceCeiling`, steps of 50 and 10 and a minimum of 25 become 50 and 25. For a minimum of
// 15, neither 15 nor 20 divides 50, so the minor step becomes 50 as well.
TickSteps enforceMinimum(TickSteps steps, double minTickInc, double (*ceiling)(double)) {
    if (steps.major < minTickInc) return {ceiling(minTickInc), ceiling(minTickInc)};
    if (steps.minor < minTickInc) {
        for (const double minor : {minTickInc, ceiling(minTickInc)})
            if (dividesEvenly(steps.major, minor)) return {steps.major, minor};
        return {steps.major, steps.major};
    }
    return steps;
}

// Gives a single value a range of its own width around it: 8 becomes 4 to 12, and -10 becomes -15
// to -5. Zero has no width to offer and gets 0 to 100.
Interval spreadSingleValue(Interval data) {
    if (data.low != data.high) return data;
    const double half = std::abs(data.low / 2);
    return data.low == 0 ? Interval{0, 100} : Interval{data.low - half, data.high + half};
}

Scale walkScale(const TickGenerator& generator, Interval range, double start, TickSteps steps) {
    Ticks ticks = generator.generateTicks(range.low, range.high, start, steps).value_or(Ticks{});
    // A generator that gives nothing, or just one major tick, is overruled here, so that the scale
    // has at least its ends as ticks.
    if (ticks.major.size() < 2 && ticks.minor.empty()) ticks.major = {range.low, range.high};
    return {range.low, range.high, std::move(ticks)};
}

}  // namespace zovella
