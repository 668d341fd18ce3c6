// The finance chart's settings, its data and the stacking of its panes.

#include "api/finance/financechart.h"

#include <algorithm>

namespace abc {

using finance::Series;

namespace {

/// Far beyond any picture, yet sums of such measures stay within an int.
int limitPixels(int pixels) { return std::clamp(pixels, -(1 << 24), 1 << 24); }

// A std::string can't be built from a null pointer, so null text becomes "" before it reaches one.
const char* orEmpty(const char* text) { return text ? text : ""; }

void setIfGiven(std::string& setting, const char* text) {
    if (text) setting = text;
}

// A divisor for the volumes and the letter that stands for it. A size of 1 with no letter leaves
// the volumes as they are.
struct VolumeUnit {
    double size;
    const char* suffix;
};

// The units are tried from the largest down, and the first one reached wins: 2,500,000 misses 1e9
// but reaches 1e6 and gives "M", while exactly 1000 gives "K". A largest volume of 999 reaches
// none of them.
VolumeUnit unitFor(double largestVolume) {
    for (const VolumeUnit unit : {VolumeUnit{1e9, "B"}, {1e6, "M"}, {1e3, "K"}})
        if (largestVolume >= unit.size) return unit;
    return {1, ""};
}

}  // namespace

// The height of 1 is provisional, because the real one is known only as panes are added;
// `addIndicator` then resizes the picture.
FinanceChart::FinanceChart(int width) : MultiChart(width, 1), width_(limitPixels(width)) { setMainChart(this); }

void FinanceChart::setData(DoubleArray timeStamps, DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                           DoubleArray closeData, DoubleArray volData, int extraPoints) {
    const Series volume(volData);
    // One unit is chosen from the largest volume, so that all bars keep their proportions: with a
    // peak of 3,200,000 the peak is stored as 3.2 and a day of 50,000 as 0.05.
    const VolumeUnit unit = unitFor(volume.max());
    timeStamps_ = Series(timeStamps);
    prices_ = {Series(highData), Series(lowData), Series(openData), Series(closeData), volume / unit.size};
    // Keeping the bare pointer is enough, since the suffixes are string literals and last as long
    // as the program.
    volumeUnit_ = unit.suffix;
    extraPoints_ = std::max(extraPoints, 0);
}

// Settings

void FinanceChart::setMargins(int leftMargin, int topMargin, int rightMargin, int bottomMargin) {
    margins_ = {limitPixels(leftMargin), limitPixels(topMargin), limitPixels(rightMargin), limitPixels(bottomMargin)};
}

void FinanceChart::setPlotAreaStyle(int bgColor, int majorHGridColor, int majorVGridColor, int minorHGridColor,
                                    int minorVGridColor) {
    plotArea_ = {bgColor, majorHGridColor, majorVGridColor, minorHGridColor, minorVGridColor};
}

void FinanceChart::setPlotAreaBorder(int borderColor, int borderGap) {
    borderColor_ = borderColor;
    // The gap may be negative. With -1 it cancels the extra pixel that `addIndicator` counts after
    // each plot area, so the next one starts exactly `height` pixels below the start of the one
    // above.
    paneGap_ = limitPixels(borderGap);
}

void FinanceChart::setLegendStyle(const char* font, double fontSize, int fontColor, int bgColor) {
    legendFont_ = {orEmpty(font), fontSize, fontColor};
    legendBgColor_ = bgColor;
}

void FinanceChart::setXAxisStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    xAxisFont_ = {orEmpty(font), fontSize, fontColor};
    xAxisFontAngle_ = fontAngle;
}

void FinanceChart::setYAxisStyle(const char* font, double fontSize, int fontColor, int axisMargin) {
    yAxisFont_ = {orEmpty(font), fontSize, fontColor};
    yAxisMargin_ = limitPixels(axisMargin);
}

void FinanceChart::setLogScale(bool logScale) {
    // The choice is stored before the test for a main chart, so it isn't lost when made early:
    // `addMainChart` applies it by passing the stored value back to this method.
    logScale_ = logScale;
    if (!mainChart_) return;
    if (logScale)
        mainChart_->yAxis()->setLogScale();
    else
        mainChart_->yAxis()->setLinearScale();
}

void FinanceChart::setDateLabelSpacing(int labelSpacing) { dateLabels_.spacing = std::max(labelSpacing, 0); }

