/*
 * Pins down the random data classes: the generator's word sequence, series, date steps, tables
 * with row selection, and simulated prices. Seeded results must stay the same from run to run, so
 * many checks compare exact doubles. As one generator feeds successive calls on an object, the
 * order of calls in a test is part of what it expects.
 */
#include <gmock/gmock.h>
#include <zovella/chart.h>
#include <zovella/owned.h>
#include <zovella/randomdata.h>

#include <climits>
#include <cmath>

#include "engine/chart/data/isaac.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

using Chart::chartTime;
using kel::toVector;
using Values = std::vector<double>;

constexpr int kHour = 3600, kDay = 86400;

/// A time in January 2001, which began on a Monday.
double january(int day, int hour = 0, int minute = 0) { return chartTime(2001, 1, day, hour, minute); }

TEST(Isaac, GivesThePublishedSequence) {
    Isaac<256> generator(0);
    std::vector<std::uint32_t> words(512);
    // The generator hands out its words in the reverse of the listed order, so the array is filled
    // from its end. After 512 words the last three drawn stand at the front.
    for (auto word = words.rbegin(); word != words.rend(); ++word) *word = generator.next();
    words.resize(3);
    EXPECT_THAT(words, testing::ElementsAre(0xF650E4C8, 0xE448E96D, 0x98DB2FB4));
}

// The seeded numbers in this file come from a separate model of the generator, not from the engine.

TEST(RanSeries, DrawsInAFixedOrder) {
    const Owned<RanSeries> random(RanSeries::create(7));
    // Drawn first but compared last, so the array has to stay valid while later series are made.
    const DoubleArray even = random->getSeries(2, 10, 20);
    EXPECT_EQ(toVector(random->getSeries(3, 100, -5, 5)), (Values{100, 95.72742863342339, 100.13899646004172}));
    // A fixed step of 1 from 0 would give 1 and 2, and the upper limit holds both at 0.5.
    EXPECT_EQ(toVector(random->getSeries(3, 0, 1, 1, -1e308, 0.5)), (Values{0, 0.5, 0.5}));
    EXPECT_EQ(toVector(random->getSeries(1, 0, 1)), Values{0.1302562479698696});
    EXPECT_EQ(toVector(even), (Values{15.6395679655577, 10.358047837009199}));
    // Lengths that are negative, zero or too large give an empty series.
    for (const int len : {-1, 0, INT_MAX}) EXPECT_EQ(random->getSeries(len, 0, 1).len, 0);
}

// Without week days, a step of 30 days forward means one calendar month from the previous date:
// January 31 leads to "February 31", which is March 3, and then to April 3. With week days only, a
// step of 7 days is a whole week, and steps that land on a weekend move on in their own direction:
// one second before Monday January 8 becomes the last second of Friday. The start itself is kept
// even on a weekend.
TEST(RanSeries, StepsThroughDates) {
    // The 400.0 in the last case makes the product a double, since 400 * 360 * 86400 does not fit
    // an int.
    const struct {
        double step;
        bool weekDayOnly;
        Values expected;
    } cases[] = {
        {kDay, false, {january(1) + 0.25, january(2) + 0.25}},
        {30 * kDay, false, {january(31), chartTime(2001, 3, 3), chartTime(2001, 4, 3)}},
        {-30 * kDay, false, {chartTime(2001, 2, 1), january(2)}},
        {-30 * kDay, true, {chartTime(2001, 2, 1), january(1)}},
        {kDay, true, {january(5), january(8), january(9)}},
        {2 * kDay, true, {january(5), january(9)}},
        {-1, true, {january(8), january(6) - 1}},
        {0, true, {january(6), january(8), january(8)}},
        {7 * kDay, true, {january(6), january(15), january(22)}},
        {-14 * kDay, true, {january(21), january(5)}},
        {400.0 * 360 * kDay, true, {january(6), chartTime(2401, 1, 8)}},
    };
    const Owned<RanSeries> random(RanSeries::create(0));
    for (const auto& c : cases) {
        const int len = static_cast<int>(c.expected.size());
        // The first expected value doubles as the start date.
        EXPECT_EQ(toVector(random->getDateSeries(len, c.expected[0], c.step, c.weekDayOnly)), c.expected) << c.step;
    }
    // For extreme or undefined dates and steps only the length is fixed, not the values.
    for (const double start : {-1e308, 1e308, std::nan("")})
        for (const double step : {-1e308, -1.0, 1.0, 1e308, std::nan("")})
            EXPECT_EQ(random->getDateSeries(5, start, step, true).len, 5);
}

