#include "engine/kel/datetime.h"

#include <algorithm>

#include "engine/kel/convert.h"

namespace kel {
namespace {

using std::int64_t;

constexpr int64_t floorDiv(int64_t a, int64_t b) { return a / b - (a % b < 0); }
constexpr int floorMod(int64_t a, int b) { return static_cast<int>(a % b + (a % b < 0 ? b : 0)); }

bool isLeapYear(int64_t year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int64_t daysElapsedBeforeYear(int64_t year) {
    const int64_t y = year - 1;
    return 365 * y + floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400);
}

int daysElapsedBeforeMonth(int64_t year, int month) {
    static constexpr int kInCommonYear[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return kInCommonYear[month - 1] + (month > 2 && isLeapYear(year));
}

struct YearMonth {
    int64_t year;
    int month;
};

YearMonth carryMonths(int64_t year, int64_t month) {
    return {year + floorDiv(month - 1, 12), floorMod(month - 1, 12) + 1};
}

int64_t toSeconds(int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
    return days * kSecondsPerDay + hours * kSecondsPerHour + minutes * kSecondsPerMinute + seconds;
}

}  // namespace

DateTime::DateTime(int64_t t) {
    t = std::clamp(t, -kLimit, kLimit);
    setTimeOfDay(t);

    constexpr int kDaysIn400Years = 146097;
    const int64_t days = floorDiv(t, kSecondsPerDay);
    // Dividing by the mean length of a year gives the right year or the one before.
    year_ = static_cast<int>(floorDiv(days * 400, kDaysIn400Years) + 1);
    if (days >= daysElapsedBeforeYear(year_ + 1)) ++year_;

    const auto dayOfYear = static_cast<int>(days - daysElapsedBeforeYear(year_));
    month_ = 1;
    while (month_ < 12 && dayOfYear >= daysElapsedBeforeMonth(year_, month_ + 1)) ++month_;
    day_ = dayOfYear - daysElapsedBeforeMonth(year_, month_) + 1;
}

int64_t DateTime::getTime() const {
    const auto [year, month] = carryMonths(year_, month_);
    const int64_t days = daysElapsedBeforeYear(year) + daysElapsedBeforeMonth(year, month) + day_ - 1;
    return toSeconds(days, hour_, minute_, second_);
}

int DateTime::getWeekDay(int64_t t) { return floorMod(floorDiv(t, kSecondsPerDay) + kMonday, 7); }

int DateTime::getYMD(int64_t t) {
    const DateTime date(t);
    return saturate(int64_t{date.year_} * 10000 + date.month_ * 100 + date.day_);
}

void DateTime::add(int years, int months, int days, int hours, int minutes, int seconds) {
    moveMonths(int64_t{years} * 12 + months);
    *this = DateTime(getTime() + toSeconds(days, hours, minutes, seconds));
}

void DateTime::sub(int years, int months, int days, int hours, int minutes, int seconds) {
    const int64_t step = toSeconds(days, hours, minutes, seconds);
    const int64_t intoMonth = toSeconds(int64_t{day_} - 1, hour_, minute_, second_) - step;
    if (intoMonth < 0) {
        *this = DateTime(getTime() - step);
    } else {
        // A day beyond the month's end survives, so that repeated steps from a 31st return to a 31st.
        day_ = saturate(intoMonth / kSecondsPerDay + 1);
        setTimeOfDay(intoMonth);
    }
    moveMonths(-(int64_t{years} * 12 + months));
}

void DateTime::moveMonths(int64_t months) {
    const auto [year, month] = carryMonths(year_, month_ + months);
    year_ = saturate(year);
    month_ = month;
}

void DateTime::setTimeOfDay(int64_t t) {
    const int seconds = floorMod(t, kSecondsPerDay);
    hour_ = seconds / kSecondsPerHour;
    minute_ = seconds % kSecondsPerHour / kSecondsPerMinute;
    second_ = seconds % kSecondsPerMinute;
}

}  // namespace kel
