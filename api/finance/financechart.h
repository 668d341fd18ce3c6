#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/finance/indicators.h"
#include "api/finance/labels.h"
#include "api/wrappers/xychart.h"

namespace abc {

/// A ready-made stock chart: a stack of XY charts, the panes, that share one axis of trading periods.
///
/// Give it the prices with `setData`, then add the main chart and the indicator panes from top to bottom. Settings and
/// data are read when a pane or layer is added, and don't change what is already there. Every result belongs to this
/// chart, except the computed series, which the caller owns. A `height` is that of a plot area in pixels, and a
/// `period` counts trading periods.
///
/// A series with a name shows it in the legend with its latest value. Operations that draw on the main chart add
/// nothing and give null while there is none.
class FinanceChart : public MultiChart {
public:
    explicit FinanceChart(int width);

    /// Copies the prices; the time stamps are chart times. The first `extraPoints` are not shown, and only fill the
    /// windows of the indicators. Volumes are kept in thousands, millions or billions when the largest reaches that.
    void setData(DoubleArray timeStamps, DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                 DoubleArray closeData, DoubleArray volData, int extraPoints);

    // Settings

    /// Sets the room around the whole stack, in pixels; 40, 30, 40 and 35 at first.
    void setMargins(int leftMargin, int topMargin, int rightMargin, int bottomMargin);
    /// Sets the background and the grid colours of the plot areas.
    void setPlotAreaStyle(int bgColor, int majorHGridColor, int majorVGridColor, int minorHGridColor,
                          int minorVGridColor);
    /// Sets the border colour of the plot areas and the pixels between them.
    void setPlotAreaBorder(int borderColor, int borderGap);
    /// A transparent font leaves panes without a legend.
    void setLegendStyle(const char* font, double fontSize, int fontColor, int bgColor);
    /// Sets the look of the dates; the angle is in degrees counter-clockwise.
    void setXAxisStyle(const char* font, double fontSize, int fontColor, double fontAngle);
    /// `axisMargin` pixels stay free for the legend above each scale, and twice that on the main chart.
    void setYAxisStyle(const char* font, double fontSize, int fontColor, int axisMargin);
    /// Chooses the side of the y axes; the right at first.
    void setAxisOnRight(bool onRight) { axisOnRight_ = onRight; }
    /// Chooses the scale of the main chart, even after that was added.
    void setLogScale(bool logScale);
    /// Turns the smoothing of lines off or on.
    void enableAntiAlias(bool antiAlias) { antiAlias_ = antiAlias; }
    /// Sets the least distance between date labels, in pixels; 50 at first.
    void setDateLabelSpacing(int labelSpacing);
    /// Sets the templates of the date labels. A "first" one is for the label that begins a year, a month or a day
    /// respectively. Null keeps a template.
    void setDateLabelFormat(const char* yearFormat, const char* firstMonthFormat, const char* otherMonthFormat,
                            const char* firstDayFormat, const char* otherDayFormat, const char* firstHourFormat,
                            const char* otherHourFormat);
    /// Sets the dates in tool tips for monthly, daily and finer data. Null keeps a template.
    void setToolTipDateFormat(const char* monthFormat, const char* dayFormat, const char* hourFormat);
    /// The one of those three that suits the data. It is valid until they are set again.
    const char* getToolTipDateFormat() const;
    /// Sets the format of the numbers in legends and tool tips; "P3" at first. Null keeps it.
    void setNumberLabelFormat(const char* formatString);

    // Panes

    /// Adds the pane that prices and overlays are drawn on.
    XYChart* addMainChart(int height);
    /// Adds an empty pane below the others.
    XYChart* addIndicator(int height);
    /// Null until there is one.
    XYChart* mainChart() const { return mainChart_; }
    /// The pane added last, or null.
    XYChart* currentChart() const { return panes_.empty() ? nullptr : panes_.back().get(); }
    /// Adds a title in the top margin, placed by an alignment code.
    TextBox* addPlotAreaTitle(int alignment, const char* text);

