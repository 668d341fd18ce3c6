/*
 * Checks the indicator formulas directly on small series, without a chart. The helpers series and
 * pricesOf build the input, and check compares a list of named results with values worked out by
 * hand. A result is as long as its input and holds NoValue where there is not enough data yet, so
 * the expected lists spell out those leading gaps too.
 */
#include "api/finance/indicators.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace abc::finance {
namespace {

using Values = std::vector<double>;
constexpr double X = NoValue;

Series series(const Values& values) { return Series(values); }

Prices pricesOf(const Values& high, const Values& low, const Values& close = {}, const Values& volume = {}) {
    return {series(high), series(low), {}, series(close), series(volume)};
}

struct Case {
    const char* name;
    Series actual;
    Values expected;
};

// The sizes are asserted before the loop indexes both lists; a mismatch leaves the function and
// skips the remaining cases. Missing points are compared like other numbers, as X minus X is 0.
void check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.actual.size(), std::ssize(c.expected));
        for (int i = 0; i < c.actual.size(); ++i) EXPECT_NEAR(c.actual[i], c.expected[i], 1e-9) << "at " << i;
    }
}

TEST(Indicators, AveragesAndBands) {
    // Averages pass over the gap instead of counting it: the last weighted value is (3 * 9 + 2 * 3
    // + 1) / 6 = 34 / 6. The third is missing, as just two valid points have come by then.
    const Series rising = series({1, 2, 3, 4}), gapped = series({1, X, 3, 9});
    check({
        {"weighted", computeWeightedMovingAvg(rising, 3), {X, X, 14.0 / 6, 20.0 / 6}},
        {"weighted over a gap", computeWeightedMovingAvg(gapped, 3), {X, X, X, 34.0 / 6}},
        {"triangular", computeTriMovingAvg(series({4, 8, 0, 4}), 3), {X, X, 5, 3}},
        {"exponential", expMovingAvg(gapped, 3), {1, X, 2, 5.5}},
        {"envelope", envelope(rising, 2, 0.2).lower, {X, 1.2, 2, 2.8}},
        {"upper Bollinger", bollingerBand(series({1, 5, 7}), 2, 2).upper, {X, 7, 8}},
        {"lower Bollinger stops at 0", bollingerBand(series({1, 5, 7}), 2, 2).lower, {X, 0, 4}},
        {"MACD", macd(series({4, 8, 2}), 3, 1), {0, 2, -2}},
        {"percentage of the second average", percentageOscillator(series({0, 8, 2}), 3, 1), {0, 50, -50}},
        {"TRIX", trix(series({8, 16}), 3), {X, 12.5}},
        {"detrended", detrendedPrice(series({1, 3, 5, 10, 11}), 2), {X, X, X, 8, 7}},
    });
}

// Four days, worked by hand. Their typical prices are 10, 13, 9 and 9; their true ranges 4, 5, 5 and 4.
TEST(Indicators, FollowTheirTextbookFormulas) {
    // The last volume of 0 tests the divisions: ease of movement has no value there, while the
    // Chaikin money flow still divides by the 50 of the day before. Money flow on day three sets
    // 13 * 200 = 2600 against 9 * 50 = 450, hence 2600 / 3050.
    const Prices p = pricesOf({12, 15, 11, 11}, {8, 11, 8, 7}, {10, 13, 8, 9}, {100, 200, 50, 0});
    check({
        {"weighted close", weightedClose(p), {10, 13, 8.75, 9}},
        {"true range", computeTrueRange(p), {4, 5, 5, 4}},
        {"true low", computeTrueLow(p), {X, 10, 8, 7}},
        {"RSI", computeRSI(p.close, 2), {X, X, 37.5, 50}},
        {"stochastic RSI", stochasticRsi(p.close, 2), {X, X, X, 100}},
        {"stochastic", fastStochastic(p, 2), {X, 500.0 / 7, 0, 50}},
        {"Williams", williamsR(p, 2), {X, -200.0 / 7, -100, -50}},
        {"money flow", moneyFlowIndex(p, 2), {X, X, 100 * 2600.0 / 3050, 0}},
        {"CCI", commodityChannelIndex(p, 3), {X, X, -15.0 / 14 / 0.015, -0.75 / 0.015}},
        {"ultimate", ultimateOscillator(p, 1, 2, 3), {X, X, X, 100 * (4 * 0.5 + 2 * 2.0 / 9 + 5.0 / 14) / 7}},
        {"on-balance volume", onBalanceVolume(p), {X, 200, 150, 150}},
        {"price-volume trend", priceVolumeTrend(p), {X, 60, 60 - 250.0 / 13, 60 - 250.0 / 13}},
        {"close location", closeLocationValue(p), {0, 0, -1, 0}},
        {"accumulation", accumulationDistribution(p), {0, 0, -50, -50}},
        {"Chaikin oscillator", chaikinOscillator(p), {0, 0, -25 + 100.0 / 11, -37.5 + 2000.0 / 121}},
        {"Chaikin money flow", chaikinMoneyFlow(p, 2), {X, 0, -0.2, -1}},
        {"Chaikin volatility", chaikinVolatility(p, 3, 2), {X, X, -12.5, -6.25}},
        {"ease of movement", easeOfMovement(p), {X, 0.06, -0.21, X}},
        {"negative volume", volumeIndex(p, VolumeChange::kFalling), {100, 100, 800.0 / 13, 900.0 / 13}},
        {"positive volume", volumeIndex(p, VolumeChange::kRising), {100, 130, 130, 130}},
        // The first movements, 3 up and 0 down, count as 2 and 1. The averaged ranges are 4.5, 4.75 and 4.375.
        {"+DI", directionalMovement(p, 2).plus, {X, 200 / 4.5, 100 / 4.75, 50 / 4.375}},
        {"-DI", directionalMovement(p, 2).minus, {X, 100 / 4.5, 200 / 4.75, 150 / 4.375}},
        {"ADX", directionalMovement(p, 2).index, {X, 100.0 / 3, 100.0 / 3, 125.0 / 3}},
    });
}

