#pragma once

#include <cstdint>

namespace kel {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;
inline constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;
/// As a step or a resolution, 30 days stand for a calendar month and 360 days for a calendar year.
inline constexpr int kSecondsPerMonth = 30 * kSecondsPerDay;
inline constexpr int kSecondsPerYear = 12 * kSecondsPerMonth;

enum WeekDay : int { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

constexpr bool isWeekend(int weekDay) { return weekDay == kSaturday || weekDay == kSunday; }

/// The calendar fields of a chart time: seconds since 0001-01-01 00:00:00 in the proleptic Gregorian calendar, without
/// time zones or leap seconds. Earlier times continue the calendar backwards through year 0.
///
/// No argument can overflow it. Steps stall at `kLimit`, so a loop that waits for a time needs a bound of its own.
class DateTime {
public:
    /// Times are limited to this many seconds either side of 0, almost a billion years. Both ends are Mondays.
    static constexpr std::int64_t kLimit = std::int64_t{50'000'000'000} * kSecondsPerWeek;

    explicit DateTime(std::int64_t t);
    /// Stores the fields as given. In `getTime()` a field beyond its range carries into the next.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {}

    int getYear() const { return year_; }
    /// 1 for January.
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }

    std::int64_t getTime() const;

    /// 0 for Sunday to 6 for Saturday.
    int getWeekDay() const { return getWeekDay(getTime()); }
    static int getWeekDay(std::int64_t t);

    /// The date as the number yyyymmdd.
    static int getYMD(std::int64_t t);

    /// Steps forward, by years and months first. Days beyond the month's end carry over: 31 January plus one month is
    /// 3 March.
    void add(int years, int months, int days, int hours, int minutes, int seconds);

    /// Steps backward, by years and months last. The day may be left beyond the month's end: 31 March minus one month
    /// is 31 February, whose time is that of 3 March.
    void sub(int years, int months, int days, int hours, int minutes, int seconds);

private:
    void moveMonths(std::int64_t months);
    void setTimeOfDay(std::int64_t t);

    int year_, month_, day_, hour_, minute_, second_;
};

}  // namespace kel