    /// Add a pane that shows the caller's own series.
    XYChart* addLineIndicator(int height, DoubleArray data, int color, const char* name);
    XYChart* addBarIndicator(int height, DoubleArray data, int color, const char* name);
    /// Add the caller's own series to a pane. No pane gives null.
    LineLayer* addLineIndicator2(XYChart* pane, DoubleArray data, int color, const char* name);
    BarLayer* addBarIndicator2(XYChart* pane, DoubleArray data, int color, const char* name);
    /// Marks two levels on a pane, and fills where the first line of `layer` rises above the one or falls below the
    /// other.
    void addThreshold(XYChart* pane, LineLayer* layer, double topRange, int topColor, double bottomRange,
                      int bottomColor);

    // The pieces that the panes are built from

    /// The legend text of a series: "name: latest value", the value being the last one that is not `NoValue`, in the
    /// number format. The name alone when there is no such value, and "" for a null or empty name. The text belongs to
    /// this chart and is valid until the next call of this operation; adding series leaves it alone.
    const char* formatIndicatorLabel(const char* name, DoubleArray data);
    /// The image-map attribute of the price layers: a tool tip with the date in the tool-tip format that suits the data
    /// and the open, high, low and close in the number format. The text belongs to this chart and is valid until the
    /// next call of this operation; adding price layers leaves it alone.
    const char* getHLOCToolTipFormat();
    /// Adds a key for the latest close to the main chart's legend, listing the prices of that day that are known. Its
    /// colour is `upColor` for a rise and `downColor` for a fall: from the open in candlestick mode, else from the
    /// close before. Nothing is added without a main chart or a close.
    void addOHLCLabel(int upColor, int downColor, bool candleStickMode);
    /// Gives `axis` the style of every pane's value scale; below 100 pixels of `height` its ticks lie closer. A null
    /// axis is left alone.
    void configureYAxis(Axis* axis, int height) const;
    /// Labels `axis` with the time stamps, by years, months, days or hours, whichever suits the data shown and the
    /// label spacing. The first pane's dates are labelled so; a null axis is left alone.
    void setXLabels(Axis* axis) const;

    // Prices and volumes

    /// Price bars, coloured by the change from the previous close.
    HLOCLayer* addHLOC(int upColor, int downColor);
    /// Candles, coloured by the change from the open.
    CandleStickLayer* addCandleStick(int upColor, int downColor);
    LineLayer* addCloseLine(int color);
    /// (high + low) / 2.
    LineLayer* addMedianPrice(int color);
    /// (high + low + close) / 3.
    LineLayer* addTypicalPrice(int color);
    /// (high + low + 2 close) / 4.
    LineLayer* addWeightedClose(int color);
    /// Volume bars in the lowest `height` pixels of the main chart, coloured by the change of the close.
    BarLayer* addVolBars(int height, int upColor, int downColor, int flatColor);
    /// The same in a pane of their own.
    XYChart* addVolIndicator(int height, int upColor, int downColor, int flatColor);
    /// The same on any pane.
    BarLayer* addVolBars2(XYChart* pane, int height, int upColor, int downColor, int flatColor);
    /// Replaces the price scale by the change in percent since the first close shown. Null when there is none but 0.
    Axis* setPercentageAxis();
    /// Another series, scaled to start level with the close. Null when the two never both have a value other than 0.
    LineLayer* addComparison(DoubleArray data, int color, const char* name);

    // Overlays of the main chart

    /// Averages of the close: simple, exponential, triangular and linearly weighted.
    LineLayer* addSimpleMovingAvg(int period, int color);
    LineLayer* addExpMovingAvg(int period, int color);
    LineLayer* addTriMovingAvg(int period, int color);
    LineLayer* addWeightedMovingAvg(int period, int color);
    /// Computes two simple averages of period / 2 + 1 points, one over the other, of any series. The caller owns the
    /// result and deletes it; it holds its own copy of the values and may outlive this chart.
    ArrayMath* computeTriMovingAvg(DoubleArray data, int period) const;
    /// Computes the linearly weighted average of any series: the latest point weighs `period`, the oldest of the window
    /// 1; the first period - 1 valid points are `NoValue`. The caller owns the result and deletes it; it holds its own
    /// copy of the values and may outlive this chart.
    ArrayMath* computeWeightedMovingAvg(DoubleArray data, int period) const;
    /// Two lines, filled between. The result is the fill.
    InterLineLayer* addBand(DoubleArray upperLine, DoubleArray lowerLine, int lineColor, int fillColor,
                            const char* name);
    /// A band around the simple average; a `range` of 0.1 is 10 % to either side.
    InterLineLayer* addEnvelop(int period, double range, int lineColor, int fillColor);
    /// A band of `bandWidth` standard deviations to either side of the simple average.
    InterLineLayer* addBollingerBand(int period, double bandWidth, int lineColor, int fillColor);
    /// A band from the lowest low to the highest high.
    InterLineLayer* addDonchianChannel(int period, int lineColor, int fillColor);
    /// The parabolic stop and reverse, as `SymbolType` symbols. Usual accelerations are 0.02, 0.02 and 0.2.
    LineLayer* addParabolicSAR(double accInitial, double accIncrement, double accMaximum, int symbolType,
                               int symbolSize, int fillColor, int edgeColor);

