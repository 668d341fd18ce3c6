/*
 * Checks the free chart functions for dates, filter codes and searching, chiefly at their limits,
 * such as months out of range, NaN and empty arrays.
 */
#include <gtest/gtest.h>
#include <zovella/chart.h>

#include <cmath>
#include <cstdlib>

namespace {

using namespace Chart;

TEST(ChartFunctions, ConvertsDates) {
    EXPECT_EQ(chartTime(1970, 1, 1), 62135596800);
    // Day 0 is the day before the first, here 29 February of a leap year, and the fraction must
    // not round up into March.
    EXPECT_EQ(getChartYMD(chartTime(2000, 3, 0, 23, 59, 59) + 0.9), 20000229);
    EXPECT_EQ(chartTime(2000, 14, 1), chartTime(2001, 2, 1));
    EXPECT_EQ(chartTime(2000, -12, 1), chartTime(1998, 12, 1));
    EXPECT_EQ(getChartYMD(NAN), 10101);
}

TEST(ChartFunctionsDeathTest, ReadsSystemTimesOnTheLocalClock) {
    // In a child process, so that other tests keep their time zone.
    const auto convert = [] {
        // POSIX offsets count westwards, so this clock runs two hours ahead of UTC and 86400 reads
        // as 02:00 on 2 January. A negative time is read as 0.
        setenv("TZ", "EAST-2", 1);
        std::_Exit(chartTime2(86400) != chartTime(1970, 1, 2, 2) || chartTime2(-5) != chartTime(1970, 1, 1, 2));
    };
    EXPECT_EXIT(convert(), testing::ExitedWithCode(0), "");
}

TEST(ChartFunctions, EncodesFilters) {
    EXPECT_EQ(encodeFilter(kZovel_StartOfDayFilterTag, 1, 0.5), 0x28000001);
    EXPECT_EQ(encodeFilter(kZovel_SelectItemFilterTag, -1, 7), static_cast<int>(0x9FFFFFFF));
    EXPECT_EQ(encodeFilter(kZovel_StartOfHourFilterTag, 0, NAN), 0x10000000);
}

TEST(ChartFunctions, SearchesWithInterpolation) {
    const double values[] = {10, 20, 30};
    const struct {
        double value, index;
    } cases[] = {{5, 0}, {10, 0}, {20, 1}, {22.5, 1.25}, {35, 2}};
    // Values between two entries give a fractional index, 1 + 2.5 / 10 = 1.25 for 22.5, and values
    // outside stop at the ends.
    for (const auto& c : cases) EXPECT_EQ(bSearch({3, values}, c.value), c.index);
    EXPECT_EQ(bSearch({}, 1), -1);
}

}  // namespace