// The date column holds 1 to 4 and column 1 holds 10, 15, 20, 25, so selecting dates 2 to 3 keeps
// 15 and 20 in every column.
TEST(RanTable, SelectsRowsInEveryColumn) {
    const Owned<RanTable> table(RanTable::create(7, 3, 4));
    table->setDateCol(0, 1, 1);
    table->setCol(1, 10, 5, 5);
    // Four price columns starting at 0 do not fit a table of three, so the call changes nothing;
    // column 2 is still zero below.
    table->setHLOCCols(0, 100, -1, 1);
    // A column outside the table and, further down, a reversed range both select no rows.
    EXPECT_EQ(table->selectDate(3, 0, 9), 0);
    EXPECT_EQ(table->selectDate(0, 2, 3), 2);
    EXPECT_EQ(toVector(table->getCol(1)), (Values{15, 20}));
    EXPECT_EQ(toVector(table->getCol(2)), (Values{0, 0}));
    // After the selection a new column fills just the two rows that are left, and its bounds may
    // come in either order.
    table->setCol(2, 20, 10);
    EXPECT_EQ(toVector(table->getCol(2)), (Values{10.327138628421151, 18.087336078306507}));
    EXPECT_EQ(table->getCol(-1).data, nullptr);
    EXPECT_EQ(table->selectDate(0, 3, 2), 0);
    EXPECT_EQ(Owned<RanTable>(RanTable::create(0, INT_MAX, INT_MAX))->getCol(0).len, 0);
}

// The start of 1000 lies far above the limit, so the price is the limit, rounded to fewer decimals
// the larger it is: 200.5 gives 201, 20.26 gives 20.3. Rounding comes last, so a price may end up
// above its limit.
TEST(RanTable, RoundsPricesAfterLimitingThem) {
    const struct {
        double limit, price;
    } cases[] = {{200.5, 201}, {20.26, 20.3}, {2.346, 2.35}, {1.2345, 1.2345}};
    const Owned<RanTable> table(RanTable::create(1, 4, 1));
    for (const auto& c : cases) {
        table->setHLOCCols(0, 1000, -1, 1, 0, c.limit);
        EXPECT_EQ(table->getCol(3).data[0], c.price);
    }
    table->setHLOCCols(0, -100, 5, -5, 1e-308);
    EXPECT_EQ(table->getCol(3).data[0], 5);
}

// Daily stamps stand at 9:30 on week days, so January 10 at midnight is too early for that day's
// stamp. Shorter steps start at the 9:30 opening and run on from Friday 16:00 to Monday 9:30,
// longer ones use Mondays or the first of the month. An empty, reversed or boundless range gives
// no stamps.
TEST(FinanceSimulator, PlacesStampsByResolution) {
    const struct {
        double start, end;
        int resolution;
        Values expected;
    } cases[] = {
        {january(6, 18), january(10), kDay + 5, {january(8, 9, 30), january(9, 9, 30)}},
        {january(5, 15, 30), january(8, 9, 30), 1800, {january(5, 15, 30), january(5, 16), january(8, 9, 30)}},
        {january(1, 9), january(1, 11), kHour, {january(1, 9, 30), january(1, 10, 30)}},
        {january(3), january(22), 15 * kDay, {january(8), january(22)}},
        {january(15), chartTime(2001, 3, 1), 30 * kDay, {chartTime(2001, 2, 1), chartTime(2001, 3, 1)}},
        {january(1, 12), january(31), 30 * kDay, {january(1)}},
        {january(1), january(9), 0, {}},
        {january(9), january(1), kDay, {}},
        {-1e308, 1e308, 7 * kDay, {}},
    };
    for (const auto& c : cases) {
        const Owned<FinanceSimulator> market(FinanceSimulator::create(1, c.start, c.end, c.resolution));
        EXPECT_EQ(toVector(market->getTimeStamps()), c.expected) << c.resolution;
        // Prices and volumes run parallel to the stamps, so the lengths must agree.
        EXPECT_EQ(market->getVolData().len, std::ssize(c.expected));
    }
}

TEST(FinanceSimulator, RepeatsItsHistoryForASeed) {
    const Owned<FinanceSimulator> market(FinanceSimulator::create(2083, january(1), january(4), kDay));
    EXPECT_EQ(toVector(market->getHighData()), (Values{1013, 1039, 1057}));
    EXPECT_EQ(toVector(market->getLowData()), (Values{988, 996, 1036}));
    EXPECT_EQ(toVector(market->getOpenData()), (Values{1000, 1008, 1039}));
    EXPECT_EQ(toVector(market->getCloseData()), (Values{993, 1023, 1050}));
    EXPECT_EQ(market->getVolData().data[0], 1486641.3443783862);
}

TEST(FinanceSimulator, FoldsTextSeedsIn64Bits) {
    // The parameter is generic so that text, numbers and nullptr each reach their own overload of
    // create().
    const auto volume = [](auto seed) {
        // The simulator is a temporary that lives until the return statement is done, so the
        // volume is copied out while its array still exists.
        return Owned<FinanceSimulator>(FinanceSimulator::create(seed, january(1), january(2), kDay))
            ->getVolData()
            .data[0];
    };
    EXPECT_EQ(volume("abc"), volume(2083));
    EXPECT_EQ(volume("Société Imaginaire"), volume(-614860165));
    EXPECT_EQ(volume(nullptr), volume(0));
}

}  // namespace
}  // namespace zovella