    // Panes of momentum and trend

    /// The change of the close over the period.
    XYChart* addMomentum(int height, int period, int color);
    /// The same in percent.
    XYChart* addROC(int height, int period, int color);
    /// The change in percent of the triple exponential average.
    XYChart* addTRIX(int height, int period, int color);
    /// The detrended price: the close less its simple average of half a period earlier.
    XYChart* addDPO(int height, int period, int color);
    /// The change in percent since the first close shown.
    XYChart* addPerformance(int height, int color);
    /// The exponential average of `period2` less that of `period1`, a signal line that averages it over `period3`,
    /// and their difference as bars. Usual periods are 26, 12 and 9.
    XYChart* addMACD(int height, int period1, int period2, int period3, int color, int signalColor, int divColor);
    /// The same in percent of the average of `period2`.
    XYChart* addPPO(int height, int period1, int period2, int period3, int color, int signalColor, int divColor);
    /// The two directional indicators and the average directional index.
    XYChart* addADX(int height, int period, int posColor, int negColor, int color);
    /// How recent the highest high and the lowest low are, from 0 to 100.
    XYChart* addAroon(int height, int period, int upColor, int downColor);
    /// The difference of those two.
    XYChart* addAroonOsc(int height, int period, int color);
    /// %K, the place of the close in the range of `period1`, and %D, its average over `period2`.
    XYChart* addFastStochastic(int height, int period1, int period2, int color1, int color2);
    /// The same with %K averaged over three points.
    XYChart* addSlowStochastic(int height, int period1, int period2, int color1, int color2);

    // Panes of volume

    /// `addPPO` for the volume.
    XYChart* addPVO(int height, int period1, int period2, int period3, int color, int signalColor, int divColor);
    /// The negative and positive volume indices, with their simple average if there are more points than `period`.
    XYChart* addNVI(int height, int period, int color, int signalColor);
    XYChart* addPVI(int height, int period, int color, int signalColor);
    /// On-balance volume.
    XYChart* addOBV(int height, int color);
    /// Price-volume trend.
    XYChart* addPVT(int height, int color);
    /// Close location value, from -1 at the low to 1 at the high.
    XYChart* addCLV(int height, int color);
    /// Accumulation/distribution: the running sum of the volume times the close location value.
    XYChart* addAccDist(int height, int color);
    /// The exponential average of that sum over 3 points, less the one over 10.
    XYChart* addChaikinOscillator(int height, int color);
    /// The close location value of the period, weighted by volume.
    XYChart* addChaikinMoneyFlow(int height, int period, int color);
    /// Ease of movement and its simple average.
    XYChart* addEaseOfMovement(int height, int period, int color1, int color2);

    // Panes of volatility

    /// The change in percent over `period2` of the day's range, averaged over `period1`.
    XYChart* addChaikinVolatility(int height, int period1, int period2, int color);
    /// The standard deviation of the close.
    XYChart* addStdDev(int height, int period, int color);
    /// The widths of the two bands.
    XYChart* addBollingerWidth(int height, int period, double width, int color);
    XYChart* addDonchianWidth(int height, int period, int color);
    /// The true range and its exponential average.
    XYChart* addATR(int height, int period, int color1, int color2);
    /// The mass index, with marks at 27 and 26.5.
    XYChart* addMassIndex(int height, int color, int upColor, int downColor);

    // Series of the stored prices, each as long as the prices it is computed from, with `NoValue` where it cannot be
    // computed. The caller owns each result and deletes it; it holds its own copy of the values and may outlive this
    // chart.

