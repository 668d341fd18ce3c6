/*
 * Chooses the limits and ticks of a date axis from the range of its data. dateScale() first widens
 * the range, then picks a major and a minor step for its width, and finds a calendar point from
 * which to count. From there it walks to the first tick, rounds the ends where that is wanted, and
 * generates the ticks. Steps are walked with addTimeTick() because months and years differ in
 * length.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/axis/scalers.h"
#include "engine/kel/numeric.h"

namespace zovella {
namespace {

/// A major step and the minor steps that go with it, ascending; 0 fills up the list.
struct TimeTicks {
    double major;
    std::array<double, 3> minors;
};

// The rows must ascend by major step, and the minors within a row too, because stepsOfAtLeast()
// takes the first one that is large enough.
constexpr TimeTicks kTimeTicks[] = {
    {15, {1, 5}},
    {20, {1, 5, 10}},
    {30, {5, 10, 15}},
    {kMinute, {10, 15, 30}},
    {2 * kMinute, {20, 30, kMinute}},
    {5 * kMinute, {kMinute, 150}},
    {10 * kMinute, {kMinute, 2 * kMinute, 5 * kMinute}},
    {20 * kMinute, {2 * kMinute, 5 * kMinute, 10 * kMinute}},
    {30 * kMinute, {5 * kMinute, 10 * kMinute, 15 * kMinute}},
    {kHour, {5 * kMinute, 15 * kMinute, 30 * kMinute}},
    {2 * kHour, {15 * kMinute, 30 * kMinute, kHour}},
    {3 * kHour, {15 * kMinute, 30 * kMinute, kHour}},
    {6 * kHour, {kHour, 2 * kHour, 3 * kHour}},
    {12 * kHour, {2 * kHour, 3 * kHour, 6 * kHour}},
    {kDay, {3 * kHour, 6 * kHour, 12 * kHour}},
    {2 * kDay, {6 * kHour, 12 * kHour, kDay}},
    {3 * kDay, {6 * kHour, 12 * kHour, kDay}},
    {4 * kDay, {12 * kHour, kDay, 2 * kDay}},
    {5 * kDay, {6 * kHour, 12 * kHour, kDay}},
    {10 * kDay, {kDay, 2 * kDay, 5 * kDay}},
    {15 * kDay, {kDay, 3 * kDay, 5 * kDay}},
    {kMonthStep, {5 * kDay, 10 * kDay, 15 * kDay}},
    {2 * kMonthStep, {10 * kDay, 15 * kDay, kMonthStep}},
    {3 * kMonthStep, {10 * kDay, 15 * kDay, kMonthStep}},
    {6 * kMonthStep, {kMonthStep, 2 * kMonthStep, 3 * kMonthStep}},
    {kYearStep, {2 * kMonthStep, 3 * kMonthStep, 6 * kMonthStep}},
    {2 * kYearStep, {6 * kMonthStep, kYearStep}},
    {3 * kYearStep, {kYearStep}},
    {4 * kYearStep, {kYearStep, 2 * kYearStep}},
    {5 * kYearStep, {kYearStep}},
    {10 * kYearStep, {kYearStep, 2 * kYearStep, 5 * kYearStep}},
};

/// The steps for major intervals of at least `seconds`.
TickSteps stepsOfAtLeast(double seconds, int minorCount) {
    if (seconds < kTimeTicks[0].major) return findNiceNumber(seconds, minorCount);
    for (const TimeTicks& row : kTimeTicks) {
        if (row.major < seconds) continue;
        // For 2000 seconds and 5 minor steps the row is kHour, and the minor must exceed 400: 5
        // minutes is too short, so 15 minutes is taken. If none is long enough, minor equals
        // major.
        for (const double minor : row.minors)
            if (minor > seconds / minorCount) return {row.major, minor};
        return {row.major, row.major};
    }
    // Beyond the last row the steps are round numbers of years.
    const TickSteps years = findNiceNumber(seconds / kYearStep, minorCount);
    return {kYearStep * years.major, kYearStep * years.minor};
}

/// Fractions of a year, a month or a day read badly on a scale that spans several.
double preferWholeUnits(double step, double width) {
    if (step == 6 * kMonthStep && width >= 3 * kYearStep) return kYearStep;
    if ((step == 10 * kDay || step == 15 * kDay) && width >= 3 * kMonthStep) return kMonthStep;
    if (step == 12 * kHour && width >= 2 * kDay) return kDay;
    return step > 0 ? step : width;
}

TickSteps chooseSteps(double width, TickCounts counts, double minTickInc) {
    TickSteps steps = stepsOfAtLeast(width / counts.major, counts.minor);
    // Only the major step changes: 6 months on a scale of 4 years becomes a year, and the minor
    // step stays as chosen.
    steps.major = preferWholeUnits(steps.major, width);
    return enforceMinimum(steps, minTickInc, [](double seconds) { return stepsOfAtLeast(seconds, 1).major; });
}

Interval extend(Interval range, Extensions extensions) {
    auto& [low, high] = range;
    // A single time needs some width: 600 becomes 540 to 660. Below one minute the range starts at
    // 0 instead, so that it does not turn negative.
    if (low == high) range = low < kMinute ? Interval{0, 2 * kMinute} : Interval{low - kMinute, high + kMinute};
    if (extensions.widen()) {
        high += (high - low) * extensions.top / extensions.dataShare();
        low = std::max(low - extensions.bottom * (high - low) / extensions.dataShare(), 0.0);
    }
    return range;
}

/// A calendar point to count ticks from, and the unit by which they may be shifted together.
struct AlignPoint {
    double time, unit;
};

AlignPoint tickAlignPoint(double start, double step, double width) {
    // Written as a negation, the test also catches NaN. Such times are not taken apart by the
    // calendar; ticks count from the start itself.
    if (!(start <= kMaxCalendarTime)) return {start, step};
    const double second = kel::roundToWhole(start);
    const auto floorTo = [second](double unit) { return second - std::fmod(second, unit); };
    // A scale of several steps that spans the next larger unit counts from the start of that unit.
    const auto spans = [=](double unit) { return width >= 3 * step && width >= unit; };

    if (step >= kYearStep) return {startOfYear(second), kYearStep};
    if (step >= kMonthStep)
        return spans(kYearStep) ? AlignPoint{startOfYear(second), step} : AlignPoint{startOfMonth(second), kMonthStep};
    if (step >= kDay) return {floorTo(kDay), kDay};
    // A step of 3 hours over 2 days counts from midnight, and its unit equals the step, so the
    // ticks stay there. Over 10 hours it counts from the full hour and may shift by single hours.
    if (step >= kHour) return spans(kDay) ? AlignPoint{floorTo(kDay), step} : AlignPoint{floorTo(kHour), kHour};
    if (step >= kMinute) return spans(kHour) ? AlignPoint{floorTo(kHour), step} : AlignPoint{floorTo(kMinute), kMinute};
    return {floorTo(kMinute), step};
}

/// Steps from `t` for as long as `wanted(t, next)` holds and the steps have any effect.
template <class Condition>
double advanceWhile(double t, double step, Condition wanted) {
    // The bound keeps the search finite, and a step too small to change `t` ends it at once.
    for (int i = 0; i < kMaxSearchSteps; ++i) {
        const double next = addTimeTick(t, step);
        if (next == t || !wanted(t, next)) break;
        t = next;
    }
    return t;
}

double lastTickUpTo(double limit, double from, double step) {
    const double distance = std::floor((limit - from) / step);
    // Too many steps to walk are covered by one multiplication, which takes each step as a fixed
    // number of seconds.
    if (distance > kMaxSearchSteps) return from + distance * step;
    return advanceWhile(from, step, [limit](double, double next) { return next <= limit; });
}

bool rounds(Rounding rounding, double extension) {
    return rounding == Rounding::kOn || (rounding == Rounding::kDefault && extension != 0);
}

}  // namespace

Scale dateScale(const AutoScaler& settings, Interval data, TickCounts counts) {
    const Extensions extensions = settings.extensionsOr({});
    Interval range = extend(data, extensions);
    const double width = range.high - range.low;
    const TickSteps steps = chooseSteps(width, counts, settings.minTickInc);

    const AlignPoint origin = tickAlignPoint(range.low, steps.major, width);
    double start = lastTickUpTo(range.low, origin.time, steps.major);
    if (rounds(settings.roundMin, extensions.bottom)) range.low = start;

    // Shift the ticks so that the first one inside the range comes as early as it can.
    if (start != range.low && origin.unit < steps.major) {
        // With a step of 3 hours, a unit of one hour and a lower limit of 10:20, start moves from
        // 10:00 back to 8:00, so the first tick inside is at 11:00 instead of 13:00. Going on to
        // 7:00 would put a tick at 10:00, outside the range.
        start = advanceWhile(start, -origin.unit,
                             [&](double, double earlier) { return addTimeTick(earlier, steps.major) >= range.low; });
    }
    if (rounds(settings.roundMax, extensions.top)) {
        // The condition tests `t`, not the next tick, so the walk ends on the first tick at or
        // after the upper limit. Should the search give up earlier, the maximum keeps the limit
        // from shrinking.
        const double last = advanceWhile(start, steps.major, [&](double t, double) { return t < range.high; });
        range.high = std::max(range.high, last);
    }
    return walkScale(TimeTickGenerator(), range, start, steps);
}

}  // namespace zovella
