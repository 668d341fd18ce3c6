// What the finance chart draws on its main chart: prices, volumes, comparisons and overlays.

#include <algorithm>
#include <cstdint>

#include "api/finance/financechart.h"

namespace abc {

using namespace finance;

namespace {

// The axis keeps its scale, so layers and synchronised axes can go on using it unseen.
void hide(Axis& axis) { axis.setColors(kTransparent, kTransparent); }

/// The change of the close at each volume; 0 where it is not known.
Series changesAtVolumes(const Prices& prices) {
    const Series known = delta(prices.close);
    // Sized by the volumes, so that addVolBars2 has a condition for every bar. The first bar has
    // no earlier close and gets 0, which makes it a flat one.
    std::vector<double> changes(prices.volume.size());
    for (int i = 0; i < prices.volume.size(); ++i) changes[i] = known[i] == NoValue ? 0 : known[i];
    return Series(changes);
}

/// The factor that brings `data` level with `close` where both can first be compared; `NoValue` when they never can.
double levellingRatio(DoubleArray data, const Series& close, int start) {
    // Both values must be usable at the same point. A close of 50 where the data has 200 gives
    // 0.25.
    for (int i = start; i < close.size(); ++i)
        if (isUsableBase(close[i]) && isUsableBase(valueAt(data, i))) return close[i] / data.data[i];
    return NoValue;
}

}  // namespace

// Prices

std::string FinanceChart::hlocToolTip() const {
    // The end of a field, shared by all four prices: it closes the brace that each "{open" or
    // "{high" leaves open.
    const std::string format = '|' + numberFormat_ + '}';
    return std::string("title='") + getToolTipDateFormat() + " Op:{open" + format + ", Hi:{high" + format +
           ", Lo:{low" + format + ", Cl:{close" + format + '\'';
}

const char* FinanceChart::getHLOCToolTipFormat() {
    // The text is kept in a member so that the returned pointer stays valid after the call. The
    // next call replaces it, so a caller must not hold on to an older pointer.
    hlocToolTip_ = hlocToolTip();
    return hlocToolTip_.c_str();
}

void FinanceChart::addOHLCLabel(int upColor, int downColor, bool candleStickMode) {
    // The legend describes the last bar with a close, which need not be the last bar. Without any
    // close there is no entry.
    const int latest = lastValidIndex(prices_.close);
    if (!mainChart_ || latest < 0) return;
    const double open = prices_.open[latest], close = prices_.close[latest];

    std::string label;
    for (const auto& [name, value] :
         {std::pair{"Op:", open}, {"Hi:", prices_.high[latest]}, {"Lo:", prices_.low[latest]}, {"Cl:", close}}) {
        // A missing price is left out together with its name, and the separator is added only
        // after a first entry.
        if (value == NoValue) continue;
        if (!label.empty()) label += ", ";
        label += name + formatNumber(value);
    }

    const double change = delta(prices_.close)[latest];
    // A candle is judged by its close against its own open, and a missing open counts as a fall.
    // Otherwise the close is judged against the previous close, and a first bar without one counts
    // as a rise.
    const bool rose = candleStickMode ? open != NoValue && close >= open : change == NoValue || change >= 0;
    mainChart_->getLegend()->addKey(label.c_str(), rose ? upColor : downColor, 0);
}

HLOCLayer* FinanceChart::addHLOC(int upColor, int downColor) {
    if (!mainChart_) return nullptr;
    addOHLCLabel(upColor, downColor, false);
    HLOCLayer* layer = mainChart_->addHLOCLayer(prices_.high, prices_.low, prices_.open, prices_.close);
    layer->setColorMethod(kHLOCUpDown, upColor, downColor);
    layer->setHTMLImageMap("", "", hlocToolTip().c_str());
    // Leaves no space between neighbouring bars.
    layer->setDataGap(0);
    return layer;
}

CandleStickLayer* FinanceChart::addCandleStick(int upColor, int downColor) {
    if (!mainChart_) return nullptr;
    addOHLCLabel(upColor, downColor, true);
    CandleStickLayer* layer =
        mainChart_->addCandleStickLayer(prices_.high, prices_.low, prices_.open, prices_.close, upColor, downColor);
    layer->setHTMLImageMap("", "", hlocToolTip().c_str());

    constexpr int kMostSpacedCandles = 60, kNarrowCandle = 5;
    // The extra points lead in the averages but are not drawn, so they do not take up width.
    const int shown = prices_.high.size() - extraPoints_;
    if (shown > kMostSpacedCandles) layer->setDataGap(0);
    // An odd width keeps the wick in the middle.
    if (shown > 0 && plotWidth() / shown <= kNarrowCandle) layer->setDataWidth(plotWidth() / shown / 2 * 2 + 1);
    return layer;
}

LineLayer* FinanceChart::addCloseLine(int color) {
    return addCurve(mainChart_, {prices_.close, color, "Closing Price"});
}

LineLayer* FinanceChart::addMedianPrice(int color) {
    return addCurve(mainChart_, {medianPrice(prices_), color, "Median Price"});
}

LineLayer* FinanceChart::addTypicalPrice(int color) {
    return addCurve(mainChart_, {typicalPrice(prices_), color, "Typical Price"});
}

LineLayer* FinanceChart::addWeightedClose(int color) {
    return addCurve(mainChart_, {weightedClose(prices_), color, "Weighted Close"});
}

// Volumes

BarLayer* FinanceChart::addVolBars(int height, int upColor, int downColor, int flatColor) {
    return addVolBars2(mainChart_, height, upColor, downColor, flatColor);
}

XYChart* FinanceChart::addVolIndicator(int height, int upColor, int downColor, int flatColor) {
    // The same bars as addVolBars, but in a pane of their own, which is returned in place of the
    // layer.
    XYChart* pane = addIndicator(height);
    addVolBars2(pane, height, upColor, downColor, flatColor);
    return pane;
}

BarLayer* FinanceChart::addVolBars2(XYChart* pane, int height, int upColor, int downColor, int flatColor) {
    if (!pane) return nullptr;
    // The three data sets below share one place per bar. Each volume goes into just one of them,
    // so together they look like a single bar in one of three colours.
    BarLayer* layer = pane->addBarLayer(kOverlay);
    layer->setBorderColor(kTransparent);

    const bool underPrices = pane == mainChart_;
    // Under the prices the bars use the second axis, so that volumes do not stretch the price
    // scale.
    Axis* axis = underPrices ? pane->yAxis2() : pane->yAxis();
    if (underPrices) {
        configureYAxis(axis, height);
        const std::int64_t plotHeight = pane->getHeight() - margins_.top - margins_.bottom;
        // The margin at the top of the axis presses the bars into the lowest height pixels. With a
        // plot of 300, bars of 75 and an axis margin of 10 it is 235. The sum is made in 64 bits,
        // and bars taller than the plot end at a margin of 0 instead of a negative one.
        axis->setMargin(static_cast<int>(std::clamp<std::int64_t>(yAxisMargin_ + plotHeight - height, 0, INT32_MAX)));
        layer->setUseYAxis2();
    }
    const Series& volume = prices_.volume;
    // Small volumes get one decimal, since whole numbers could repeat on neighbouring ticks.
    axis->setLabelFormat((std::string(volume.max() < 10 ? "{value|1}" : "{value}") + volumeUnit_).c_str());

    const Series changes = changesAtVolumes(prices_);
    // selectGTZ, selectLTZ and selectEQZ split the volumes by the sign of the change, so rises,
    // falls and unchanged closes do not overlap.
    DataSet* up = layer->addDataSet(selectGTZ(volume, changes), upColor);
    DataSet* down = layer->addDataSet(selectLTZ(volume, changes), downColor);
    DataSet* flat = layer->addDataSet(selectEQZ(volume, changes), flatColor);

    // The legend has one entry, in the colour of the latest bar.
    const int latest = lastValidIndex(volume);
    if (latest < 0) {
        // With no volume at all the legend still names the bars, without a figure.
        flat->setDataName("Vol");
    } else {
        // Uses the same three cases as the data sets above; if one changes, the other must too, or
        // the legend colour no longer matches the bar.
        DataSet* named = changes[latest] > 0 ? up : changes[latest] == 0 ? flat : down;
        named->setDataName((legendText("Vol", volume) + volumeUnit_).c_str());
    }
    return layer;
}

// Comparisons

Axis* FinanceChart::setPercentageAxis() {
    // The first usable close from the first shown point on stands for 100 %.
    const double base = baseValue(prices_.close, extraPoints_);
    if (!mainChart_ || base == NoValue) return nullptr;

    constexpr int kTallPane = 300;  // Keeps the automatic tick density.
    Axis* prices = mainChart_->yAxis();
    Axis* percent = mainChart_->addAxis(axisOnRight_ ? kRight : kLeft, 0);
    configureYAxis(percent, kTallPane);
    // With a base of 50 the factor is 2, so a price of 55 lies at 110, which the label format
    // turns into 10%.
    percent->syncAxis(prices, 100 / base);
    // The ends follow from the price axis, so they are not rounded to ticks of their own.
    percent->setRounding(false, false);
    percent->setLabelFormat("{={value}-100|@}%");
    hide(*prices);
    // The grid has to follow the percentage ticks, because the price axis is hidden and its ticks
    // would no longer match any label.
    mainChart_->getPlotArea()->setGridAxis(nullptr, percent);
    return percent;
}

LineLayer* FinanceChart::addComparison(DoubleArray data, int color, const char* name) {
    const double ratio = levellingRatio(data, prices_.close, extraPoints_);
    if (!mainChart_ || ratio == NoValue) return nullptr;

    // An invisible copy makes room on the price scale. The line itself keeps its own values, for its tool tips, on a
    // hidden axis that follows that scale.
    mainChart_->addLineLayer(Series(data) * ratio, kTransparent)->setHTMLImageMap("{disable}");
    Axis* ownScale = mainChart_->addAxis(kRight, 0);
    hide(*ownScale);
    // The inverse of the factor used for the copy. With a ratio of 0.25 this axis shows 4 times
    // the price, so the data's 200 lies level with a close of 50.
    ownScale->syncAxis(mainChart_->yAxis(), 1 / ratio);
    LineLayer* layer = addLineIndicator2(mainChart_, data, color, name);
    layer->setUseYAxis(ownScale);
    return layer;
}

// Overlays

LineLayer* FinanceChart::addSimpleMovingAvg(int period, int color) {
    return addCurve(mainChart_, {movAvg(prices_.close, period), color, withPeriods("SMA", {period})});
}

LineLayer* FinanceChart::addExpMovingAvg(int period, int color) {
    return addCurve(mainChart_, {expMovingAvg(prices_.close, period), color, withPeriods("EMA", {period})});
}

LineLayer* FinanceChart::addTriMovingAvg(int period, int color) {
    // The qualifier is needed: inside the class the plain name means the member function, which
    // returns an ArrayMath pointer. The same holds for the weighted average and the two functions
    // below.
    return addCurve(mainChart_,
                    {finance::computeTriMovingAvg(prices_.close, period), color, withPeriods("TMA", {period})});
}

LineLayer* FinanceChart::addWeightedMovingAvg(int period, int color) {
    return addCurve(mainChart_,
                    {finance::computeWeightedMovingAvg(prices_.close, period), color, withPeriods("WMA", {period})});
}

ArrayMath* FinanceChart::computeTriMovingAvg(DoubleArray data, int period) const {
    return newArrayMath(finance::computeTriMovingAvg(Series(data), period));
}

ArrayMath* FinanceChart::computeWeightedMovingAvg(DoubleArray data, int period) const {
    return newArrayMath(finance::computeWeightedMovingAvg(Series(data), period));
}

InterLineLayer* FinanceChart::addBand(DoubleArray upperLine, DoubleArray lowerLine, int lineColor, int fillColor,
                                      const char* name) {
    // A null name becomes an empty one here, since a std::string must not be built from null.
    return addNamedBand({Series(upperLine), Series(lowerLine)}, lineColor, fillColor, name ? name : "");
}

InterLineLayer* FinanceChart::addNamedBand(const Band& band, int lineColor, int fillColor, const std::string& name) {
    if (!mainChart_) return nullptr;
    // Finds the last point where both lines are known, so that the label does not mix a value with
    // a gap. It ends at -1 when there is none, and the label is then the bare name.
    int latest = band.upper.size() - 1;
    while (latest >= 0 && (band.upper[latest] == NoValue || band.lower[latest] == NoValue)) --latest;
    const std::string label =
        latest < 0 ? name : name + ": " + formatNumber(band.lower[latest]) + " - " + formatNumber(band.upper[latest]);

    LineLayer* lines = mainChart_->addLineLayer();
    // Only the upper line carries the label, which already gives both values, so the band has one
    // legend entry. getLine(0) and getLine(1) below rely on this order of adding.
    lines->addDataSet(band.upper, lineColor, label.c_str());
    lines->addDataSet(band.lower, lineColor);
    return mainChart_->addInterLineLayer(lines->getLine(0), lines->getLine(1), fillColor);
}

InterLineLayer* FinanceChart::addEnvelop(int period, double range, int lineColor, int fillColor) {
    // The range is a fraction, so 0.1 is shown as 10%. shortNumber keeps six digits, which hides
    // rounding noise such as 7.000000000000001.
    return addNamedBand(envelope(prices_.close, period, range), lineColor, fillColor,
                        "Envelop (SMA " + std::to_string(period) + " +/- " + shortNumber(100 * range) + "%)");
}

InterLineLayer* FinanceChart::addBollingerBand(int period, double bandWidth, int lineColor, int fillColor) {
    // withPeriods takes only whole numbers, and the width may be one like 2.5, so the name is put
    // together here.
    return addNamedBand(bollingerBand(prices_.close, period, bandWidth), lineColor, fillColor,
                        "Bollinger (" + std::to_string(period) + ", " + shortNumber(bandWidth) + ')');
}

InterLineLayer* FinanceChart::addDonchianChannel(int period, int lineColor, int fillColor) {
    return addNamedBand(donchianChannel(prices_, period), lineColor, fillColor, withPeriods("Donchian", {period}));
}

LineLayer* FinanceChart::addParabolicSAR(double accInitial, double accIncrement, double accMaximum, int symbolType,
                                         int symbolSize, int fillColor, int edgeColor) {
    if (!mainChart_) return nullptr;
    // The stops are computed once and given to both layers.
    const Series stops = parabolicSar(prices_, {accInitial, accIncrement, accMaximum});
    // The name has a layer of its own, so that the legend shows a plain key rather than a tiny symbol.
    addLineIndicator2(mainChart_, stops, fillColor, "Parabolic SAR")->setLineWidth(0);
    // The empty name keeps this layer from repeating the legend entry. With a line width of 0,
    // just the symbols set below are visible.
    LineLayer* symbols = addLineIndicator2(mainChart_, stops, fillColor, "");
    symbols->setLineWidth(0);
    symbols->getDataSet(0)->setDataSymbol(symbolType, symbolSize, fillColor, edgeColor);
    return symbols;
}

}  // namespace abc