    /// The day's range, widened to take in the previous close; the first day has the range alone.
    ArrayMath* computeTrueRange() const;
    /// The lower of the day's low and the previous close; `NoValue` on the first day.
    ArrayMath* computeTrueLow() const;
    /// From 100 when a day has the highest high of itself and the `period` valid days before it, to 0 when the oldest
    /// of them has; among equal highs the latest counts. `NoValue` until there are `period` days before.
    ArrayMath* computeAroonUp(int period) const;
    /// The same for the lowest low.
    ArrayMath* computeAroonDn(int period) const;
    /// The relative strength index of the close, from 0 to 100; 50 where the close did not move. A period below 1
    /// counts as 1. The first `period` days are `NoValue`.
    ArrayMath* computeRSI(int period) const;

    // Panes with thresholds, which lie `range` above and below the middle of the scale

    /// The relative strength index. It has thresholds only for a range between 0 and 50.
    XYChart* addRSI(int height, int period, int color, double range, int upColor, int downColor);
    /// The place of that index in its own recent range, with thresholds likewise.
    XYChart* addStochRSI(int height, int period, int color, double range, int upColor, int downColor);
    /// The money flow index.
    XYChart* addMFI(int height, int period, int color, double range, int upColor, int downColor);
    /// The commodity channel index.
    XYChart* addCCI(int height, int period, int color, double range, int upColor, int downColor);
    /// How far the close lies below the highest high, from 0 to -100.
    XYChart* addWilliamR(int height, int period, int color, double range, int upColor, int downColor);
    /// Buying pressure over three periods, weighted 4, 2 and 1. Usual ones are 7, 14 and 28.
    XYChart* addUltimateOscillator(int height, int period1, int period2, int period3, int color, double range,
                                   int upColor, int downColor);

private:
    struct Margins {
        int left = 40, top = 30, right = 40, bottom = 35;
    };
    struct PlotAreaStyle {
        int background = 0xFFFFFF;
        int majorHGrid = 0xDDDDDD, majorVGrid = 0xDDDDDD, minorHGrid = 0xDDDDDD, minorVGrid = 0xDDDDDD;
    };
    struct Font {
        std::string name = "normal";
        double size = 8;
        int color = kTextColor;
    };
    /// A line of a pane.
    struct Curve {
        finance::Series values;
        int color;
        std::string name;
    };
    struct Thresholds {
        double middle, range;
        int upColor, downColor;
    };

    int plotWidth() const { return width_ - margins_.left - margins_.right; }
    void stylePane(XYChart& pane, int height) const;

    std::string formatNumber(double value);
    std::string legendText(const char* name, DoubleArray data);
    std::string hlocToolTip() const;

    LineLayer* addCurve(XYChart* pane, const Curve& curve);
    InterLineLayer* addNamedBand(const finance::Band& band, int lineColor, int fillColor, const std::string& name);
    XYChart* addPane(int height, std::initializer_list<Curve> curves);
    XYChart* addDivergencePane(int height, const Curve& line, const Curve& signal, int divColor);
    XYChart* addVolumeIndexPane(int height, const Curve& index, int period, int signalColor);
    XYChart* addStochasticPane(int height, const Curve& k, int period, int color);
    XYChart* addThresholdPane(int height, const Curve& curve, const Thresholds& thresholds);
    XYChart* addStrengthPane(int height, const Curve& curve, const Thresholds& thresholds);

    int width_;
    Margins margins_;
    PlotAreaStyle plotArea_;
    int borderColor_ = 0x888888, paneGap_ = 2;
    Font legendFont_, xAxisFont_, yAxisFont_;
    int legendBgColor_ = static_cast<int>(0x80CCCCCC);
    double xAxisFontAngle_ = 0;
    int yAxisMargin_ = 14;
    bool antiAlias_ = true, logScale_ = false, axisOnRight_ = true;
    finance::DateLabelStyle dateLabels_;
    finance::ToolTipDateFormats toolTipDates_;
    std::string numberFormat_ = "P3";
    std::string indicatorLabel_, hlocToolTip_;  // The texts last handed out.

    finance::Series timeStamps_;
    finance::Prices prices_;
    const char* volumeUnit_ = "";
    int extraPoints_ = 0;

    std::vector<std::unique_ptr<XYChart>> panes_;
    XYChart* mainChart_ = nullptr;
    int stackHeight_ = 0;
};

}  // namespace abc