TEST(Indicators, FlatPricesGiveTheMiddleOfTheScale) {
    const Values flat(26, 5);
    const Prices p = pricesOf(flat, flat, flat, flat);
    // With no movement these ratios are 0 / 0, and 50 is the agreed answer. Williams runs from
    // -100 to 0, so it is negated to fit the list.
    for (const Series& percent : {computeRSI(p.close, 3), stochasticRsi(p.close, 3), fastStochastic(p, 3),
                                  moneyFlowIndex(p, 3), ultimateOscillator(p, 2, 3, 4), williamsR(p, 3) * -1})
        EXPECT_DOUBLE_EQ(percent[25], 50);
    EXPECT_EQ(commodityChannelIndex(p, 3)[25], 0);
    EXPECT_EQ(massIndex(p)[23], X);
    // The sum covers 25 ratios, and for flat prices each counts as 1, so the first value comes at
    // index 24.
    EXPECT_EQ(massIndex(p)[24], 25);
}

TEST(Indicators, AroonCountsValidPointsBackToTheLatestExtreme) {
    const Values values{5, 9, X, 9, 1, 2, 3, 2};
    // With a period of 3 a value needs four valid points, so the gap delays the first one to index
    // 4. There the latest 9 is one point back, which gives (3 - 1) / 3, or 200 / 3 percent.
    const Prices p = pricesOf(values, values);
    check({{"up", computeAroonUp(p, 3), {X, X, X, X, 200.0 / 3, 100.0 / 3, 0, 200.0 / 3}},
           {"down", computeAroonDn(p, 3), {X, X, X, X, 100, 200.0 / 3, 100.0 / 3, 0}}});
}

TEST(Indicators, ParabolicSarAcceleratesAndReverses) {
    const Acceleration fast{0.25, 0.25, 0.5};
    // At index 2 the stop would be 10 + 0.25 * (14 - 10) = 11, but it may not pass the two lows
    // before it, so it stays at 10. At index 6 it would be 21, and the low of 14 breaks it: the
    // trend turns and the stop jumps to the highest high, 26. Index 3 has no low and is skipped.
    check({{"rising first",
            parabolicSar(pricesOf({12, 14, 18, 99, 22, 26, 20, 15, 30}, {10, 11, 16, X, 20, 24, 14, 13, 20}), fast),
            {X, 10, 10, X, 11, 16, 26, 26, 13}},
           {"falling first", parabolicSar(pricesOf({20, 18, 12, 10}, {16, 12, 8, 6}), fast), {X, 20, 20, 18}}});
}

// A divisor of 0 would make the whole series infinite or NaN, so such periods compute as 1.
TEST(Indicators, PeriodsThatWouldDivideByZeroCountAsOne) {
    const Values high{3, 5, 4};
    const Prices p = pricesOf(high, {1, 2, 3}, {2, 4, 3});
    check({
        {"weighted 0", computeWeightedMovingAvg(p.high, 0), high},
        {"weighted -1", computeWeightedMovingAvg(p.high, -1), high},
        {"exponential -1", expMovingAvg(p.high, -1), high},
        {"Aroon 0", computeAroonUp(p, 0), {X, 100, 0}},
        {"CCI 0", commodityChannelIndex(p, 0), {0, 0, 0}},
        {"ADX 0", directionalMovement(p, 0).index, {X, 100.0 / 3, 0}},
        {"RSI 0", computeRSI(p.close, 0), {X, 100, 0}},
    });
}

// Otherwise the rest of the index would be infinite: the day after the close of 0 leaves it as it was.
TEST(Indicators, VolumeIndicesPassOverAPreviousCloseOfZero) {
    // The step from 0 to 4 has no ratio and keeps 100, then 5 / 4 gives 125. The fourth volume has
    // no close, so the index is carried on.
    const Values close{0, 4, 5};
    check({
        {"positive", volumeIndex(pricesOf({}, {}, close, {1, 2, 3, 4}), VolumeChange::kRising), {100, 100, 125, 125}},
        {"negative", volumeIndex(pricesOf({}, {}, close, {4, 3, 2, 1}), VolumeChange::kFalling), {100, 100, 125, 125}},
    });
}

TEST(Indicators, StaySoundWithOddPeriodsAndUnequalArrays) {
    const Values high{3, 5, 4};
    const Prices p = pricesOf(high, {1, 2, 3}, {2, 4, 3});
    // Arrays of unequal length give a missing value where a needed price has run out, and the
    // result keeps the length of the longest one.
    check({
        {"weighted, far too long", computeWeightedMovingAvg(p.high, INT_MAX), {X, X, X}},
        {"Aroon, negative", computeAroonUp(p, INT_MIN), {100, 100, 100}},
        {"true range, short lows", computeTrueRange(pricesOf(high, {1, 2}, {9})), {2, 3, X}},
        {"SAR, short highs", parabolicSar(pricesOf({3, 5}, {1, 2, 3}), {0.02, 0.02, 0.2}), {X, 1, X}},
    });
}

}  // namespace
}  // namespace abc::finance