void FinanceChart::setDateLabelFormat(const char* yearFormat, const char* firstMonthFormat,
                                      const char* otherMonthFormat, const char* firstDayFormat,
                                      const char* otherDayFormat, const char* firstHourFormat,
                                      const char* otherHourFormat) {
    setIfGiven(dateLabels_.year, yearFormat);
    setIfGiven(dateLabels_.firstMonth, firstMonthFormat);
    setIfGiven(dateLabels_.otherMonth, otherMonthFormat);
    setIfGiven(dateLabels_.firstDay, firstDayFormat);
    setIfGiven(dateLabels_.otherDay, otherDayFormat);
    setIfGiven(dateLabels_.firstHour, firstHourFormat);
    setIfGiven(dateLabels_.otherHour, otherHourFormat);
}

void FinanceChart::setToolTipDateFormat(const char* monthFormat, const char* dayFormat, const char* hourFormat) {
    // An argument may be the result of `getToolTipDateFormat`.
    finance::ToolTipDateFormats formats = toolTipDates_;
    // The new templates go into the copy, so the text that an argument may point to stays intact
    // until all three have been read.
    setIfGiven(formats.month, monthFormat);
    setIfGiven(formats.day, dayFormat);
    setIfGiven(formats.hour, hourFormat);
    toolTipDates_ = std::move(formats);
}

const char* FinanceChart::getToolTipDateFormat() const {
    // The choice is made anew on each call from the stored time stamps, so it may differ after
    // `setData`.
    return toolTipDates_.choose(timeStamps_, extraPoints_).c_str();
}

void FinanceChart::setNumberLabelFormat(const char* formatString) { setIfGiven(numberFormat_, formatString); }

// Panes

XYChart* FinanceChart::addMainChart(int height) {
    // A second call adds another pane and moves `mainChart_` to it; `setLogScale` then no longer
    // touches the earlier one.
    mainChart_ = addIndicator(height);
    // Replaces the margin that `configureYAxis` has just set: 14 becomes 28. Doubling can't
    // overflow, since the setter limits the margin.
    mainChart_->yAxis()->setMargin(2 * yAxisMargin_);
    setLogScale(logScale_);
    return mainChart_;
}

XYChart* FinanceChart::addIndicator(int height) {
    // Limited before it enters any sum. The height and two margins of at most 1 << 24 each still
    // fit an int.
    height = limitPixels(height);
    // Must be read before the new pane joins `panes_`, or it would be the new pane itself.
    XYChart* above = currentChart();
    // The vector holds pointers, so a pane keeps its address when the vector grows. `mainChart_`
    // and the pointers given to callers depend on that.
    XYChart& pane =
        *panes_.emplace_back(std::make_unique<XYChart>(width_, margins_.top + height + margins_.bottom, kTransparent));
    pane.setTrimData(extraPoints_);

    if (above) {
        // Only the lowest pane shows the dates.
        Axis* dates = above->xAxis();
        // Hides the dates of the pane that was lowest until now. `stylePane` sets the colours of
        // the new pane's dates, so it has to run after the copy.
        dates->setColors(kTransparent, kTransparent);
        pane.xAxis()->copyAxis(dates);
        stackHeight_ += paneGap_;
    } else {
        // Only the first pane computes its labels; each later one copies the axis above it. The
        // time stamps must therefore be set before the first pane is added.
        setXLabels(pane.xAxis());
    }
    // Every pane has the margins of the whole stack. They overlap their neighbours, but are transparent.
    addChart(0, stackHeight_, &pane);
    // Panes of 200 and 80 pixels with a gap of 2 start at 0 and 203, and leave the stack 284 high.
    // Margins of 30 and 35 then make a picture of 349.
    stackHeight_ = limitPixels(stackHeight_ + height + 1);
    setSize(width_, stackHeight_ + margins_.top + margins_.bottom);

    stylePane(pane, height);
    return &pane;
}

