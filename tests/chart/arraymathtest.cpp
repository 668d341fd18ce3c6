/*
 * Checks ArrayMath, whose calculating methods change a series in place and can be chained, against
 * small results worked out by hand. Each test wraps its numbers, runs a chain and copies the
 * result into a vector to compare. NoValue marks a missing entry on the way in and out, and a NAN
 * that goes in counts as missing too. Moving statistics are compared with a recomputation of each
 * window, and smoothing with published and recorded curves.
 */
#include <gmock/gmock.h>
#include <zovella/arraymath.h>
#include <zovella/chart.h>
#include <zovella/owned.h>

#include <climits>
#include <cmath>
#include <random>

#include "engine/kel/views.h"

namespace {

using Chart::chartTime;
using kel::view;
using Values = std::vector<double>;
using Math = zovella::Owned<ArrayMath>;

// NoValue is an ordinary number that equals itself, so EXPECT_EQ and != work on it as they would
// not on a NAN.
constexpr double N = NoValue, M = MinorTickOnly;

Math math(const Values& values) { return Math(ArrayMath::create(view(values))); }
// Copies the result out, because in a chain such as math(...)->add(...) the owner is a temporary
// that is gone when the full expression ends.
Values of(const ArrayMath* calculator) { return kel::toVector(calculator->result()); }
auto near(const Values& expected) { return testing::Pointwise(testing::DoubleNear(1e-9), expected); }

TEST(ArrayMath, CalculatesElementByElement) {
    // A value missing on either side makes the result missing. The operand has three entries, so
    // the fourth value, 4, stays as it is.
    EXPECT_EQ(of(math({1, NAN, 3, 4})->add(view(Values{10, 10, NAN}))), (Values{11, N, N, 4}));
    // Step by step, 1 and -3 become 4 and -12, then 2 and -14, then 1 and -7, then 1 and 7. The
    // running sum passes over the gap and ends at 8.
    EXPECT_EQ(of(math({1, N, -3})->mul(4)->sub(2)->div(2)->abs()->acc()), (Values{1, N, 8}));
    EXPECT_EQ(of(math({1, 2})->add(N)), (Values{N, N}));
    // 0 / 0 gives the substitute 5, 1 / 0 is missing, and 2 / 4 is 0.5.
    EXPECT_EQ(of(math({0, 1, 2})->financeDiv(view(Values{0, 0, 4}), 5)), (Values{5, N, 0.5}));
    EXPECT_EQ(of(math({1, N})->replace(NAN, 0)), (Values{1, 0}));
    // Each new value weighs 0.25: 0.25 * 0 + 0.75 * 8 = 6, then 0.25 * 2 + 0.75 * 6 = 5. Gaps stay
    // gaps and do not reset the average.
    EXPECT_EQ(of(math({N, 8, N, 0, 2})->expAvg(0.25)), (Values{N, 8, N, 6, 5}));
}

TEST(ArrayMath, LooksBackOverTheValuesOnly) {
    // Two back counts values, not places: 9 is compared with 1, since the gap between them is
    // passed over.
    EXPECT_EQ(of(math({1, N, 4, 9, 16})->delta(2)), (Values{N, N, N, 8, 12}));
    // 0 / 0 counts as no change and gives 1, while 5 / 0 has no result.
    EXPECT_EQ(of(math({0, 0, 5, 10})->rate()), (Values{N, 1, N, 2}));
    // A shift moves places, so the gap moves along with the values. A negative shift does nothing,
    // and one longer than the series leaves nothing but the filler.
    EXPECT_EQ(of(math({N, 1, 2, 3})->shift(1, 0)), (Values{0, N, 1, 2}));
    EXPECT_EQ(of(math({1, 2})->shift(-1, 0)), (Values{1, 2}));
    EXPECT_EQ(of(math({1, 2})->shift(INT_MAX, 7)), (Values{7, 7}));
}

TEST(ArrayMath, SelectsBySign) {
    const Values decisions{-1, 0, 1, N};
    // A missing decision makes the entry missing whatever the test is, and an entry with no
    // decision, the fifth here, keeps its value. Where the test fails, the entry becomes 9.
    const struct {
        ArrayMath* (ArrayMath::*select)(DoubleArray, double);
        Values expected;
    } cases[] = {
        {&ArrayMath::selectGTZ, {9, 9, 3, N, 5}}, {&ArrayMath::selectGEZ, {9, 2, 3, N, 5}},
        {&ArrayMath::selectLTZ, {1, 9, 9, N, 5}}, {&ArrayMath::selectLEZ, {1, 2, 9, N, 5}},
        {&ArrayMath::selectEQZ, {9, 2, 9, N, 5}}, {&ArrayMath::selectNEZ, {1, 9, 3, N, 5}},
    };
    for (const auto& c : cases) EXPECT_EQ(of((*math({1, 2, 3, 4, 5}).*c.select)(view(decisions), 9)), c.expected);
    // Without arguments the series decides by its own signs and fills with 0.
    EXPECT_EQ(of(math({-1, 2})->selectGTZ()), (Values{0, 2}));
}

TEST(ArrayMath, SelectsTicks) {
    const double sunday = chartTime(2023, 1, 1), h = 3600, d = 86400;
    // Every second start of a day is a full tick. The start between them becomes a minor tick, and
    // a time within a day is dropped.
    EXPECT_EQ(of(math({sunday, sunday + h, sunday + d, N, sunday + 2 * d})->selectStartOfDay(2)),
              (Values{sunday, N, M, N, sunday + 2 * d}));
    // A first reading up to 300 seconds into the hour still counts as its start; at 301 it does
    // not.
    EXPECT_EQ(of(math({sunday + 300})->selectStartOfHour()), Values{sunday + 300});
    EXPECT_EQ(of(math({sunday + 301})->selectStartOfHour()), Values{N});
    EXPECT_EQ(of(math({sunday - 1, sunday, sunday + d})->selectStartOfWeek()), (Values{N, sunday, N}));
    EXPECT_EQ(of(math({sunday + 9 * d, sunday + 31 * d})->selectStartOfMonth()), (Values{N, sunday + 31 * d}));
    // 10 January is too late to start the month above, but here it counts as the start of the
    // year.
    EXPECT_EQ(of(math({sunday + 9 * d, sunday + 31 * d})->selectStartOfYear(INT_MAX)), (Values{sunday + 9 * d, N}));
    // Counting starts at index 2: every fourth place from there, 2 and 6, is a full tick, and the
    // places halfway, 0 and 4, are minor ones, also before the start.
    EXPECT_EQ(of(math({0, 1, 2, 3, 4, 5, 6})->selectRegularSpacing(4, 2, 2)), (Values{M, N, 2, N, M, N, 6}));
    EXPECT_EQ(of(math({1, 2})->selectRegularSpacing(0)), (Values{1, 2}));
}

TEST(ArrayMath, TrimsAndInserts) {
    EXPECT_EQ(of(math({1, 2, 3, 4})->trim(1, 2)), (Values{2, 3}));
    // A negative start is taken as 0, and a start past the end leaves an empty series.
    EXPECT_EQ(of(math({1, 2, 3, 4})->trim(-3, 1)), Values{1});
    EXPECT_EQ(of(math({1, 2, 3, 4})->trim(5)), Values{});
    // The arguments are value, count and place. Place 99 is past the end, so the 7 is appended,
    // and the last call, with a count of INT_MAX, adds nothing.
    EXPECT_EQ(of(math({1, 2})->insert(NAN, 2, 0)->insert(7, 1, 99)->insert(0, INT_MAX)), (Values{N, N, 1, 2, 7}));
    const Math own = math({1, 2});
    // The inserted array is the series' own storage, which the insertion itself moves or replaces.
    // The source must still be read as 1, 2.
    EXPECT_EQ(of(own->insert(own->result(), 1)), (Values{1, 1, 2, 2}));
}

TEST(ArrayMath, ReducesToNumbers) {
    const auto reductions = [](const Math& m) {
        return Values{m->min(),           m->max(),           m->sum(),
                      m->avg(),           m->stdDev(),        m->med(),
                      m->percentile(NAN), m->percentile(200), 1.0 * m->minIndex(),
                      1.0 * m->maxIndex()};
    };
    // The four values are 3, 3, 7 and 7, each 2 away from the mean 5. The indices count the gap at
    // the front and name the first of equal values. A percentile of NAN acts as 0, and one of 200
    // as 100.
    EXPECT_EQ(reductions(math({N, 7, 3, 7, 3})), (Values{3, 7, 20, 5, 2, 5, 3, 7, 2, 1}));
    // An empty series has the extremes N and -N, zeros for the other statistics and -1 for the
    // indices.
    EXPECT_EQ(reductions(math({})), (Values{N, -N, 0, 0, 0, 0, 0, 0, -1, -1}));
    // Percentiles interpolate between the sorted values: a quarter of the way from 1 to 2.
    EXPECT_EQ(math({2, 1})->percentile(25), 1.25);
    EXPECT_EQ(math({N})->med(), N);
}

TEST(ArrayMath, MovingStatisticsEqualThoseOfEachWindow) {
    std::mt19937 random;
    Values data(200);
    // Just twelve different values make many ties, and about one entry in eight is missing, which
    // tests how both enter and leave a window.
    for (double& v : data) v = random() % 8 == 0 ? N : static_cast<double>(random() % 12);

    // INT_MAX is longer than the data, so no window fills and every result is missing.
    for (const int interval : {2, 5, 32, INT_MAX}) {
        // The slow reference: the window holds the last values found, without gaps, and has a
        // result when it is full and the current entry is present.
        const auto perWindow = [&](auto statistic) {
            Values results, window;
            for (const double v : data) {
                if (v != N) window.push_back(v);
                if (std::ssize(window) > interval) window.erase(window.begin());
                results.push_back(v != N && std::ssize(window) == interval ? statistic(math(window)) : N);
            }
            return near(results);
        };
        EXPECT_THAT(of(math(data)->movAvg(interval)), perWindow([](Math m) { return m->avg(); }));
        EXPECT_THAT(of(math(data)->movMin(interval)), perWindow([](Math m) { return m->min(); }));
        EXPECT_THAT(of(math(data)->movMax(interval)), perWindow([](Math m) { return m->max(); }));
        EXPECT_THAT(of(math(data)->movStdDev(interval)), perWindow([](Math m) { return m->stdDev(); }));
        for (const double p : {0, 30, 50, 100})
            EXPECT_THAT(of(math(data)->movPercentile(interval, p)),
                        perWindow([=](Math m) { return m->percentile(p); }));
    }
    // A window of one value is the value itself, gaps included, so even exact equality holds.
    EXPECT_EQ(of(math(data)->movAvg(1)), data);
}

TEST(ArrayMath, CorrelatesOverAWindow) {
    // Without a second array the series is correlated with its positions. 1, 3, 2 against 0, 1, 2
    // has the covariance sum 1 and both square sums 2, which gives 0.5.
    EXPECT_THAT(of(math({1, 3, 2, 1})->movCorr(3)), near({N, N, 0.5, -1}));
    // The 9 has no partner, so the window of two pairs 1 and 2 with 5 and 4, which fall as the
    // values rise. The 3 lies beyond the second array.
    EXPECT_THAT(of(math({1, 9, 2, 3})->movCorr(2, view(Values{5, N, 4}))), near({N, N, -1, N}));
    EXPECT_EQ(of(math({1, N, 3})->movCorr(1, view(Values{1, 2}))), (Values{1, 1, N}));
}

TEST(ArrayMath, WindowsRecoverFromDivisionByZero) {
    const auto divided = [] {
        Math m = math({1, 1, 0, 2, 4, 6});
        // The series becomes 1, infinity, missing, 2, 4, 6: 0 / 0 counts as missing, and the
        // entries past the divisors stay.
        m->div(view(Values{1, 0, 0}));
        return m;
    };
    // Taking infinity out of a running sum by subtraction leaves NAN for good. The last two
    // windows hold 2, 4 and 4, 6 and must give 3 and 5.
    EXPECT_EQ(of(divided()->movAvg(2)), (Values{N, HUGE_VAL, N, HUGE_VAL, 3, 5}));
    EXPECT_EQ(of(divided()->movStdDev(2)->trim(4)), (Values{1, 1}));
    EXPECT_EQ(of(divided()->movCorr(2)->trim(4)), (Values{1, 1}));
    // The first full window holds both infinities and has no meaningful mean, so it is trimmed
    // away. What counts is that the later windows recover.
    EXPECT_EQ(of(math({HUGE_VAL, -HUGE_VAL, -HUGE_VAL, 1, 2, 3})->movAvg(3)->trim(3)),
              (Values{-HUGE_VAL, -HUGE_VAL, 2}));
    // This would take minutes if every infinity that leaves the window had the sum rebuilt.
    EXPECT_EQ(math(Values(1'000'000, 1))->div(0)->movAvg(500'000)->result().data[999'999], HUGE_VAL);
}

TEST(ArrayMath, LowessGivesClevelandsPublishedResults) {
    const Values x{1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 8, 10, 12, 14, 50};
    const Values y{18, 2, 15, 6, 10, 4, 16, 11, 7, 3, 14, 17, 20, 12, 9, 13, 1, 8, 5, 19};
    const auto published = [](Values distinct) {
        // x holds 6 ten times from index 5 on, and equal x share one smoothed value. Eleven
        // distinct results plus nine copies make the 20 points.
        distinct.insert(distinct.begin() + 5, 9, distinct[5]);
        return testing::Pointwise(testing::DoubleNear(0.001), distinct);
    };
    EXPECT_THAT(of(math(y)->lowess(view(x), 0.25, 0)),
                published({13.659, 11.145, 8.701, 9.722, 10.000, 11.300, 13.000, 6.440, 5.596, 5.456, 18.998}));
    EXPECT_THAT(of(math(y)->lowess(view(x), 0.25, 2)),
                published({14.811, 12.115, 8.984, 9.676, 10.000, 11.346, 13.000, 6.734, 5.744, 5.415, 18.998}));
}

TEST(ArrayMath, LowessKeepsAStraightLineForAnySmoothnessAndIterations) {
    const auto evenly = [](int count, double first, double step) {
        Values values(count);
        for (int i = 0; i < count; ++i) values[i] = first + step * i;
        return values;
    };
    // A straight line fits itself, so smoothing has to give it back. Level lines leave no
    // residuals to scale by, and x in chart time puts small steps on top of large numbers.
    const struct {
        const char* name;
        Values x, y;
    } lines[] = {
        {"eight points", evenly(8, 0, 1), evenly(8, 1, 1)},
        {"twenty points", evenly(20, 0, 1), evenly(20, 1, 1)},
        {"falling by tenths", evenly(50, 0, 1), evenly(50, 0.3, -0.1)},
        {"far from 0", evenly(30, -15, 1), evenly(30, 1e6, 0.001)},
        {"daily chart times", evenly(40, chartTime(2024, 1, 1), 86400), evenly(40, -5, 0.37)},
        {"uneven x", {0, 0.5, 2, 2.25, 7, 8, 13, 21, 34}, {-3, -2, 1, 1.5, 11, 13, 23, 39, 65}},
        {"level", evenly(10, 0, 1), evenly(10, 4, 0)},
        {"level, seconds of chart time", evenly(30, chartTime(2024, 1, 1), 1), evenly(30, 5, 0)},
        {"steep, seconds of chart time", evenly(30, chartTime(2024, 1, 1), 1), evenly(30, 0, 100)},
    };
    for (const auto& line : lines) {
        // Far from 0, rounding is larger.
        const auto unchanged = testing::Pointwise(testing::DoubleNear(1e-9 + 1e-12 * std::abs(line.y[0])), line.y);
        // A smoothness of 0.1 covers less than one of eight points, so the fit must widen its
        // neighbourhood to find a line at all.
        for (const double smoothness : {0.1, 0.25, 0.5, 1.0}) {
            for (const int iterations : {0, 1, 2, 5, 50}) {
                EXPECT_THAT(of(math(line.y)->lowess(view(line.x), smoothness, iterations)), unchanged)
                    << line.name << ", smoothness " << smoothness << ", " << iterations << " iterations";
            }
        }
    }
}

TEST(ArrayMath, LowessDiscountsRealOutliers) {
    // Recorded results, held to show that the floor under the scale of the residuals leaves data alone where no fit
    // is exact.
    const Values spikes{12.1, 13.4, 11.8, 14.2, 35.0, 13.9, 15.1, 14.7, -3.0,
                        16.2, 15.8, 17.1, 16.5, 18.0, 17.2, 40.3, 18.9, 19.4};
    const Values wave{0.2, 1.9, 3.1, 3.8, 4.1, 3.7, 2.8, 25.0, 0.4, -0.9, -2.2, -2.9, -3.1, -2.6, -1.8, -0.3, 0.9, 2.1};
    const struct {
        Values x, y;
        double smoothness;
        int iterations;
        Values expected;
    } cases[] = {
        {{},
         spikes,
         0.3,
         1,
         {12.38579291, 12.59261957, 12.90381192, 18.23118032, 18.90207804, 19.02902063, 14.68273625, 10.46444914,
          10.22514309, 11.29032375, 16.26514664, 16.5560146, 17.10124701, 17.3870431, 22.35624617, 22.4997616,
          21.28536476, 19.0228693}},
        {{},
         spikes,
         0.5,
         3,
         {12.31212658, 12.71600868, 13.12063067, 13.5156513, 13.89298879, 14.30800033, 14.64277236, 15.04857882,
          15.45339582, 15.83835421, 16.25002347, 16.644457, 16.98152889, 17.35066371, 17.86457406, 18.34205116,
          18.82038468, 19.30956633}},
        {{},
         spikes,
         0.8,
         2,
         {12.3097412, 12.70293968, 13.0966134, 13.48969967, 13.88344657, 14.27760744, 14.66959023, 15.06074007,
          15.45626458, 15.83733055, 16.22494502, 16.62213689, 17.04958253, 17.48180345, 17.91419237, 18.34633963,
          18.780279, 19.21781217}},
        {{},
         spikes,
         1.0,
         5,
         {12.32852955, 12.7195836, 13.11080485, 13.50185421, 13.8931652, 14.28460811, 14.6757008, 15.06615157,
          15.4542846, 15.84282566, 16.24965529, 16.66463772, 17.08181674, 17.49951453, 17.91761538, 18.33606179,
          18.75561389, 19.17704592}},
        {{1, 2, 2, 3, 5, 8, 8, 9, 12, 13},
         {5, 7, 30, 6, 8, 9, -10, 11, 10, 12},
         0.6,
         2,
         {5.439241319, 6.047737149, 6.047737149, 6.672982261, 8, 9.127474486, 9.127474486, 9.572543647, 10.95806265,
          11.42090622}},
        {{},
         wave,
         0.4,
         2,
         {0.6626811251, 1.671472016, 2.626788667, 3.507956749, 3.707307199, 3.473651256, 2.862776659, 1.525137398,
          0.3231001644, -0.987099703, -1.970596536, -2.556366979, -2.692268694, -2.315992599, -1.479022798,
          -0.3180601772, 0.8679106759, 2.073777471}},
        {{0, 0.5, 1.7, 2.0, 3.3, 4.1, 6.0, 6.2, 7.9, 9.5},
         {1.0, 1.3, 2.9, 2.2, 30.0, 4.5, 6.1, 5.8, -12.0, 9.9},
         0.7,
         3,
         {0.968222178, 1.390527896, 2.407404263, 2.663973483, 3.769880504, 4.38753824, 5.928469954, 6.178746163,
          8.058417627, 9.807996723}},
    };
    for (const auto& c : cases) {
        Math smoothed = math(c.y);
        // An empty x in a case selects the overload that takes no x. Passing an empty array
        // instead would make every result missing.
        if (c.x.empty())
            smoothed->lowess(c.smoothness, c.iterations);
        else
            smoothed->lowess(view(c.x), c.smoothness, c.iterations);
        // The curves were recorded with about ten digits, so those above 10 are rounded at the
        // eighth decimal, which the tolerance allows for.
        EXPECT_THAT(of(smoothed.get()), testing::Pointwise(testing::DoubleNear(1e-8), c.expected))
            << "smoothness " << c.smoothness << ", " << c.iterations << " iterations";
    }
}

TEST(ArrayMath, LowessSmoothsAlikeWhereverXLies) {
    // Readings a second apart, rising steeply, with a little noise and one outlier.
    Values x(30), y(30);
    for (int i = 0; i < 30; ++i) {
        x[i] = i;
        y[i] = 100 * i + 0.5 * std::sin(2.3 * i);
    }
    // One reading far off the line makes the robust passes do real work, so the comparison does
    // not rest on an exact fit.
    y[15] += 80;
    const Values nearZero = of(math(y)->lowess(view(x), 0.3, 2));
    for (const double start : {1e6, chartTime(2024, 1, 1)}) {
        Values shifted = x;
        // Moving all positions by the same amount keeps the gaps between them, so the curve must
        // stay the same within the tolerance.
        for (double& position : shifted) position += start;
        EXPECT_THAT(of(math(y)->lowess(view(shifted), 0.3, 2)), testing::Pointwise(testing::DoubleNear(1e-6), nearZero))
            << "from " << start;
    }
}

TEST(ArrayMath, LowessPassesOverMissingPoints) {
    EXPECT_THAT(of(math({1, 3, N, 7, 9, 11})->lowess(1.0, INT_MAX)), near({1, 3, N, 7, 9, 11}));
    // The middle point alone has both an x and a y, and it is its own smooth value even when the
    // smoothness is NAN.
    EXPECT_EQ(of(math({1, 2, 3})->lowess(view(Values{N, 5}), NAN)), (Values{N, 2, N}));
    EXPECT_EQ(of(math({1, 2})->lowess(DoubleArray{})), (Values{N, N}));
}

TEST(ArrayMath, AggregatesGroupsOverTheSource) {
    // An entry that is not missing starts a new group, a minor tick included. So the groups cover
    // source entries 0 to 2, entry 3, and entries 4 to 5. Entry 6 lies past the last group mark,
    // and its 99 is carried over as it is, even by a count.
    const Math groups = math({N, N, N, M, 1, N});
    const struct {
        int method;
        Values expected;
    } cases[] = {
        {kAggregateSum, {8, N, 8, 99}},
        {kAggregateAvg, {4, N, 4, 99}},
        {kAggregateStdDev, {2, N, 1, 99}},
        {kAggregateMin, {2, N, 3, 99}},
        {kAggregateMed, {4, N, 4, 99}},
        {kAggregateMax, {6, N, 5, 99}},
        {kAggregateFirst, {N, N, 3, 99}},
        {kAggregateLast, {2, N, 5, 99}},
        {kAggregateCount, {2, 0, 2, 99}},
        {kAggregatePercentile, {3, N, 3.5, 99}},
        {-1, {4, N, 4, 99}},
    };
    for (const auto& c : cases) {
        // Made anew for each case, because the results are written over the source, as the check
        // on the data pointer shows.
        Values source{NAN, 6, 2, N, 3, 5, 99};
        const DoubleArray results = groups->aggregate(view(source), c.method, 25);
        EXPECT_EQ(results.data, source.data());
        EXPECT_EQ(kel::toVector(results), c.expected) << c.method;
    }
}

}  // namespace
