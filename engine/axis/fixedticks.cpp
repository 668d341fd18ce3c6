/*
 * Generates ticks between limits that the caller has fixed, on linear, logarithmic and date
 * scales. Each function finds the starting point and leaves the walk to a tick generator; the
 * logarithmic one works on powers of ten and turns the ticks back into values.
 */
#include "engine/axis/fixedticks.h"

#include <algorithm>
#include <cmath>

namespace zovella {

std::optional<Ticks> fixedLinearTicks(double from, double to, TickSteps steps, bool onMultiples) {
    // With a major step of 5, a first limit of 7 starts at 7 - 2 = 5.
    const double start = onMultiples ? from - std::fmod(from, steps.major) : from;
    return LinearTickGenerator().generateTicks(from, to, start, steps);
}

std::optional<Ticks> fixedLogTicks(double from, double to, TickSteps steps, bool onMultiples) {
    if (!(steps.major > 0)) return std::nullopt;
    const double first = std::log10(std::abs(from)), last = std::log10(std::abs(to));
    // Only the patterns turn round to follow limits that descend.
    const auto inDecades = [descending = first > last](double step) {
        return isDecadePattern(step) ? (descending ? -step : step) : step > 0 ? std::log10(step) : 0;
    };
    const TickSteps decades{inDecades(steps.major), inDecades(steps.minor)};
    const double start = isDecadePattern(steps.major) ? std::floor(first)
                         : onMultiples                ? first - std::fmod(first, decades.major)
                                                      : first;

    std::optional<Ticks> ticks = LogTickGenerator().generateTicks(first, last, start, decades);
    // The logarithms were taken of absolute values, so the sign of the first limit is put back
    // here.
    if (ticks) ticks->transform([from](double tick) { return std::copysign(std::pow(10, tick), from); });
    return ticks;
}

std::optional<Ticks> fixedDateTicks(double from, double to, TickSteps steps, bool onMultiples) {
    return TimeTickGenerator().generateTicks(from, to, onMultiples ? timeFloor(from, steps.major) : from, steps);
}

double timeFloor(double t, double step) {
    const double seconds = std::trunc(std::abs(step));
    if (seconds == 0 || !(std::abs(t) <= kMaxCalendarTime)) return t;
    t = std::trunc(t);
    if (std::fmod(seconds, kYearStep) == 0) return startOfYear(t);
    if (std::fmod(seconds, kMonthStep) == 0) return startOfMonth(t);
    // A step of 2 days is cut to one day, so its ticks start at midnight.
    return t - std::fmod(t, std::min(seconds, kDay));
}

}  // namespace zovella
