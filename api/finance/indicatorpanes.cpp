// The finance chart's indicators that come in a pane of their own.

#include "api/finance/financechart.h"

namespace abc {

using namespace finance;

namespace {

// Gives the value axis fixed ends and returns the pane, so that it can wrap the call that builds
// the pane. The pane must not be null, which holds for panes from `addIndicator`.
XYChart* withScale(XYChart* pane, double lowest, double highest) {
    pane->yAxis()->setLinearScale(lowest, highest);
    return pane;
}

XYChart* withPercentScale(XYChart* pane) { return withScale(pane, 0, 100); }

}  // namespace

// Each curve becomes a line layer with its own legend entry, in the order of the list. More layers
// can be added to the result, as `addDivergencePane` does.
XYChart* FinanceChart::addPane(int height, std::initializer_list<Curve> curves) {
    XYChart* pane = addIndicator(height);
    for (const Curve& curve : curves) addCurve(pane, curve);
    return pane;
}

// Momentum and trend

XYChart* FinanceChart::addMomentum(int height, int period, int color) {
    return addPane(height, {{delta(prices_.close, period), color, withPeriods("Momentum", {period})}});
}

XYChart* FinanceChart::addROC(int height, int period, int color) {
    // For a close that goes from 50 to 55 over the period this shows 10, where `addMomentum` shows
    // 5. Percentages let series of different price levels be compared.
    return addPane(height, {{rateOfChange(prices_.close, period), color, withPeriods("ROC", {period})}});
}

XYChart* FinanceChart::addTRIX(int height, int period, int color) {
    return addPane(height, {{trix(prices_.close, period), color, withPeriods("TRIX", {period})}});
}

XYChart* FinanceChart::addDPO(int height, int period, int color) {
    return addPane(height, {{detrendedPrice(prices_.close, period), color, withPeriods("DPO", {period})}});
}

XYChart* FinanceChart::addPerformance(int height, int color) {
    const double base = baseValue(prices_.close, extraPoints_);
    // Without a base there is nothing to divide by. An empty pane is still added, so the stack
    // keeps its place for it and the caller never gets null.
    if (base == NoValue) return addIndicator(height);
    // Scales the base to 100 and then moves it to 0: with a base of 50, a close of 60 gives 60 * 2
    // - 100 = 20, and one of 45 gives -10.
    return addPane(height, {{prices_.close * (100 / base) - 100, color, "Performance"}});
}

XYChart* FinanceChart::addDivergencePane(int height, const Curve& line, const Curve& signal, int divColor) {
    XYChart* pane = addPane(height, {line, signal});
    // The bars show line less signal, so they rise above 0 where the line is above its signal: 1.5
    // against 1.2 gives 0.3.
    addBarIndicator2(pane, line.values - signal.values, divColor, "Divergence");
    return pane;
}

XYChart* FinanceChart::addMACD(int height, int period1, int period2, int period3, int color, int signalColor,
                               int divColor) {
    // `period1` is the longer one in the usual 26, 12 and 9: the line is the 12-period average
    // less the 26-period one. The signal below averages this line, not the closes.
    const Series line = macd(prices_.close, period1, period2);
    return addDivergencePane(height, {line, color, withPeriods("MACD", {period1, period2})},
                             {expMovingAvg(line, period3), signalColor, withPeriods("EXP", {period3})}, divColor);
}

XYChart* FinanceChart::addPPO(int height, int period1, int period2, int period3, int color, int signalColor,
                              int divColor) {
    const Series line = percentageOscillator(prices_.close, period1, period2);
    return addDivergencePane(height, {line, color, withPeriods("PPO", {period1, period2})},
                             {expMovingAvg(line, period3), signalColor, withPeriods("EMA", {period3})}, divColor);
}

XYChart* FinanceChart::addADX(int height, int period, int posColor, int negColor, int color) {
    // One computation gives all three series, so the index belongs to the same two lines it is
    // drawn with.
    const DirectionalMovement movement = directionalMovement(prices_, period);
    return addPane(height, {{movement.plus, posColor, withPeriods("+DI", {period})},
                            {movement.minus, negColor, withPeriods("-DI", {period})},
                            {movement.index, color, withPeriods("ADX", {period})}});
}

XYChart* FinanceChart::addAroon(int height, int period, int upColor, int downColor) {
    // The `finance::` is needed: inside the class, the plain name finds the member
    // `computeAroonUp(int)`, which hides the function that takes the prices.
    return withPercentScale(addPane(height, {{finance::computeAroonUp(prices_, period), upColor, "Aroon Up"},
                                             {finance::computeAroonDn(prices_, period), downColor, "Aroon Down"}}));
}

XYChart* FinanceChart::addAroonOsc(int height, int period, int color) {
    // Both series run from 0 to 100, so their difference runs from -100 to 100, the ends of the
    // scale below. An up value of 80 and a down value of 30 give 50.
    const Series lead = finance::computeAroonUp(prices_, period) - finance::computeAroonDn(prices_, period);
    return withScale(addPane(height, {{lead, color, withPeriods("Aroon Oscillator", {period})}}), -100, 100);
}

XYChart* FinanceChart::addStochasticPane(int height, const Curve& k, int period, int color) {
    // %D averages the finished %K. An average of values from 0 to 100 stays in that range, so both
    // curves fit the fixed scale.
    return withPercentScale(addPane(height, {k, {movAvg(k.values, period), color, withPeriods("%D", {period})}}));
}

XYChart* FinanceChart::addFastStochastic(int height, int period1, int period2, int color1, int color2) {
    const Curve k{fastStochastic(prices_, period1), color1, withPeriods("Fast Stochastic %K", {period1})};
    return addStochasticPane(height, k, period2, color2);
}

XYChart* FinanceChart::addSlowStochastic(int height, int period1, int period2, int color1, int color2) {
    // Here %K is smoothed over three points before it is drawn: raw values of 60, 90 and 30 give
    // 60. %D then averages the smoothed series, so it is smoothed twice.
    const Curve k{movAvg(fastStochastic(prices_, period1), 3), color1, withPeriods("Slow Stochastic %K", {period1})};
    return addStochasticPane(height, k, period2, color2);
}

// Volume

XYChart* FinanceChart::addPVO(int height, int period1, int period2, int period3, int color, int signalColor,
                              int divColor) {
    // The result is a ratio of volume averages, so the unit that `setData` divides the volumes by
    // cancels out.
    const Series line = percentageOscillator(prices_.volume, period1, period2);
    return addDivergencePane(height, {line, color, withPeriods("PVO", {period1, period2})},
                             {expMovingAvg(line, period3), signalColor, withPeriods("EMA", {period3})}, divColor);
}

XYChart* FinanceChart::addVolumeIndexPane(int height, const Curve& index, int period, int signalColor) {
    XYChart* pane = addPane(height, {index});
    // There must be strictly more points than the period: 200 points with a period of 200 get no
    // average, 201 do. The hidden extra points count too.
    if (index.values.size() > period)
        addCurve(pane, {movAvg(index.values, period), signalColor, index.name + withPeriods(" SMA", {period})});
    return pane;
}

XYChart* FinanceChart::addNVI(int height, int period, int color, int signalColor) {
    // The flag selects the days that move the index, here those of falling volume. `addPVI`
    // differs only in taking the days of rising volume.
    return addVolumeIndexPane(height, {volumeIndex(prices_, VolumeChange::kFalling), color, "NVI"}, period,
                              signalColor);
}

XYChart* FinanceChart::addPVI(int height, int period, int color, int signalColor) {
    return addVolumeIndexPane(height, {volumeIndex(prices_, VolumeChange::kRising), color, "PVI"}, period, signalColor);
}

XYChart* FinanceChart::addOBV(int height, int color) {
    // The balance adds up volumes that `setData` has already divided, so it is in that unit: with
    // a divisor of 1e6, a balance of 4,500,000 reads 4.5.
    return addPane(height, {{onBalanceVolume(prices_), color, "OBV"}});
}

XYChart* FinanceChart::addPVT(int height, int color) {
    return addPane(height, {{priceVolumeTrend(prices_), color, "PVT"}});
}

XYChart* FinanceChart::addCLV(int height, int color) {
    // With a low of 8 and a high of 12, a close of 11 gives ((11 - 8) - (12 - 11)) / 4 = 0.5, and
    // a close of 10, in the middle, gives 0.
    return addPane(height, {{closeLocationValue(prices_), color, "Close Location Value"}});
}

XYChart* FinanceChart::addAccDist(int height, int color) {
    return addPane(height, {{accumulationDistribution(prices_), color, "Accumulation/Distribution"}});
}

XYChart* FinanceChart::addChaikinOscillator(int height, int color) {
    return addPane(height, {{chaikinOscillator(prices_), color, "Chaikin Oscillator"}});
}

XYChart* FinanceChart::addChaikinMoneyFlow(int height, int period, int color) {
    // Uses `addBarIndicator`, because `addPane` draws its curves as lines.
    return addBarIndicator(height, chaikinMoneyFlow(prices_, period), color,
                           withPeriods("Chaikin Money Flow", {period}).c_str());
}

XYChart* FinanceChart::addEaseOfMovement(int height, int period, int color1, int color2) {
    const Series ease = easeOfMovement(prices_);
    return addPane(height, {{ease, color1, "EMV"}, {movAvg(ease, period), color2, withPeriods("EMV EMA", {period})}});
}

// Volatility

XYChart* FinanceChart::addChaikinVolatility(int height, int period1, int period2, int color) {
    return addPane(height, {{chaikinVolatility(prices_, period1, period2), color,
                             withPeriods("Chaikin Volatility", {period1, period2})}});
}

XYChart* FinanceChart::addStdDev(int height, int period, int color) {
    return addPane(height, {{movStdDev(prices_.close, period), color, withPeriods("Moving StdDev", {period})}});
}

XYChart* FinanceChart::addBollingerWidth(int height, int period, double width, int color) {
    // The bands lie `width` deviations above and below the same average, which drops out of their
    // difference. A deviation of 1.5 and a width of 2 give 1.5 * 4 = 6. The label uses
    // `shortNumber` for the width because std::to_string would write 2 as 2.000000.
    return addPane(height, {{movStdDev(prices_.close, period) * (width + width), color,
                             "Bollinger Width (" + std::to_string(period) + ", " + shortNumber(width) + ')'}});
}

XYChart* FinanceChart::addDonchianWidth(int height, int period, int color) {
    const Band channel = donchianChannel(prices_, period);
    return addPane(height, {{channel.upper - channel.lower, color, withPeriods("Donchian Width", {period})}});
}

XYChart* FinanceChart::addATR(int height, int period, int color1, int color2) {
    // The qualified name gives a series by value. The member of the same name returns an object
    // that the caller would have to delete.
    const Series range = finance::computeTrueRange(prices_);
    return addPane(height, {{range, color1, "True Range"},
                            {expMovingAvg(range, period), color2, withPeriods("Average True Range", {period})}});
}

XYChart* FinanceChart::addMassIndex(int height, int color, int upColor, int downColor) {
    XYChart* pane = addPane(height, {{massIndex(prices_), color, "Mass Index"}});
    Axis* axis = pane->yAxis();
    // These levels are only marked; unlike in `addThreshold`, nothing is filled between them and
    // the curve.
    axis->addMark(27, upColor);
    axis->addMark(26.5, downColor);
    return pane;
}

// Series of the prices

ArrayMath* FinanceChart::computeTrueRange() const { return newArrayMath(finance::computeTrueRange(prices_)); }
// With a low of 10 and a previous close of 9 the true low is 9; with a previous close of 11 it is
// 10.
ArrayMath* FinanceChart::computeTrueLow() const { return newArrayMath(finance::computeTrueLow(prices_)); }

ArrayMath* FinanceChart::computeAroonUp(int period) const {
    return newArrayMath(finance::computeAroonUp(prices_, period));
}

ArrayMath* FinanceChart::computeAroonDn(int period) const {
    return newArrayMath(finance::computeAroonDn(prices_, period));
}

ArrayMath* FinanceChart::computeRSI(int period) const {
    return newArrayMath(finance::computeRSI(prices_.close, period));
}

// Thresholds

void FinanceChart::addThreshold(XYChart* pane, LineLayer* layer, double topRange, int topColor, double bottomRange,
                                int bottomColor) {
    // Leaves before any mark is added, so without a line the pane stays as it was.
    if (!pane || !layer) return;
    Axis* axis = pane->yAxis();
    Mark* top = axis->addMark(topRange, topColor, formatNumber(topRange).c_str());
    Mark* bottom = axis->addMark(bottomRange, bottomColor, formatNumber(bottomRange).c_str());
    // The first colour fills where the curve is above the mark and the second where it is below.
    // With a mark at 70, a value of 75 is filled down to it, while 60 falls on the transparent
    // side.
    pane->addInterLineLayer(layer->getLine(), top->getLine(), topColor, kTransparent);
    // The colours trade places here, so only the part below the lower mark is filled.
    pane->addInterLineLayer(layer->getLine(), bottom->getLine(), kTransparent, bottomColor);
}

XYChart* FinanceChart::addThresholdPane(int height, const Curve& curve, const Thresholds& thresholds) {
    // The names are bound by position, so they must follow the order of the fields in
    // `Thresholds`.
    const auto [middle, range, upColor, downColor] = thresholds;
    XYChart* pane = addIndicator(height);
    // A middle of 50 and a range of 20 put the marks at 70 and 30. The curve is an argument, so
    // its layer exists before the marks are added and filled against.
    addThreshold(pane, addCurve(pane, curve), middle + range, upColor, middle - range, downColor);
    return pane;
}

XYChart* FinanceChart::addStrengthPane(int height, const Curve& curve, const Thresholds& thresholds) {
    // Both ends are left out: 0 would put the two marks on one line at 50, and 50 would put them
    // on the edges of the scale. Such a range gives the curve alone.
    const bool withinScale = thresholds.range > 0 && thresholds.range < 50;
    return withPercentScale(withinScale ? addThresholdPane(height, curve, thresholds) : addPane(height, {curve}));
}

XYChart* FinanceChart::addRSI(int height, int period, int color, double range, int upColor, int downColor) {
    const Curve curve{finance::computeRSI(prices_.close, period), color, withPeriods("RSI", {period})};
    return addStrengthPane(height, curve, {50, range, upColor, downColor});
}

XYChart* FinanceChart::addStochRSI(int height, int period, int color, double range, int upColor, int downColor) {
    const Curve curve{stochasticRsi(prices_.close, period), color, withPeriods("StochRSI", {period})};
    return addStrengthPane(height, curve, {50, range, upColor, downColor});
}

XYChart* FinanceChart::addMFI(int height, int period, int color, double range, int upColor, int downColor) {
    const Curve curve{moneyFlowIndex(prices_, period), color, withPeriods("Money Flow Index", {period})};
    return withPercentScale(addThresholdPane(height, curve, {50, range, upColor, downColor}));
}

XYChart* FinanceChart::addCCI(int height, int period, int color, double range, int upColor, int downColor) {
    const Curve curve{commodityChannelIndex(prices_, period), color, withPeriods("CCI", {period})};
    // This index has no fixed bounds, so no scale is forced on the pane. A range of 100 puts the
    // marks at 100 and -100.
    return addThresholdPane(height, curve, {0, range, upColor, downColor});
}

XYChart* FinanceChart::addWilliamR(int height, int period, int color, double range, int upColor, int downColor) {
    const Curve curve{williamsR(prices_, period), color, "William %R"};
    // The scale lies below zero, with 0 for a close at the highest high, so the middle is -50. A
    // range of 30 marks -20 and -80.
    return withScale(addThresholdPane(height, curve, {-50, range, upColor, downColor}), -100, 0);
}

XYChart* FinanceChart::addUltimateOscillator(int height, int period1, int period2, int period3, int color, double range,
                                             int upColor, int downColor) {
    // The shortest period should come first, as it weighs most. Ratios of 0.7, 0.6 and 0.5 give (4
    // * 0.7 + 2 * 0.6 + 0.5) / 7, about 0.643, or 64.3 on the scale of 0 to 100.
    const Curve curve{ultimateOscillator(prices_, period1, period2, period3), color,
                      withPeriods("Ultimate Oscillator", {period1, period2, period3})};
    return withPercentScale(addThresholdPane(height, curve, {50, range, upColor, downColor}));
}

}  // namespace abc
