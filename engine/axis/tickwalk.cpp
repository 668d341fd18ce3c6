/*
 * Finds the tick positions of a scale by walking upward through its range. `generateTicks` turns a
 * descending range round, then `walkUp` moves the start back to the lower end and alternates
 * between one major tick and the minor ticks before the next. The generators supply the meaning of
 * a step through `tickAdd` and `tickReverse`; for times that is `addTimeTick`, which can follow
 * the calendar.
 */
#include "engine/axis/tickwalk.h"

#include <zovella/constants.h>

#include <cmath>
#include <cstdint>

#include "engine/kel/convert.h"
#include "engine/kel/numeric.h"

namespace zovella {
namespace {

// Major and minor steps share this limit, which ends a walk whose steps are tiny compared with the
// range.
constexpr int kMaxWalkSteps = 10000;
/// How far below a tick a logarithm may lie and still count as on it.
constexpr double kLogTolerance = 0.0001;

// Goes back by whole steps, so the result stays in line with `start`: from 10 to a bound of 3 in
// steps of 4 it gives 2.
double stepBack(double bound, double start, double step) { return start - step * std::ceil((start - bound) / step); }

// A pattern constant is not a distance to divide by, so the walk begins at the whole decade: 0 for
// a bound of 0.3.
double stepBackInDecades(double bound, double start, double step) {
    return isDecadePattern(step) ? std::floor(bound) : stepBack(bound, start, step);
}

/// A range with the tolerances that make up for the rounding errors of a walk.
class Window {
public:
    // For a range from 0 to 100, a tick may lie 0.00001 outside and still count, and one within
    // 0.00000001 of an end or of 0 becomes exactly that value.
    Window(double lower, double upper)
        : lower_(lower), upper_(upper), slack_((upper - lower) * 1e-7), tiny_(slack_ * 0.001) {}

