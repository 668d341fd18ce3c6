#include "api/finance/financechart.h"
#include "host/chartblock.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::FinanceChart;
using abc::XYChart;

/// The pane can be any XY chart, and the layer can be on another, which the pane then keeps alive.
void addThreshold(FinanceChart& c, Hosted<XYChart> pane, Hosted<abc::LineLayer> layer, double topRange, int topColor,
                  double bottomRange, int bottomColor) {
    if (!pane.wrapper) return raiseNilObject(kNilMessage<XYChart>);
    if (!layer.wrapper) return raiseNilObject(kNilMessage<abc::LineLayer>);
    if (keepLendersAlive(pane.object, {keeperOfLayer(layer.object)}))
        c.addThreshold(pane.wrapper, layer.wrapper, topRange, topColor, bottomRange, bottomColor);
}

/// The pane can be any XY chart, so it is the pane that the layer must keep alive.
template <class Layer, Layer* (FinanceChart::*add)(XYChart*, DoubleArray, int, const char*)>
PartOf<Layer> addToPane(FinanceChart& c, Hosted<XYChart> pane, DoubleArray data, int color, const char* name) {
    if (pane.wrapper) return {pane.object, (c.*add)(pane.wrapper, data, color, name)};
    raiseNilObject(kNilMessage<XYChart>);
    return {};
}

/// Both axis styles declare their last parameter as "bgColor". Here it is an angle, and for the y axis a margin.
void setXAxisStyle(FinanceChart& c, const char* font, double fontSize, int fontColor, int fontAngle) {
    c.setXAxisStyle(font, fontSize, fontColor, fontAngle);
}

