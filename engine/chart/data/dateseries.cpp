#include "engine/chart/data/dateseries.h"

#include <cmath>
#include <cstdint>

#include "engine/kel/convert.h"
#include "engine/kel/datetime.h"
#include "engine/kel/numeric.h"

namespace zovella {
namespace {

using kel::DateTime;

/// A step in which 30 days stand for a calendar month.
class CalendarStep {
public:
    explicit CalendarStep(double seconds) {
        const double rounded = kel::roundToWhole(seconds);
        const std::int64_t length = kel::toInt64(std::abs(rounded));
        backward_ = rounded < 0;
        months_ = kel::saturate(length / kel::kSecondsPerMonth);
        seconds_ = static_cast<int>(length % kel::kSecondsPerMonth);
    }

    void take(DateTime& date) const { move(date, months_, seconds_); }

    /// Repeats the step while the date is on a weekend, or goes day by day if no repetition would leave it.
    void leaveWeekend(DateTime& date) const {
        DateTime repeated = date;
        for (int left = usefulRepetitions(); left > 0 && isWeekend(repeated); --left) take(repeated);
        if (!isWeekend(repeated)) date = repeated;
        while (isWeekend(date)) move(date, 0, kel::kSecondsPerDay);
    }

private:
    static bool isWeekend(const DateTime& date) { return kel::isWeekend(date.getWeekDay()); }

    int usefulRepetitions() const {
        // Even steps of months can keep the weekday for ever: the calendar repeats after 400 years.
        if (months_ > 0) return 400;
        return seconds_ % kel::kSecondsPerWeek == 0 ? 0 : 2 * kel::kSecondsPerDay;
    }

    void move(DateTime& date, int months, int seconds) const {
        if (backward_)
            date.sub(0, months, 0, 0, 0, seconds);
        else
            date.add(0, months, 0, 0, 0, seconds);
    }

    bool backward_;
    int months_, seconds_;
};

}  // namespace

void fillWithDates(std::span<double> times, double startTime, double tickInc, bool weekDayOnly) {
    if (tickInc < kel::kSecondsPerMonth && !weekDayOnly) {
        double next = startTime;
        for (double& time : times) {
            time = next;
            next += tickInc;
        }
        return;
    }

    const CalendarStep step(tickInc);
    DateTime date(kel::toInt64(kel::roundToWhole(startTime)));
    for (double& time : times) {
        time = static_cast<double>(date.getTime());
        step.take(date);
        if (weekDayOnly) step.leaveWeekend(date);
    }
}

}  // namespace zovella
