/*
 * Checks how a data range becomes a scale with ticks, and how ticks with a fixed step are laid
 * between given limits. Tables of worked cases give exact ends and ticks for linear, logarithmic
 * and date scales. Random and sweeping ranges then test rules that must hold for whatever scale is
 * chosen. The remaining tests cover calendar steps, rounding times down, and the limit on the
 * number of ticks when the step is tiny.
 */
#include "engine/axis/autoscaler.h"

#include <zovella/chart.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "engine/axis/fixedticks.h"
#include "tests/axis/axisfixture.h"

namespace zovella {
namespace {

using Chart::chartTime;

// One row of a table: a scaler with its settings, the data limits, the wanted tick counts and the
// expected scale. The ends are listed as lower, then upper, so a reversed scale has the larger one
// first.
struct ScaleCase {
    AutoScaler scaler;
    double lower, upper;
    // The second count is the number of parts a major step may be cut into: 4 gives 20, 30 and 40
    // between 10 and 50, and 1 gives no minor ticks.
    TickCounts counts;
    // A row that leaves out the minor ticks demands that there are none.
    Values ends, major, minor = {};
};

void check(std::initializer_list<ScaleCase> cases) {
    for (const ScaleCase& c : cases) {
        // The rows are contiguous in memory, so the difference of addresses is the index of the
        // row, from 0. This needs c to be a reference.
        SCOPED_TRACE(testing::Message() << "case " << &c - cases.begin());
        const Scale scale = c.scaler.autoScale(c.lower, c.upper, c.counts);
        EXPECT_TRUE(nearlyEqual({scale.lower, scale.upper}, c.ends));
        EXPECT_TRUE(nearlyEqual(scale.ticks.major, c.major));
        EXPECT_TRUE(nearlyEqual(scale.ticks.minor, c.minor));
    }
}

// No extension at either end and no pull towards zero, so the rounding alone moves the ends.
constexpr Extensions kTight{0, 0, 0};

TEST(AutoScaler, ChoosesLinearScales) {
    // Without rounding, the ends stay on the data and the ticks lie inside: 13 to 47 gets 20, 30,
    // 40. From 11 to 29 there is only one multiple of ten, so the two ends become the ticks.
    const AutoScaler unrounded{.given = kTight, .roundMin = Rounding::kOff, .roundMax = Rounding::kOff};
    // Limits in reverse order turn the scale round, but its ticks are still listed upwards. Equal
    // limits still get a scale with some length. Data from 10 to 20 is pulled down to zero by an
    // affinity of 0.8 but not by 0.4. The smallest increment limits minor ticks too: with 2.5, a
    // major step of 5 is cut only in two, although ten parts were asked for.
    check({
        {{}, 0, 97, {5, 1}, {0, 150}, {0, 50, 100, 150}},
        {{}, 97, 0, {5, 2}, {150, 0}, {0, 50, 100, 150}, {25, 75, 125}},
        {{}, -3, 97, {5, 1}, {-50, 150}, {-50, 0, 50, 100, 150}},
        {{}, 5, 5, {5, 1}, {0, 10}, {0, 2, 4, 6, 8, 10}},
        {{}, 0, 0, {3, 1}, {0, 150}, {0, 50, 100, 150}},
        {{}, -100, -1, {3, 1}, {-150, 0}, {-150, -100, -50, 0}},
        {{.given = {0, 0, 0.8}}, 10, 20, {2, 1}, {0, 20}, {0, 10, 20}},
        {{.given = {0, 0, 0.4}}, 10, 20, {2, 1}, {10, 20}, {10, 15, 20}},
        {{.given = kTight}, 0.3, 0.9, {5, 1}, {0.2, 1}, {0.2, 0.4, 0.6, 0.8, 1}},
        {{.given = kTight}, 13, 47, {1, 4}, {10, 50}, {10, 50}, {20, 30, 40}},
        {{.given = kTight, .minTickInc = 1}, 0, 2, {10, 5}, {0, 2}, {0, 1, 2}},
        {{.given = kTight, .minTickInc = 2.5}, 0, 10, {2, 10}, {0, 10}, {0, 5, 10}, {2.5, 7.5}},
        {unrounded, 13, 47, {4, 1}, {13, 47}, {20, 30, 40}},
        {unrounded, 11, 29, {2, 1}, {11, 29}, {11, 29}},
    });
}

TEST(AutoScaler, ChoosesLogarithmicScales) {
    // Negative data gives the mirror image, with ticks running from -0.1 to -1e4. Data on both
    // sides of zero has no logarithm at its lower end, so -5 to 1000 starts at 0.1. A range that
    // is too narrow for decades, such as 20 to 30, gets evenly spaced ticks.
    const AutoScaler log{.scaleType = AutoScaleType::kLogarithmic};
    const AutoScaler tight{.scaleType = AutoScaleType::kLogarithmic, .given = kTight};
    // The second extension belongs to the lower end: data from 1e-6 to 1e-4 starts at 1e-7, while
    // the upper end stays at 1e-4.
    const AutoScaler onlyTop{.scaleType = AutoScaleType::kLogarithmic, .given = {0, 0.1, 0}};
    // On a logarithmic scale, the smallest increment acts as a lowest start. Here 1.5 goes up to
    // 2, so a scale for data from 0.1 to 10 starts at 2.
    const AutoScaler fromTwo{.scaleType = AutoScaleType::kLogarithmic, .given = kTight, .minTickInc = 1.5};
    const AutoScaler fromOne{.scaleType = AutoScaleType::kLogarithmic, .given = kTight, .minTickInc = 1};
    const AutoScaler fromTwoHundred{.scaleType = AutoScaleType::kLogarithmic, .minTickInc = 200};
    const AutoScaler fromThousand{.scaleType = AutoScaleType::kLogarithmic, .minTickInc = 1000};
    // Counting down from 1e13 in steps of a million gives 1e7 and 10, and not 1, 1e6 and 1e12.
    const AutoScaler aboveAll{
        .scaleType = AutoScaleType::kLogarithmic, .given = kTight, .roundMin = Rounding::kOff, .minTickInc = 1e13};
    check({
        {log, 1, 1000, {5, 1}, {0.1, 1e4}, {0.1, 1, 10, 100, 1000, 1e4}},
        {log, -1000, -1, {5, 1}, {-1e4, -0.1}, {-0.1, -1, -10, -100, -1000, -1e4}},
        {tight, -5, 1000, {5, 1}, {0.1, 1000}, {0.1, 1, 10, 100, 1000}},
        {tight, 20, 30, {2, 1}, {20, 30}, {20, 25, 30}},
        {tight, 3, 40, {5, 1}, {2, 50}, {2, 5, 10, 20, 50}},
        {tight, 2, 20, {5, 5}, {2, 20}, {2, 5, 10, 20}, {3, 4, 6, 7, 8, 9}},
        {tight, 3.5, 25, {20, 1}, {3, 30}, {3, 4, 5, 6, 7, 8, 9, 10, 20, 30}},
        {tight, 1, 100, {2, 3}, {1, 100}, {1, 10, 100}, {2, 5, 20, 50}},
        {tight, 1, 1e12, {2, 4}, {1, 1e12}, {1, 1e6, 1e12}, {1e3, 1e9}},
        {onlyTop, 1e-6, 1e-4, {3, 1}, {1e-7, 1e-4}, {1e-7, 1e-6, 1e-5, 1e-4}},
        {fromTwo, 0.1, 10, {10, 1}, {2, 10}, {2, 5, 10}},
        // Ticks from the smallest step on would lie above all the data, and the scale would run from 10 down to 0.1.
        {fromTwo, 0.001, 0.1, {2, 1}, {0.001, 0.1}, {0.001, 0.01, 0.1}},
        // A start at the top of the data would leave a scale from 1 to 1.
        {fromOne, 0.01, 1, {2, 1}, {0.01, 1}, {0.01, 0.1, 1}},
        // The extended top end lies above the data, so a start below it can still lie above all the data.
        {fromTwoHundred, 1, 999, {5, 1}, {0.1, 1e4}, {0.1, 1, 10, 100, 1000, 1e4}},
        {fromThousand, 999, 999, {5, 1}, {200, 2000}, {200, 500, 1000, 2000}},
        // Data that reaches past the start keeps it.
        {fromTwoHundred, 1, 5000, {5, 1}, {1000, 1e5}, {1000, 1e4, 1e5}},
        // With the lower end left alone, that start only sets the phase of the steps.
        {aboveAll, 1, 1e12, {2, 1}, {1, 1e13}, {10, 1e7, 1e13}},
        {tight, -4, -4, {2, 1}, {-6, -2}, {-2, -4, -6}},
    });
}

TEST(AutoScaler, ChoosesDateScales) {
    const AutoScaler date{.scaleType = AutoScaleType::kDate};
    // One per cent at each end carries the limits past the data, and they then go out to whole
    // quarters. The plain scaler leaves the ends on the data instead.
    const AutoScaler extended{.scaleType = AutoScaleType::kDate, .given = {0.01, 0.01, 0}};
    // A smallest step of one day holds even when twenty ticks are wanted, and rules out minor
    // ticks between the days.
    const AutoScaler daily{.scaleType = AutoScaleType::kDate, .minTickInc = kDay};
    // Month 13 is used for 1 January of the following year.
    const auto first = [](int month) { return chartTime(2001, month, 1); };
    const auto may = [](int day, int hour = 0) { return chartTime(2001, 5, day, hour); };
    const double from = chartTime(2001, 1, 15), to = chartTime(2001, 12, 10);
    check({
        {date, from, to, {5, 1}, {from, to}, {first(2), first(5), first(8), first(11)}},
        {extended, from, to, {5, 1}, {first(1), first(13)}, {first(1), first(4), first(7), first(10), first(13)}},
        {date, 30, 30, {2, 1}, {0, 120}, {0, 60, 120}},
        {date,
         may(1, 5),
         may(2, 7),
         {5, 1},
         {may(1, 5), may(2, 7)},
         {may(1, 6), may(1, 12), may(1, 18), may(2), may(2, 6)}},
        // Half days would fit, but whole days are preferred.
        {date, may(1), may(3), {4, 1}, {may(1), may(3)}, {may(1), may(2), may(3)}, {may(1, 12), may(2, 12)}},
        {date, may(1), may(2), {1, 5}, {may(1), may(2)}, {may(1), may(2)}, {may(1, 6), may(1, 12), may(1, 18)}},
        {daily, may(1), may(3), {20, 4}, {may(1), may(3)}, {may(1), may(2), may(3)}},
    });
}

TEST(AutoScaler, IgnoresExtensionsThatLeaveNoRoom) {
    AutoScaler scaler;
    // The values -1 and 3 are brought to the nearest allowed ones, 0 and 1, and 0.2 is kept.
    scaler.setExtensions({-1, 0.2, 3});
    // Extensions of 0.6 and 0.5 add up to more than the whole axis, so both are dropped, and
    // NoValue leaves the affinity as it was.
    scaler.setExtensions({0.6, 0.5, NoValue});
    EXPECT_EQ((Values{scaler.given.top, scaler.given.bottom, scaler.given.zeroAffinity}), (Values{0, 0.2, 1}));
}

TEST(AutoScaler, LinearScalesContainTheDataAndStepNicely) {
    // The fixed seed makes each run test the same 2000 ranges.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 2000; ++i) {
        // Sizes run from 1e-20 to 1e20, evenly by exponent, so that small ranges are tested as
        // often as large ones.
        const double size = std::pow(10, 20 * unit(random));
        const double a = size * unit(random), b = size * unit(random);
        const Scale scale = AutoScaler().autoScale(std::min(a, b), std::max(a, b), {2 + i % 20, 1 + i % 7});
        const Values& major = scale.ticks.major;
        ASSERT_LE(scale.lower, std::min(a, b));
        ASSERT_GE(scale.upper, std::max(a, b));
        const double step = major[1] - major[0];
        // Scales the step to one leading digit, so 0.05 becomes 5. The small addition keeps a step
        // that rounding left just below a power of ten from being counted in the decade beneath,
        // where its digit would be close to 10.
        const double digit = step / std::pow(10, std::floor(std::log10(step) + 1e-6));
        ASSERT_LT(std::min({std::abs(digit - 1), std::abs(digit - 2), std::abs(digit - 5)}), 1e-6) << step;
        // When the data touches or spans zero, exactly one tick must be 0.0 itself, and not a tiny
        // remainder of repeated addition.
        ASSERT_TRUE(a * b > 0 || std::count(major.begin(), major.end(), 0.0) == 1) << a << " " << b;
    }
}

TEST(AutoScaler, MonthAndYearTicksFallOnTheFirst) {
    using namespace std::chrono;
    const AutoScaler date{.scaleType = AutoScaleType::kDate};
    // The widths grow by 13 per cent a time, from 200 days to 300 years, and so pass through steps
    // of months and of years.
    for (double width = 200 * kDay; width < 300 * kYearStep; width *= 1.13) {
        // The start is at 7 o'clock on the last day of a month and moves with the width, so ticks
        // cannot fall on the first of a month just because the data does.
        const double from = chartTime(1890, 1, 31, 7) + width / 3;
        for (const double tick : date.autoScale(from, from + width, {6, 1}).ticks.major) {
            // Chart times count seconds from 1 January of the year 1, which has to be added to
            // reach the clock's own epoch.
            const sys_seconds time = sys_days(year(1) / 1 / 1) + seconds(static_cast<long>(tick));
            // A tick must lie at midnight; the next check then needs only the day of the month.
            ASSERT_EQ(floor<days>(time), time);
            ASSERT_EQ(static_cast<unsigned>(year_month_day(floor<days>(time)).day()), 1u);
        }
    }
}

TEST(TickWalk, StepsByTheCalendarFrom29Days) {
    const double t = chartTime(2001, 1, 31);
    // One second short of 29 days is still added as plain seconds.
    EXPECT_EQ(addTimeTick(t, 29 * kDay - 1), t + 29 * kDay - 1);
    // A month after 31 January is 31 February, which in a year with 28 days in that month runs on
    // to 3 March.
    EXPECT_EQ(addTimeTick(t, kMonthStep), chartTime(2001, 3, 3));
    // Going back, the year is taken by the calendar and the remaining day after it: 31 January
    // 2000, then the 30th.
    EXPECT_EQ(addTimeTick(t, -kYearStep - kDay), chartTime(2000, 1, 30));
}

TEST(TickWalk, EndsHoweverSmallTheStep) {
    const LinearTickGenerator linear;
    // A step of 1e-9 would need a billion ticks from 0 to 1; the list stops near 10000.
    EXPECT_NEAR(linear.generateTicks(0, 1, 0, {1e-9, 0})->major.size(), 10000, 1);
    EXPECT_NEAR(linear.generateTicks(0, 1, 0, {1, 1e-9})->minor.size(), 10000, 1);
    // Adding 1e-20 to 1 gives 1 again in a double, so a walk that waited to pass the upper limit
    // would never end.
    EXPECT_EQ(linear.generateTicks(1, 2, 1, {1e-20, 0})->major.size(), 1u);
    EXPECT_TRUE(linear.generateTicks(1, 2, 1, {1, 1e-20})->minor.empty());
    // Doubles near 6.4e10 lie about 7.6e-6 apart, so a step of 1e-7 is lost as well.
    EXPECT_LE(fixedDateTicks(6.4e10, 6.3e10, {-1e-7, 0}, false)->major.size(), 1u);
    // On a reversed axis the list still starts at the smaller limit.
    EXPECT_EQ(fixedDateTicks(6.4e10, 6.3e10, {-1, 0}, false)->major.front(), 6.3e10);
}

TEST(FixedTicks, FollowTheLimitsAndSteps) {
    // Helper for the first day of a month in 2001, as in the table and in the last checks.
    const auto first = [](int month) { return chartTime(2001, month, 1); };
    const struct {
        // A step can be refused, as when a falling axis from 100 to 0 is given +50 instead of -50.
        // The checks turn a refusal into empty ticks, so an empty row accepts either.
        std::optional<Ticks> ticks;
        Values major, minor = {};
    } cases[] = {
        {fixedLinearTicks(5, 100, {20, 0}, false), {5, 25, 45, 65, 85}},
        {fixedLinearTicks(5, 100, {20, 0}, true), {20, 40, 60, 80, 100}},
        {fixedLinearTicks(100, 0, {-50, 0}, false), {0, 50, 100}},
        {fixedLinearTicks(100, 0, {50, 0}, false), {}},
        {fixedLinearTicks(0, 10, {10, 3}, false), {0, 10}, {3, 6}},  // 9 is too near to 10.
        {fixedLogTicks(1, 100, {10, LogTick}, false), {1, 10, 100}, {2, 5, 20, 50}},
        {fixedLogTicks(3, 300, {10, 0}, false), {3, 30, 300}},
        {fixedLogTicks(3, 300, {10, 0}, true), {10, 100}},
        {fixedLogTicks(-1, -100, {10, 0}, false), {-1, -10, -100}},
        {fixedLogTicks(-1000, -1, {10, 0}, false), {}},
        {fixedLogTicks(-20, -1, {LogTick, 0}, false), {-1, -2, -5, -10, -20}},
        {fixedLogTicks(7, 300, {LogTick, 0}, true), {10, 20, 50, 100, 200}},
        {fixedDateTicks(chartTime(2001, 1, 15), first(4), {kMonthStep, 0}, true), {first(2), first(3), first(4)}},
        {fixedDateTicks(first(3), first(1), {-kMonthStep, 0}, false), {first(1), first(2), first(3)}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(nearlyEqual(c.ticks.value_or(Ticks{}).major, c.major));
        EXPECT_TRUE(nearlyEqual(c.ticks.value_or(Ticks{}).minor, c.minor));
    }

    const double t = chartTime(2001, 5, 17, 13, 45);
    EXPECT_EQ(timeFloor(t, kHour), chartTime(2001, 5, 17, 13));
    // The step chooses the unit to round down to, and not the multiple: 45 days goes back to
    // midnight of the same day, and two months to the first of the same month.
    EXPECT_EQ(timeFloor(t, 45 * kDay), chartTime(2001, 5, 17));
    EXPECT_EQ(timeFloor(t, 2 * kMonthStep), first(5));
    EXPECT_EQ(timeFloor(t, kYearStep), first(1));
}

}  // namespace
}  // namespace zovella