// clang-format off
const MethodTable FinanceChartMethods(FinanceChartClass, {
    method<&FinanceChart::currentChart>("currentChart as ZVXYChartRuv"),
    method<&FinanceChart::mainChart>("mainChart as ZVXYChartRuv"),
    method<addThreshold>(
        "addThreshold(chart as ZVXYChartRuv, layer as ZVLineLayerRuv, topRange as double, topColor as integer, "
        "bottomRange as double, bottomColor as integer)",
        "addThreshold(chart as ZVXYChartRuv, layer as ZVLineLayerRuv, topRange as double, topColor as color, "
        "bottomRange as double, bottomColor as color)"),
    method<addToPane<abc::BarLayer, &FinanceChart::addBarIndicator2>>(
        "addBarIndicator(chart as ZVXYChartRuv, data() as double, ColorValue as integer, "
        "name as string) as ZVBarLayerRuv",
        "addBarIndicator(chart as ZVXYChartRuv, data() as double, ColorValue as color, "
        "name as string) as ZVBarLayerRuv"),
    method<addToPane<abc::LineLayer, &FinanceChart::addLineIndicator2>>(
        "addLineIndicator(chart as ZVXYChartRuv, data() as double, ColorValue as integer, "
        "name as string) as ZVLineLayerRuv",
        "addLineIndicator(chart as ZVXYChartRuv, data() as double, ColorValue as color, "
        "name as string) as ZVLineLayerRuv"),
    method<&FinanceChart::addBarIndicator>(
        "addBarIndicator(height as integer, data() as double, ColorValue as integer, name as string) as ZVXYChartRuv",
        "addBarIndicator(height as integer, data() as double, ColorValue as color, name as string) as ZVXYChartRuv"),
    method<&FinanceChart::addLineIndicator>(
        "addLineIndicator(height as integer, data() as double, ColorValue as integer, name as string) as ZVXYChartRuv",
        "addLineIndicator(height as integer, data() as double, ColorValue as color, name as string) as ZVXYChartRuv"),
    method<&FinanceChart::addUltimateOscillator>(
        "addUltimateOscillator(height as integer, period1 as integer, period2 as integer, period3 as integer, "
        "ColorValue as integer, range as double, upColor as integer, downColor as integer) as ZVXYChartRuv",
        "addUltimateOscillator(height as integer, period1 as integer, period2 as integer, period3 as integer, "
        "ColorValue as color, range as double, upColor as color, downColor as color) as ZVXYChartRuv"),
    method<&FinanceChart::addVolIndicator>(
        "addVolIndicator(height as integer, upColor as integer, downColor as integer, "
        "flatColor as integer) as ZVXYChartRuv",
        "addVolIndicator(height as integer, upColor as color, downColor as color, flatColor as color) as ZVXYChartRuv"),
    method<&FinanceChart::addWilliamR>(
        "addWilliamR(height as integer, period as integer, ColorValue as integer, range as double, "
        "upColor as integer, downColor as integer) as ZVXYChartRuv",
        "addWilliamR(height as integer, period as integer, ColorValue as color, range as double, upColor as color, "
        "downColor as color) as ZVXYChartRuv"),
    method<&FinanceChart::addTRIX>(
        "addTRIX(height as integer, Period as integer, ColorValue as integer) as ZVXYChartRuv",
        "addTRIX(height as integer, Period as integer, ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addStochRSI>(
        "addStochRSI(height as integer, period as integer, ColorValue as integer, range as double, "
        "upColor as integer, downColor as integer) as ZVXYChartRuv",
        "addStochRSI(height as integer, period as integer, ColorValue as color, range as double, upColor as color, "
        "downColor as color) as ZVXYChartRuv"),
    method<&FinanceChart::addStdDev>(
        "addStdDev(height as integer, period as integer, ColorValue as integer) as ZVXYChartRuv",
        "addStdDev(height as integer, period as integer, ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addSlowStochastic>(
        "addSlowStochastic(height as integer, period1 as integer, period2 as integer, ColorValue1 as integer, "
        "ColorValue2 as integer) as ZVXYChartRuv",
        "addSlowStochastic(height as integer, period1 as integer, period2 as integer, ColorValue1 as color, "
        "ColorValue2 as color) as ZVXYChartRuv"),
    method<&FinanceChart::addRSI>(
        "addRSI(height as integer, period as integer, ColorValue as integer, range as double, upColor as integer, "
        "downColor as integer) as ZVXYChartRuv",
        "addRSI(height as integer, period as integer, ColorValue as color, range as double, upColor as color, "
        "downColor as color) as ZVXYChartRuv"),
    method<&FinanceChart::addROC>(
        "addROC(height as integer, period as integer, ColorValue as integer) as ZVXYChartRuv",
        "addROC(height as integer, period as integer, ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addPVT>(
        "addPVT(height as integer, ColorValue as integer) as ZVXYChartRuv",
        "addPVT(height as integer, ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addPVO>(
        "addPVO(height as integer, period1 as integer, period2 as integer, period3 as integer, "
        "ColorValue as integer, signalColor as integer, divColor as integer) as ZVXYChartRuv",
        "addPVO(height as integer, period1 as integer, period2 as integer, period3 as integer, ColorValue as color, "
        "signalColor as color, divColor as color) as ZVXYChartRuv"),
    method<&FinanceChart::addPVI>(
        "addPVI(height as integer, period as integer, ColorValue as integer, signalColor as integer) as ZVXYChartRuv",
        "addPVI(height as integer, period as integer, ColorValue as color, signalColor as color) as ZVXYChartRuv"),
    method<&FinanceChart::addPPO>(
        "addPPO(height as integer, period1 as integer, period2 as integer, period3 as integer, "
        "ColorValue as integer, signalColor as integer, divColor as integer) as ZVXYChartRuv",
        "addPPO(height as integer, period1 as integer, period2 as integer, period3 as integer, ColorValue as color, "
        "signalColor as color, divColor as color) as ZVXYChartRuv"),
    method<&FinanceChart::addPerformance>(
        "addPerformance(height as integer, ColorValue as integer) as ZVXYChartRuv",
        "addPerformance(height as integer, ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addOBV>(
        "addOBV(height as integer, ColorValue as integer) as ZVXYChartRuv",
        "addOBV(height as integer, ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addNVI>(
        "addNVI(height as integer, period as integer, ColorValue as integer, signalColor as integer) as ZVXYChartRuv",
        "addNVI(height as integer, period as integer, ColorValue as color, signalColor as color) as ZVXYChartRuv"),
    method<&FinanceChart::addMomentum>(
        "addMomentum(height as integer, period as integer, ColorValue as integer) as ZVXYChartRuv",
        "addMomentum(height as integer, period as integer, ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addMFI>(
        "addMFI(height as integer, period as integer, ColorValue as integer, range as double, upColor as integer, "
        "downColor as integer) as ZVXYChartRuv",
        "addMFI(height as integer, period as integer, ColorValue as color, range as double, upColor as color, "
        "downColor as color) as ZVXYChartRuv"),
    method<&FinanceChart::addMassIndex>(
        "addMassIndex(height as integer, ColorValue as integer, upColor as integer, "
        "downColor as integer) as ZVXYChartRuv",
        "addMassIndex(height as integer, ColorValue as color, upColor as color, downColor as color) as ZVXYChartRuv"),
    method<&FinanceChart::addMACD>(
        "addMACD(height as integer, period1 as integer, period2 as integer, period3 as integer, "
        "ColorValue as integer, signalColor as integer, divColor as integer) as ZVXYChartRuv",
        "addMACD(height as integer, period1 as integer, period2 as integer, period3 as integer, ColorValue as color, "
        "signalColor as color, divColor as color) as ZVXYChartRuv"),
    method<&FinanceChart::addFastStochastic>(
        "addFastStochastic(height as integer, period1 as integer, period2 as integer, ColorValue1 as integer, "
        "ColorValue2 as integer) as ZVXYChartRuv",
        "addFastStochastic(height as integer, period1 as integer, period2 as integer, ColorValue1 as color, "
        "ColorValue2 as color) as ZVXYChartRuv"),
    method<&FinanceChart::addEaseOfMovement>(
        "addEaseOfMovement(height as integer, period as integer, ColorValue1 as integer, "
        "ColorValue2 as integer) as ZVXYChartRuv",
        "addEaseOfMovement(height as integer, period as integer, ColorValue1 as color, "
        "ColorValue2 as color) as ZVXYChartRuv"),
    method<&FinanceChart::addDonchianWidth>(
        "addDonchianWidth(height as integer, period as integer, ColorValue as integer) as ZVXYChartRuv",
        "addDonchianWidth(height as integer, period as integer, ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addDPO>(
        "addDPO(height as integer, period as integer, ColorValue as integer) as ZVXYChartRuv",
        "addDPO(height as integer, period as integer, ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addCLV>(
        "addCLV(height as integer, ColorValue as integer) as ZVXYChartRuv",
        "addCLV(height as integer, ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addChaikinVolatility>(
        "addChaikinVolatility(height as integer, period1 as integer, period2 as integer, "
        "ColorValue as integer) as ZVXYChartRuv",
        "addChaikinVolatility(height as integer, period1 as integer, period2 as integer, "
        "ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addChaikinOscillator>(
        "addChaikinOscillator(height as integer, ColorValue as integer) as ZVXYChartRuv",
        "addChaikinOscillator(height as integer, ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addChaikinMoneyFlow>(
        "addChaikinMoneyFlow(height as integer, period as integer, ColorValue as integer) as ZVXYChartRuv",
        "addChaikinMoneyFlow(height as integer, period as integer, ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addCCI>(
        "addCCI(height as integer, period as integer, ColorValue as integer, range as double, upColor as integer, "
        "downColor as integer) as ZVXYChartRuv",
        "addCCI(height as integer, period as integer, ColorValue as color, range as double, upColor as color, "
        "downColor as color) as ZVXYChartRuv"),
    method<&FinanceChart::addBollingerWidth>(
        "addBollingerWidth(height as integer, period as integer, width as double, "
        "colorValue as integer) as ZVXYChartRuv",
        "addBollingerWidth(height as integer, period as integer, width as double, "
        "colorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addATR>(
        "addATR(height as integer, period as integer, color1 as integer, color2 as integer) as ZVXYChartRuv",
        "addATR(height as integer, period as integer, color1 as color, color2 as color) as ZVXYChartRuv"),
    method<&FinanceChart::addADX>(
        "addADX(height as integer, period as integer, posColor as integer, negColor as integer, "
        "ColorValue as integer) as ZVXYChartRuv",
        "addADX(height as integer, period as integer, posColor as color, negColor as color, "
        "ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addAroonOsc>(
        "addAroonOsc(height as integer, period as integer, ColorValue as integer) as ZVXYChartRuv",
        "addAroonOsc(height as integer, period as integer, ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addAroon>(
        "addAroon(height as integer, period as integer, upColor as integer, downColor as integer) as ZVXYChartRuv",
        "addAroon(height as integer, period as integer, upColor as color, downColor as color) as ZVXYChartRuv"),
    method<&FinanceChart::addAccDist>(
        "addAccDist(height as integer, ColorValue as integer) as ZVXYChartRuv",
        "addAccDist(height as integer, ColorValue as color) as ZVXYChartRuv"),
    method<&FinanceChart::addIndicator>("addIndicator(height as integer) as ZVXYChartRuv"),
    method<&FinanceChart::addVolBars>(
        "addVolBars(height as integer, upColor as integer, downColor as integer, "
        "flatColor as integer) as ZVBarLayerRuv",
        "addVolBars(height as integer, upColor as color, downColor as color, flatColor as color) as ZVBarLayerRuv"),
    method<&FinanceChart::addEnvelop>(
        "addEnvelop(period as integer, range as double, lineColor as integer, "
        "FillColor as integer) as ZVInterLineLayerRuv",
        "addEnvelop(period as integer, range as double, lineColor as color, "
        "FillColor as color) as ZVInterLineLayerRuv"),
    method<&FinanceChart::addDonchianChannel>(
        "addDonchianChannel(period as integer, lineColor as integer, FillColor as integer) as ZVInterLineLayerRuv",
        "addDonchianChannel(period as integer, lineColor as color, FillColor as color) as ZVInterLineLayerRuv"),
    method<&FinanceChart::addBollingerBand>(
        "addBollingerBand(period as integer, bandWidth as double, lineColor as integer, "
        "FillColor as integer) as ZVInterLineLayerRuv",
        "addBollingerBand(period as integer, bandWidth as double, lineColor as color, "
        "FillColor as color) as ZVInterLineLayerRuv"),
    method<&FinanceChart::addBand>(
        "addBand(upperLine() as double, lowerLine() as double, LineColor as integer, FillColor as integer, "
        "Name as string) as ZVInterLineLayerRuv",
        "addBand(upperLine() as double, lowerLine() as double, LineColor as color, FillColor as color, "
        "Name as string) as ZVInterLineLayerRuv"),
    method<&FinanceChart::addComparison>(
        "addComparison(data() as double, ColorValue as integer, Name as string) as ZVLineLayerRuv",
        "addComparison(data() as double, ColorValue as color, Name as string) as ZVLineLayerRuv"),
    method<&FinanceChart::setPercentageAxis>("setPercentageAxis as ZVAxisRuv"),
    method<&FinanceChart::addParabolicSAR>(
        "addParabolicSAR(accInitial as double, accIncrement as double, accMaximum as double, symbolType as integer, "
        "symbolSize as integer, fillColor as integer, edgeColor as integer) as ZVLineLayerRuv",
        "addParabolicSAR(accInitial as double, accIncrement as double, accMaximum as double, symbolType as integer, "
        "symbolSize as integer, fillColor as color, edgeColor as color) as ZVLineLayerRuv"),
    method<&FinanceChart::setData>(
        "setData(timeStamps() as double, highData() as double, lowData() as double, openData() as double, "
        "closeData() as double, volData() as double, extraPoints as integer)"),
    method<&FinanceChart::addWeightedMovingAvg>(
        "addWeightedMovingAvg(period as integer, ColorValue as integer) as ZVLineLayerRuv",
        "addWeightedMovingAvg(period as integer, ColorValue as color) as ZVLineLayerRuv"),
    method<&FinanceChart::addTriMovingAvg>(
        "addTriMovingAvg(period as integer, ColorValue as integer) as ZVLineLayerRuv",
        "addTriMovingAvg(period as integer, ColorValue as color) as ZVLineLayerRuv"),
    method<&FinanceChart::addExpMovingAvg>(
        "addExpMovingAvg(period as integer, ColorValue as integer) as ZVLineLayerRuv",
        "addExpMovingAvg(period as integer, ColorValue as color) as ZVLineLayerRuv"),
    method<&FinanceChart::addCloseLine>(
        "addCloseLine(ColorValue as integer) as ZVLineLayerRuv",
        "addCloseLine(ColorValue as color) as ZVLineLayerRuv"),
    method<&FinanceChart::addWeightedClose>(
        "addWeightedClose(ColorValue as integer) as ZVLineLayerRuv",
        "addWeightedClose(ColorValue as color) as ZVLineLayerRuv"),
    method<&FinanceChart::addTypicalPrice>(
        "addTypicalPrice(ColorValue as integer) as ZVLineLayerRuv",
        "addTypicalPrice(ColorValue as color) as ZVLineLayerRuv"),
    method<&FinanceChart::addMedianPrice>(
        "addMedianPrice(ColorValue as integer) as ZVLineLayerRuv",
        "addMedianPrice(ColorValue as color) as ZVLineLayerRuv"),
    method<&FinanceChart::addSimpleMovingAvg>(
        "addSimpleMovingAvg(period as integer, ColorValue as integer) as ZVLineLayerRuv",
        "addSimpleMovingAvg(period as integer, ColorValue as color) as ZVLineLayerRuv"),
    method<&FinanceChart::addCandleStick>(
        "addCandleStick(upColor as integer, downColor as integer) as ZVCandleStickLayerRuv",
        "addCandleStick(upColor as color, downColor as color) as ZVCandleStickLayerRuv"),
    method<&FinanceChart::setDateLabelFormat, nullIfEmpty(0, 1, 2, 3, 4, 5, 6)>(
        "setDateLabelFormat(yearFormat as string, firstMonthFormat as string, otherMonthFormat as string, "
        "firstDayFormat as string, otherDayFormat as string, firstHourFormat as string, otherHourFormat as string)"),
    method<&FinanceChart::setToolTipDateFormat, nullIfEmpty(0, 1, 2)>(
        "setToolTipDateFormat(monthFormat as string, dayFormat as string, hourFormat as string)"),
    method<&FinanceChart::setNumberLabelFormat, nullIfEmpty(0)>("setNumberLabelFormat(formatString as string)"),
    method<&FinanceChart::setDateLabelSpacing>("setDateLabelSpacing(labelSpacing as integer)"),
    method<&FinanceChart::setLogScale>("setLogScale(b as Boolean)"),
    method<&FinanceChart::setAxisOnRight>("setAxisOnRight(b as Boolean)"),
    method<setXAxisStyle>(
        "setXAxisStyle(font as string, fontSize as double, fontColor as integer, bgColor as integer)",
        "setXAxisStyle(font as string, fontSize as double, fontColor as color, bgColor as integer)"),
    method<&FinanceChart::setYAxisStyle>(
        "setYAxisStyle(font as string, fontSize as double, fontColor as integer, bgColor as integer)",
        "setYAxisStyle(font as string, fontSize as double, fontColor as color, bgColor as integer)"),
    method<&FinanceChart::setLegendStyle>(
        "setLegendStyle(font as string, fontSize as double, fontColor as integer, bgColor as integer)",
        "setLegendStyle(font as string, fontSize as double, fontColor as color, bgColor as color)"),
    method<&FinanceChart::setPlotAreaBorder>(
        "setPlotAreaBorder(borderColor as integer, borderGap as integer)",
        "setPlotAreaBorder(borderColor as color, borderGap as integer)"),
    method<&FinanceChart::setPlotAreaStyle>(
        "setPlotAreaStyle(bgColor as integer, majorHGridColor as integer, majorVGridColor as integer, "
        "minorHGridColor as integer, minorVGridColor as integer)",
        "setPlotAreaStyle(bgColor as color, majorHGridColor as color, majorVGridColor as color, "
        "minorHGridColor as color, minorVGridColor as color)"),
    method<&FinanceChart::setMargins>(
        "setMargins(leftMargin as integer, topMargin as integer, rightMargin as integer, bottomMargin as integer)"),
    method<&FinanceChart::enableAntiAlias>("enableAntiAlias(antiAlias as boolean)"),
    constructor<FinanceChart, int>("Constructor(width as integer)"),
    method<&FinanceChart::addPlotAreaTitle>("addPlotAreaTitle(alignment as integer, text as string) as ZVTextBoxRuv"),
    method<&FinanceChart::getToolTipDateFormat>("getToolTipDateFormat as string"),
    method<&FinanceChart::addMainChart>("addMainChart(height as integer) as ZVXYChartRuv"),
    method<&FinanceChart::addHLOC>(
        "addHLOC(upColor as integer, downColor as integer) as ZVHLOCLayerRuv",
        "addHLOC(upColor as color, downColor as color) as ZVHLOCLayerRuv"),
});
// clang-format on

}  // namespace
}  // namespace zovella