    bool reaches(double v) const { return v <= upper_ + slack_; }
    double snapToEnds(double v) const {
        return std::abs(upper_ - v) < tiny_ ? upper_ : std::abs(v - lower_) < tiny_ ? lower_ : v;
    }
    void collect(std::vector<double>& ticks, double v) const {
        if (v >= lower_ - slack_ && reaches(v)) ticks.push_back(std::abs(v) < tiny_ ? 0 : v);
    }

private:
    double lower_, upper_, slack_, tiny_;
};

}  // namespace

const double kLog2 = std::log10(2.0);
const double kLog5 = std::log10(5.0);

bool isDecadePattern(double step) { return step == LogTick || step == LinearTick; }

std::optional<Ticks> TickGenerator::generateTicks(double from, double to, double start, TickSteps steps) const {
    if (steps.major == 0 || (from > to && steps.major > 0) || (from < to && steps.major < 0)) return std::nullopt;
    // For 10 down to 0 in steps of -2 from 10, the start moves back to 0 and the walk goes up in
    // steps of 2.
    if (from > to) return walkUp(to, from, tickReverse(to, start, -steps.major), {-steps.major, -steps.minor});
    return walkUp(from, to, start, steps);
}

// Ticks come from repeated addition and are used as exact map keys, so don't compute start + i * step.
Ticks TickGenerator::walkUp(double lower, double upper, double start, TickSteps steps) const {
    const Window window(lower, upper);
    const bool hasMinor = isDecadePattern(steps.minor) || (steps.minor > 0 && steps.minor < steps.major);
    Ticks ticks;
    // A start below the range is left there; the walk steps forward from it, and `collect` drops
    // the ticks before the lower end.
    double next = start > lower ? stepBackInDecades(lower, start, steps.major) : start;
    for (int taken = 0; window.reaches(next) && taken <= kMaxWalkSteps; ++taken) {
        const double major = window.snapToEnds(next);
        window.collect(ticks.major, major);
        next = tickAdd(major, steps.major);
        // The negated test also stops on NaN and on a step too small to change the value.
        if (!(next > major)) break;

        for (double previous = major; hasMinor && taken < kMaxWalkSteps; ++taken) {
            const double minor = tickAdd(previous, steps.minor);
            // A minor tick must be more than half its own step away from the next major one. With
            // steps 10 and 3, ticks 3 and 6 stay, but 9 is dropped.
            const bool hasRoom = minor < next && minor - previous < 2 * (next - minor);
            if (!hasRoom || !(minor > previous)) break;
            window.collect(ticks.minor, minor);
            previous = minor;
        }
    }
    return ticks;
}

double LinearTickGenerator::tickAdd(double value, double step) const { return value + step; }

double LinearTickGenerator::tickReverse(double bound, double start, double step) const {
    return stepBack(bound, start, step);
}

double LogTickGenerator::tickAdd(double value, double step) const {
    const double decade = std::floor(value);
    if (step == LogTick) {
        // From 0 the stops are log10(2), log10(5) and then 1. The tolerance keeps a value just
        // below a stop from yielding that stop again.
        for (const double stop : {kLog2, kLog5})
            if (value - decade < stop - kLogTolerance) return decade + stop;
        return std::ceil(value);
    }
    if (step == LinearTick) {
        // The digit is recovered by rounding: log10(3) gives 3, so the next tick is log10(4).
        // After 9 comes the next whole decade.
        const double digit = kel::roundToWhole(std::pow(10, value - decade)) + 1;
        return digit <= 9 ? decade + std::log10(digit) : std::ceil(value);
    }
    return value + step;
}

double LogTickGenerator::tickReverse(double bound, double start, double step) const {
    return stepBackInDecades(bound, start, step);
}

double TimeTickGenerator::tickAdd(double value, double step) const { return addTimeTick(value, step); }

double TimeTickGenerator::tickReverse(double bound, double start, double step) const {
    // When the search gives up, the walk covers the remaining distance in one jump.
    for (int i = 0; start > bound && i < kMaxSearchSteps; ++i) {
        // Calendar steps differ in length, so the way back is taken one step at a time rather than
        // by division.
        const double earlier = addTimeTick(start, -step);
        if (!(earlier < start)) break;
        start = earlier;
    }
    return start;
}

double addTimeTick(double t, double step) {
    const bool followsCalendar =
        std::abs(step) >= 29 * kDay && std::abs(step) <= kMaxCalendarTime && std::abs(t) <= kMaxCalendarTime;
    if (!followsCalendar) return t + step;

    // The fields are taken from the size of the step; its sign only chooses between `add` and
    // `sub` below. A step of 400 days splits into 1 year, 1 month and 10 days, and one of 90 days
    // into 3 months.
    const std::int64_t seconds = kel::toInt64(std::abs(kel::roundToWhole(step)));
    const auto count = [seconds](double unit) { return seconds / static_cast<std::int64_t>(unit); };
    const auto field = [&count](double unit, int limit) { return static_cast<int>(count(unit) % limit); };
    const int years = static_cast<int>(count(kYearStep));
    const int months = field(kMonthStep, 12), days = field(kDay, 30);
    const int hours = field(kHour, 24), minutes = field(kMinute, 60), rest = field(1, 60);

    kel::DateTime date = calendarOf(kel::roundToWhole(t));
    if (step > 0)
        date.add(years, months, days, hours, minutes, rest);
    else
        date.sub(years, months, days, hours, minutes, rest);
    return static_cast<double>(date.getTime());
}

kel::DateTime calendarOf(double t) { return kel::DateTime(kel::toInt64(t)); }

// Only the year and month go into the new date, so the day and the time of day fall away.
double startOfMonth(double t) {
    const kel::DateTime date = calendarOf(t);
    return static_cast<double>(kel::DateTime(date.getYear(), date.getMonth(), 1).getTime());
}

double startOfYear(double t) { return static_cast<double>(kel::DateTime(calendarOf(t).getYear(), 1, 1).getTime()); }

}  // namespace zovella