void FinanceChart::stylePane(XYChart& pane, int height) const {
    pane.setPlotArea(margins_.left, margins_.top, plotWidth(), height, plotArea_.background, kAutoColor, borderColor_)
        ->setGridColor(plotArea_.majorHGrid, plotArea_.majorVGrid, plotArea_.minorHGrid, plotArea_.minorVGrid);
    pane.setAntiAlias(antiAlias_);

    if (legendFont_.color != kTransparent) {
        LegendBox* legend =
            pane.addLegend(margins_.left, margins_.top, false, legendFont_.name.c_str(), legendFont_.size);
        legend->setFontColor(legendFont_.color);
        legend->setBackground(legendBgColor_);
        legend->setMargin(5, 0, 2, 1);
        legend->setSize(plotWidth() + 1, 0);
    }

    Axis* dates = pane.xAxis();
    dates->setIndent(true);
    dates->setTickLength(2, 0);
    dates->setColors(kTransparent, xAxisFont_.color, xAxisFont_.color, xAxisFont_.color);
    dates->setLabelStyle(xAxisFont_.name.c_str(), xAxisFont_.size, xAxisFont_.color, xAxisFontAngle_);

    pane.setYAxisOnRight(axisOnRight_);
    configureYAxis(pane.yAxis(), height);
}

void FinanceChart::configureYAxis(Axis* axis, int height) const {
    if (!axis) return;
    constexpr int kLowPane = 100, kLowPaneTickSpacing = 15;
    axis->setAutoScale(0, 0.05, 0);
    // At exactly 100 pixels the tick density is left alone; at 99 it is set.
    if (height < kLowPane) axis->setTickDensity(kLowPaneTickSpacing);
    axis->setMargin(yAxisMargin_);
    axis->setLabelStyle(yAxisFont_.name.c_str(), yAxisFont_.size, yAxisFont_.color);
    axis->setTickLength(-4, -2);
    axis->setColors(kTransparent, yAxisFont_.color, yAxisFont_.color, yAxisFont_.color);
}

void FinanceChart::setXLabels(Axis* axis) const {
    if (axis) finance::labelDates(*axis, timeStamps_, extraPoints_, plotWidth(), dateLabels_);
}

TextBox* FinanceChart::addPlotAreaTitle(int alignment, const char* text) {
    // The title is drawn on the whole picture, not on a pane, so it needs no pane to exist. It
    // reads the margins now: a top margin of 30 gives a box 29 pixels high.
    TextBox* title = addText(margins_.left, 0, text, "bold", 10, kTextColor, alignment);
    title->setSize(plotWidth() + 1, margins_.top - 1);
    title->setMargin(0);
    return title;
}

// Series

std::string FinanceChart::formatNumber(double value) { return formatValue(value, numberFormat_.c_str()); }

// Returns a string of its own instead of using `indicatorLabel_`, so adding layers doesn't disturb
// the text that `formatIndicatorLabel` handed out.
std::string FinanceChart::legendText(const char* name, DoubleArray data) {
    const int latest = finance::lastValidIndex(data);
    std::string label = orEmpty(name);
    if (!label.empty() && latest >= 0) label += ": " + formatNumber(data.data[latest]);
    return label;
}

const char* FinanceChart::formatIndicatorLabel(const char* name, DoubleArray data) {
    indicatorLabel_ = legendText(name, data);
    return indicatorLabel_.c_str();
}

XYChart* FinanceChart::addLineIndicator(int height, DoubleArray data, int color, const char* name) {
    XYChart* pane = addIndicator(height);
    addLineIndicator2(pane, data, color, name);
    return pane;
}

XYChart* FinanceChart::addBarIndicator(int height, DoubleArray data, int color, const char* name) {
    XYChart* pane = addIndicator(height);
    addBarIndicator2(pane, data, color, name);
    return pane;
}

LineLayer* FinanceChart::addLineIndicator2(XYChart* pane, DoubleArray data, int color, const char* name) {
    // The temporary legend text lives until the whole call has finished, so its pointer stays
    // valid while the layer is added.
    return pane ? pane->addLineLayer(data, color, legendText(name, data).c_str()) : nullptr;
}

BarLayer* FinanceChart::addBarIndicator2(XYChart* pane, DoubleArray data, int color, const char* name) {
    if (!pane) return nullptr;
    BarLayer* layer = pane->addBarLayer(data, color, legendText(name, data).c_str());
    layer->setBorderColor(kTransparent);
    return layer;
}

LineLayer* FinanceChart::addCurve(XYChart* pane, const Curve& curve) {
    return addLineIndicator2(pane, curve.values, curve.color, curve.name.c_str());
}

}  // namespace abc
