/*
 * Tests DateTime, which converts between calendar fields and a count of seconds from the start of
 * year 1. The conversion is compared day by day with std::chrono. Tables then cover steps by
 * calendar units, and extreme arguments check that the count stays within kLimit on both sides of
 * zero.
 */
#include "engine/kel/datetime.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <climits>

namespace kel {
namespace {

using Fields = std::array<int, 6>;

Fields fieldsOf(const DateTime& d) {
    return {d.getYear(), d.getMonth(), d.getDay(), d.getHour(), d.getMinute(), d.getSecond()};
}

TEST(DateTime, AgreesWithTheStandardCalendar) {
    using namespace std::chrono;
    const sys_days epoch = year(1) / 1 / 1;
    // The calendar repeats after 400 years, so whole cycles at both ends cover every case.
    for (const int firstYear : {-10, 9600}) {
        // 411 years cover a whole cycle and some more: the first range runs from year -10 through
        // 400, across the epoch, and the second crosses from year 9999 to 10000.
        const sys_days end = year(firstYear + 411) / 1 / 1;
        for (sys_days day = year(firstYear) / 1 / 1; day < end; day += days(1)) {
            // Adding 86399 picks the last second of the day, so a split that rounds wrongly,
            // especially for negative counts, lands on another date.
            const std::int64_t t = (day - epoch).count() * std::int64_t{86400} + 86399;
            const year_month_day date(day);
            const DateTime split(t);
            ASSERT_EQ(fieldsOf(split),
                      (Fields{int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), 23, 59, 59}));
            ASSERT_EQ(split.getTime(), t);
            ASSERT_EQ(split.getWeekDay(), int(weekday(day).c_encoding()));
        }
    }
}

TEST(DateTime, StepsByCalendarUnits) {
    constexpr auto add = &DateTime::add, sub = &DateTime::sub;
    // add carries surplus days over: 31 January plus a month is 31 February, which becomes 3
    // March. sub leaves 31 February standing, so that another month back gives 31 January again.
    // It also takes seconds off before months: 1 March less a second is 28 February 23:59:59, and
    // a month less gives 28 January.
    const struct {
        DateTime from;
        decltype(add) step;
        Fields by, expected;
    } cases[] = {
        {{2000, 2, 28, 23}, add, {0, 0, 0, 0, 0, 86400}, {2000, 2, 29, 23, 0, 0}},
        {{2001, 1, 31}, add, {0, 1}, {2001, 3, 3}},
        {{2000, 2, 29}, add, {1}, {2001, 3, 1}},
        {{2000, 12, 31, 23, 59, 59}, add, {0, 12, 0, 0, 0, 1}, {2002, 1, 1}},
        {{2001, 3, 1}, sub, {0, 0, 1}, {2001, 2, 28}},
        {{2001, 1, 15}, sub, {0, 13}, {1999, 12, 15}},
        {{2001, 3, 31}, sub, {0, 1}, {2001, 2, 31}},
        {{2001, 2, 31}, sub, {0, 1}, {2001, 1, 31}},
        {{2001, 3, 1}, sub, {0, 1, 0, 0, 0, 1}, {2001, 1, 28, 23, 59, 59}},
    };
    for (const auto& c : cases) {
        DateTime date = c.from;
        (date.*c.step)(c.by[0], c.by[1], c.by[2], c.by[3], c.by[4], c.by[5]);
        EXPECT_EQ(fieldsOf(date), c.expected);
    }
}

TEST(DateTime, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(DateTime(INT64_MAX).getTime(), DateTime::kLimit);
    EXPECT_EQ(DateTime(INT64_MIN).getTime(), -DateTime::kLimit);
    EXPECT_EQ(DateTime::getYMD(INT64_MAX), INT_MAX);
    // INT_MIN has no positive counterpart in int, so sub cannot get by with negating its arguments
    // as ints.
    for (const int n : {INT_MIN, INT_MAX}) {
        DateTime date(n, n, n, n, n, n);
        date.sub(n, n, n, n, n, n);
        date.add(n, n, n, n, n, n);
        EXPECT_LE(std::abs(date.getTime()), DateTime::kLimit);
    }
}

}  // namespace
}  // namespace kel
