#pragma once

#include "engine/axis/autoscaler.h"
#include "engine/kel/geometry.h"

// The three procedures behind `AutoScaler::autoScale`, and what they share. All ranges here ascend.

namespace zovella {

/// How far below its far end a logarithmic scale starts when the data reaches 0.
inline constexpr double kLogFallbackRatio = 10000;

/// The extended, rounded linear scale of the data, with nice ticks.
Scale linearScale(const AutoScaler& settings, Interval data, TickCounts counts);
/// `data` must not be negative.
Scale logScale(const AutoScaler& settings, Interval data, TickCounts counts);
/// `data` must not be negative.
Scale dateScale(const AutoScaler& settings, Interval data, TickCounts counts);

/// The linear scale of a range that already has its extensions.
Scale linearAutoScale(const AutoScaler& settings, Interval range, TickCounts counts);

/// The least of 1, 2 and 5 times a power of ten that is not below `x`.
double niceCeiling(double x);

/// The nice ceiling of `x`, with a minor step that divides it into at most `minorCount` parts.
TickSteps findNiceNumber(double x, int minorCount);

/// Raises steps that are below `minTickInc`, keeping the minor step a divisor of the major one. `ceiling` gives the
/// next acceptable step.
TickSteps enforceMinimum(TickSteps steps, double minTickInc, double (*ceiling)(double));

/// Gives a range of one value some width.
Interval spreadSingleValue(Interval data);

/// The scale over `range` with the generator's ticks, or with ticks at its ends when those are too few.
Scale walkScale(const TickGenerator& generator, Interval range, double start, TickSteps steps);

}  // namespace zovella
