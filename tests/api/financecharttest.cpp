/*
 * Drives FinanceChart with short hand-made price series and checks what comes out: positions,
 * pixels, series names, image maps and computed values. The helpers view, stamps, setCloses and
 * setFourDays supply the data, and namesOf and valuesOf read series back as plain vectors. Tests
 * that measure the picture follow one order: setData, then the panes and layers, then makeChart,
 * and only then the coordinates, pixels or hot spots. Tests of names, handed-out texts and
 * computed series read them without drawing.
 */
#include "api/finance/financechart.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <memory>

#include "api/wrappers/chart.h"
#include "tests/support/areas.h"
#include "tests/support/commalocale.h"
#include "tests/support/dataset.h"
#include "tests/support/svgcheck.h"

namespace abc {
namespace {

using Values = std::vector<double>;
using Texts = std::vector<std::string>;
using zovella::test::parseImageMap;
using zovella::test::valuesOf;

constexpr double kDay = 86400;
constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// The result points into the vector, so the vector must outlive it. A temporary, as in view({1,
// 2}), lasts to the end of the full expression.
DoubleArray view(const Values& values) { return {static_cast<int>(values.size()), values.data()}; }

Values stamps(int count, double step) {
    Values times;
    for (int i = 0; i < count; ++i) times.push_back(Chart::chartTime(2021, 1, 1) + i * step);
    return times;
}

/// Every price of a day is its close.
void setCloses(FinanceChart& chart, const Values& closes, const Values& volumes = {}, int extraPoints = 0) {
    const DoubleArray prices = view(closes);
    // The temporary vector of stamps dies with this statement, so the helper relies on setData
    // keeping no pointer into it.
    chart.setData(view(stamps(prices.len, 2 * kDay)), prices, prices, prices, prices, view(volumes), extraPoints);
}

Texts namesOf(XYChart* pane) {
    Texts names;
    for (int i = 0; i < pane->getLayerCount(); ++i)
        for (int k = 0; k < pane->getLayer(i)->getDataSetCount(); ++k)
            if (const char* name = pane->getLayer(i)->getDataSet(k)->getDataName(); name && *name)
                names.push_back(name);
    return names;
}

TEST(FinanceChart, StacksPlotAreasAndSharesTheDates) {
    FinanceChart chart(640);
    setCloses(chart, {1, 2, 3, 4}, {}, 1);
    XYChart* panes[] = {chart.addMainChart(250), chart.addIndicator(75), chart.addROC(75, 1, kRed)};
    chart.addCloseLine(kBlue);
    chart.makeChart();
    EXPECT_EQ(chart.getHeight(), 472);
    EXPECT_EQ(chart.mainChart(), panes[0]);
    EXPECT_EQ(chart.currentChart(), panes[2]);
    // The plots are stacked with 3 pixels between them: 30 + 250 + 3 = 283, then 283 + 75 + 3 =
    // 361. The last one ends at 436, which leaves 36 of the 472 pixels below it.
    const int tops[] = {30, 283, 361};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panes[i]->getAbsOffsetY() + panes[i]->getPlotArea()->getTopY(), tops[i]);
        EXPECT_NEAR(panes[i]->getXCoor(1), 320, 1) << "three points are shown";
    }
    // The extra point is hidden but still feeds the indicators: the rise from its close of 1 to 2
    // is 100 percent, and from 2 to 3 it is 50.
    EXPECT_EQ(valuesOf(*panes[2]->getLayer(0)->getDataSet(0), 2), (Values{100, 50}));
}

TEST(FinanceChart, DrawsItsPanesAsShapesWhenAskedForVectorOutputBeforeOrAfterMakingThem) {
    for (const bool askedFirst : {true, false}) {
        FinanceChart chart(400);
        if (askedFirst) chart.enableVectorOutput();
        setCloses(chart, {1, 2, 3, 4, 5, 6});
        chart.addMainChart(150);
        chart.addCloseLine(kBlue);
        chart.addIndicator(60);
        if (!askedFirst) chart.enableVectorOutput();
        const MemBlock svg = chart.makeChart(kSVG);
        EXPECT_TRUE(zovella::isSoundSvg(svg));
        EXPECT_EQ(std::string_view(svg.data, svg.len).find("<image"), std::string_view::npos) << askedFirst;
        EXPECT_FALSE(zovella::textsOf(svg).empty()) << askedFirst;
    }
}

// The span of the data picks the unit of the labels, and the step between points picks the tool
// tip format. So 864 points of 300 seconds span three days and are labelled by day, while 78 of
// them span 6.5 hours and are labelled by hour.
TEST(FinanceChart, LabelsDatesByTheUnitThatFits) {
    const struct {
        int count;
        double step;
        Texts firstLabels;
        const char* toolTip;
    } cases[] = {
        {120, 31 * kDay, {"Y2021", "Y2022"}, "month"},
        {183, 2 * kDay, {"FM1", "M3", "M5"}, "day"},
        {365, kDay, {"FM1", "M3", "M5"}, "hour"},
        {5, 2 * kDay, {"FD1", "D3", "D5"}, "day"},
        {864, 300, {"FD1", "D2", "D3"}, "hour"},
        {78, 300, {"FH0", "H1", "H2"}, "hour"},
        {1, 0, {"FD1"}, "hour"},
    };
    for (const auto& c : cases) {
        FinanceChart chart(640);
        chart.setDateLabelFormat("Y{value|yyyy}", "FM{value|m}", "M{value|m}", "FD{value|d}", "D{value|d}",
                                 "FH{value|h}", "H{value|h}");
        // A null leaves the format set before in place; otherwise the letters expected below would
        // be missing from the labels.
        chart.setDateLabelFormat(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        chart.setToolTipDateFormat("month", "day", "hour");
        const Values ones(c.count, 1);
        chart.setData(view(stamps(c.count, c.step)), {}, {}, {}, view(ones), {}, 0);
        chart.addMainChart(100);
        chart.addCloseLine(kBlue);
        XYChart* lowest = chart.addMomentum(50, 1, kRed);
        chart.makeChart();

        Texts labels;
        for (const auto& area : parseImageMap(lowest->xAxis()->getHTMLImageMap("", "", "title='{label}'")))
            if (labels.size() < c.firstLabels.size()) labels.push_back(area.attributes.at("title"));
        EXPECT_EQ(labels, c.firstLabels) << c.count;
        EXPECT_STREQ(chart.getToolTipDateFormat(), c.toolTip) << c.count;
    }
}

TEST(FinanceChart, PriceKeyAndToolTipsShowTheDay) {
    // The last day rose from its open, but closed below the day before.
    const Values high{13, 12}, low{9, 9}, open{9, 10}, close{12, 11}, times = stamps(2, 3 * kDay);
    // A candle compares the close with the open, 11 against 10, and is green. An HLOC bar compares
    // it with the close before, 11 against 12, and is red. With an openCount of 1 the last day has
    // no open, so the candle is colored by the close before and the key drops Op.
    const struct {
        bool candles;
        int openCount, color;
        const char* text;
    } cases[] = {{true, 2, kGreen, "Op:10, Hi:12, Lo:9, Cl:11"},
                 {false, 2, kRed, "Op:10, Hi:12, Lo:9, Cl:11"},
                 {true, 1, kRed, "Hi:12, Lo:9, Cl:11"}};
    for (const auto& c : cases) {
        FinanceChart chart(400);
        chart.setNumberLabelFormat("0");
        chart.setNumberLabelFormat(nullptr);
        chart.setData(view(times), view(high), view(low), {c.openCount, open.data()}, view(close), {}, 0);
        XYChart* pane = chart.addMainChart(200);
        // The two calls return pointers to different layer types, so both are cast to void to give
        // the conditional one type.
        c.candles ? void(chart.addCandleStick(kGreen, kRed)) : void(chart.addHLOC(kGreen, kRed));
        DrawArea* picture = chart.makeChart();

        const auto keys = parseImageMap(pane->getLegend()->getHTMLImageMap("", "", "title='{label}'"));
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_EQ(keys[0].attributes.at("title"), c.text);
        const zovella::Rect key = keys[0].bounds();
        EXPECT_EQ(picture->getPixel(key.left + 4, (key.top + key.bottom) / 2), c.color);
        EXPECT_EQ(parseImageMap(chart.getHTMLImageMap("")).back().attributes.at("title"),
                  "[Jan 1, 2021] Op:9, Hi:13, Lo:9, Cl:12");
    }
}

// The sets hold the volumes of higher, lower and unchanged closes. Day one has no earlier close
// and day three repeats the close of 11, so both count as unchanged, as does the fifth volume,
// which has no close. The values are scaled to millions, so 7e6 is stored as 7.
TEST(FinanceChart, VolumesAreSplitByTheChangeOfTheClose) {
    FinanceChart chart(640);
    setCloses(chart, {10, 11, 11, 8}, {5e6, 7e6, 6e6, 2e6, 3e6});
    XYChart* pane = chart.addMainChart(250);
    BarLayer* bars = chart.addVolBars(100, kGreen, kRed, kBlue);
    chart.makeChart();
    EXPECT_EQ(valuesOf(*bars->getDataSet(0), 5), (Values{0, 7, 0, 0, 0}));
    EXPECT_EQ(valuesOf(*bars->getDataSet(1), 5), (Values{0, 0, 0, 2, 0}));
    EXPECT_EQ(valuesOf(*bars->getDataSet(2), 5), (Values{5, 0, 6, 0, 3}));
    EXPECT_STREQ(bars->getDataSet(2)->getDataName(), "Vol: 3M");
    EXPECT_EQ(namesOf(pane).size(), 1u);
    Axis* axis = pane->yAxis2();
    EXPECT_EQ(pane->getYCoor(axis->getMaxValue(), axis), 30 + 164);
}

TEST(FinanceChart, ComparisonsStartLevelWithTheClose) {
    FinanceChart chart(640);
    setCloses(chart, {7, 0, 50, 55, 60}, {}, 1);
    XYChart* pane = chart.addMainChart(250);
    chart.addCloseLine(kBlue);
    // No point can serve as the base: the first is hidden, the close is 0 at the second, the
    // compared value is 0 at the third, and none follows.
    EXPECT_EQ(chart.addComparison(view({1, 2, 0, NoValue}), kRed, "never"), nullptr);
    // The fourth point is the first usable one, so 1100 is drawn level with 55, a ratio of 20. The
    // last value, 4000, then stands at a price of 200, and the price axis has to reach that far.
    LineLayer* index = chart.addComparison(view({1, 2, NoValue, 1100, 4000}), kRed, "Index");
    Axis* percent = chart.setPercentageAxis();
    chart.makeChart();
    EXPECT_EQ(pane->getYCoor(1100, index->getDataSet(0)->getUseYAxis()), pane->getYCoor(55));
    EXPECT_GE(pane->yAxis()->getMaxValue(), 200);
    // The percentage axis takes the first visible close that is not 0, here 50, as its 100, so 55
    // lies at 110. Its labels show the change, so 200 reads 100%.
    EXPECT_EQ(pane->getYCoor(110, percent), pane->getYCoor(55));
    EXPECT_STREQ(percent->getLabel(200), "100%");
}

// NaN and 0 are passed over, so the base of the percentages is 50. The index has NaN on that day
// and is levelled one day later, 11 with 55, which puts 12 level with 60.
TEST(FinanceChart, NeverTakesNaNAsTheBase) {
    FinanceChart chart(640);
    setCloses(chart, {NAN, 0, 50, 55, 60});
    XYChart* pane = chart.addMainChart(250);
    chart.addCloseLine(kBlue);
    Axis* percent = chart.setPercentageAxis();
    LineLayer* index = chart.addComparison(view({7, 7, NAN, 11, 12}), kRed, "Index");
    XYChart* performance = chart.addPerformance(75, kRed);
    chart.makeChart();
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(pane->getYCoor(110, percent), pane->getYCoor(55));
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(pane->getYCoor(12, index->getDataSet(0)->getUseYAxis()), pane->getYCoor(60));
    const Values changes = valuesOf(*performance->getLayer(0)->getDataSet(0), 5);
    EXPECT_EQ(Values(changes.begin() + 1, changes.end()), (Values{-100, 0, 10, 20}));
}

TEST(FinanceChart, NamesSeriesByTheirParametersAndLatestValues) {
    const zovella::CommaLocale locale;
    FinanceChart chart(640);
    setCloses(chart, {10, 20, 40, NoValue}, {100, 90, 95, 95});
    chart.setNumberLabelFormat("0");
    XYChart* pane = chart.addMainChart(250);
    chart.addSimpleMovingAvg(2, kRed);
    chart.addWeightedMovingAvg(4, kRed);
    chart.addEnvelop(2, 0.1, kRed, kBlue);
    chart.addBollingerBand(2, 1.5, kRed, kBlue);
    // The last close is missing, so the names show the latest value there is. The average of 20
    // and 40 is 30, the envelope lies 10 percent to either side, and the band lies 1.5 deviations
    // of 10 away. Four valid closes never come together, so WMA (4) has no value.
    EXPECT_EQ(namesOf(pane),
              (Texts{"SMA (2): 30", "WMA (4)", "Envelop (SMA 2 +/- 10%): 27 - 33", "Bollinger (2, 1.5): 15 - 45"}));
    // The 3-day exponential average gives the newest close half the weight: 10, 15, 27.5. The
    // 1-day average is the close of 40 itself, so the difference is 12.5, shown as 13. A signal
    // line over one day repeats it, which leaves a divergence of 0.
    EXPECT_EQ(namesOf(chart.addMACD(75, 3, 1, 1, kRed, kGreen, kBlue)),
              (Texts{"MACD (3, 1): 13", "EXP (1): 13", "Divergence: 0"}));
    // Volume falls only on the second day, when the close doubles, so the index goes from 100 to
    // 200 and stays there. Its last three days average 200.
    EXPECT_EQ(namesOf(chart.addNVI(75, 3, kRed, kBlue)), (Texts{"NVI: 200", "NVI SMA (3): 200"}));
    EXPECT_EQ(namesOf(chart.addNVI(75, 4, kRed, kBlue)), (Texts{"NVI: 200"}));
}

// With a period of 1 the RSI is 100 after a rise and 0 after a fall, so it runs at 100 around x =
// 1.7 and at 0 around x = 4.7. A range of 30 puts the marks at 80 and 20: 87 and 13 lie beyond
// them and are filled, 53 is not. A range of 0, or one of 60 whose marks leave the scale, fills
// nothing.
TEST(FinanceChart, ThresholdsFillOnlyBeyondTheirMarks) {
    for (const double range : {30.0, 0.0, 60.0}) {
        FinanceChart chart(640);
        setCloses(chart, {1, 2, 3, 4, 3, 2, 1});
        XYChart* pane = chart.addRSI(300, 1, 0, range, kRed, kBlue);
        DrawArea* picture = chart.makeChart();
        const auto colorAt = [&](double x, double y) {
            return picture->getPixel(pane->getXCoor(x), pane->getYCoor(y));
        };
        EXPECT_EQ(colorAt(1.7, 87), range == 30 ? kRed : 0xFFFFFF);
        EXPECT_EQ(colorAt(1.7, 53), 0xFFFFFF);
        EXPECT_EQ(colorAt(4.7, 13), range == 30 ? kBlue : 0xFFFFFF);
        EXPECT_EQ(pane->yAxis()->getMaxValue(), 100);
    }
}

/// Four days whose series are worked by hand: true ranges 4, 5, 5 and 4; close changes +3, -5 and +1.
void setFourDays(FinanceChart& chart) {
    // A true range also reaches to the close before: day two spans 15 - 10, as that close lies
    // below its low, and day three spans 13 - 8, as that close lies above its high.
    const Values high{12, 15, 11, 11}, low{8, 11, 8, 7}, open{9, 12, 10, 8}, close{10, 13, 8, 9}, volume{1, 2, 3, 4};
    chart.setData(view(stamps(4, 2 * kDay)), view(high), view(low), view(open), view(close), view(volume), 0);
}

Values valuesOf(const ArrayMath& series) {
    const DoubleArray values = series.result();
    return {values.data, values.data + values.len};
}

TEST(FinanceChart, ComputesSeriesThatTheCallerOwns) {
    constexpr double X = NoValue;
    struct Case {
        const char* name;
        std::unique_ptr<ArrayMath> series;
        Values expected;
    };
    std::vector<Case> cases;
    {
        FinanceChart chart(640);
        setFourDays(chart);
        const Values rising{1, 2, 3, 4}, dipping{4, 8, 0, 4};
        cases.push_back({"true range", std::unique_ptr<ArrayMath>(chart.computeTrueRange()), {4, 5, 5, 4}});
        cases.push_back({"true low", std::unique_ptr<ArrayMath>(chart.computeTrueLow()), {X, 10, 8, 7}});
        // Among equal highs the latest counts, so the last day has its highest high two days back.
        cases.push_back({"Aroon up", std::unique_ptr<ArrayMath>(chart.computeAroonUp(2)), {X, X, 50, 0}});
        // On day three the low of 8 ties with day one, and the later one counts, so the value is
        // 100 and not 0.
        cases.push_back({"Aroon down", std::unique_ptr<ArrayMath>(chart.computeAroonDn(2)), {X, X, 100, 100}});
        // Rises of 3, 0 and 1 against moves of 3, 5 and 1, each average giving the newest change half the weight.
        cases.push_back({"RSI", std::unique_ptr<ArrayMath>(chart.computeRSI(2)), {X, X, 37.5, 50}});
        cases.push_back({"triangular, two averages of 2",
                         std::unique_ptr<ArrayMath>(chart.computeTriMovingAvg(view(dipping), 3)),
                         {X, X, 5, 3}});
        cases.push_back({"weighted 3, 2, 1",
                         std::unique_ptr<ArrayMath>(chart.computeWeightedMovingAvg(view(rising), 3)),
                         {X, X, (3 * 3 + 2 * 2 + 1) / 6.0, (3 * 4 + 2 * 3 + 2) / 6.0}});
    }
    // The chart and the data are gone by now.
    for (const Case& c : cases) EXPECT_EQ(valuesOf(*c.series), c.expected) << c.name;
}

TEST(FinanceChart, SharesTheTextsAndStylesOfItsPanes) {
    FinanceChart chart(640);
    setFourDays(chart);
    chart.setNumberLabelFormat("1");
    chart.setYAxisStyle("normal", 8, kTextColor, 20);
    chart.setDateLabelFormat(nullptr, nullptr, nullptr, "FD{value|d}", "D{value|d}", nullptr, nullptr);

    // The label takes the last value that is not missing, 2.5 in the first case. With no value the
    // name stands alone, and an empty or null name gives an empty text, not a null pointer.
    const struct {
        const char* name;
        Values data;
        const char* label;
    } labels[] = {
        {"SMA", {1, 2.5, NoValue}, "SMA: 2.5"},
        {"SMA", {NoValue, NoValue}, "SMA"},
        {"", {1}, ""},
        {nullptr, {1}, ""},
    };
    for (const auto& c : labels) EXPECT_STREQ(chart.formatIndicatorLabel(c.name, view(c.data)), c.label);
    EXPECT_STREQ(chart.getHLOCToolTipFormat(),
                 "title='[{xLabel|mmm d, yyyy}] Op:{open|1}, Hi:{high|1}, Lo:{low|1}, Cl:{close|1}'");

    chart.addOHLCLabel(kGreen, kRed, true);  // There is no main chart to take it yet.
    chart.configureYAxis(nullptr, 50);
    chart.setXLabels(nullptr);
    XYChart* pane = chart.addMainChart(200);
    chart.addOHLCLabel(kGreen, kRed, true);
    const Values volumes{1, 2, 3, 4};
    pane->addLineLayer(view(volumes))->setUseYAxis2();
    chart.configureYAxis(pane->yAxis2(), 200);
    XYChart other(640, 100);
    other.setPlotArea(40, 10, 560, 50);
    // The dates go to the axis of a chart that is not one of the panes, so that chart is drawn by
    // itself below before its labels are read.
    chart.setXLabels(other.xAxis());
    DrawArea* picture = chart.makeChart();
    other.makeChart();

    const auto keys = parseImageMap(pane->getLegend()->getHTMLImageMap("", "", "title='{label}'"));
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].attributes.at("title"), "Op:8.0, Hi:11.0, Lo:7.0, Cl:9.0");
    const zovella::Rect key = keys[0].bounds();
    EXPECT_EQ(picture->getPixel(key.left + 4, (key.top + key.bottom) / 2), kGreen) << "the day closed above its open";
    EXPECT_EQ(pane->getYCoor(pane->yAxis2()->getMaxValue(), pane->yAxis2()), 30 + 20) << "the axis keeps its margin";
    Texts dates;
    for (const auto& area : parseImageMap(other.xAxis()->getHTMLImageMap("", "", "title='{label}'")))
        dates.push_back(area.attributes.at("title"));
    EXPECT_EQ(dates, (Texts{"FD1", "D3", "D5", "D7"}));
}

// Two raw pointers are held while later calls make more and longer texts. Storage that moves as it
// grows, or one shared buffer, would leave them dangling or overwritten.
TEST(FinanceChart, TextsHandedOutOutliveTheSeriesAddedAfterThem) {
    FinanceChart chart(640);
    setFourDays(chart);
    const Values data{1, 2.5};
    const char* label = chart.formatIndicatorLabel("A series with a long name", view(data));
    const char* toolTip = chart.getHLOCToolTipFormat();
    chart.addMainChart(200);
    chart.setNumberLabelFormat("{value|2} and a longer format");
    chart.addHLOC(kGreen, kRed);
    chart.addCloseLine(kBlue);
    chart.addVolBars(50, kGreen, kRed, kBlue);
    chart.addLineIndicator(50, view(data), kRed, "Another series whose name is longer still");
    EXPECT_STREQ(label, "A series with a long name: 2.5");
    EXPECT_STREQ(toolTip, "title='[{xLabel|mmm d, yyyy}] Op:{open|P3}, Hi:{high|P3}, Lo:{low|P3}, Cl:{close|P3}'");
}

TEST(FinanceChart, VectorOutputReachesEveryPane) {
    FinanceChart chart(300);
    chart.enableVectorOutput();
    setCloses(chart, {1, 2, 3});
    chart.addMomentum(50, 1, kRed)->enableVectorOutput();
    chart.addROC(50, 1, kRed);
    const MemBlock bytes = chart.makeChart(kSVG);
    const std::string_view svg(bytes.data, bytes.len);
    EXPECT_THAT(zovella::textsOf(svg), testing::Contains(testing::HasSubstr("Momentum")));
    EXPECT_THAT(zovella::textsOf(svg), testing::Contains(testing::HasSubstr("ROC")));
    EXPECT_EQ(svg.find("<image"), svg.npos);
}

TEST(FinanceChart, AddsNothingWithoutAMainChart) {
    FinanceChart chart(640);
    const Values data{1, 2, 3};
    setCloses(chart, data, data);
    chart.setLogScale(true);
    // The list is evaluated from left to right, so currentChart is asked last, after the attempts
    // to add layers.
    const void* const results[] = {chart.addHLOC(kRed, kBlue),
                                   chart.addCandleStick(kRed, kBlue),
                                   chart.addCloseLine(kRed),
                                   chart.addVolBars(50, kRed, kGreen, kBlue),
                                   chart.setPercentageAxis(),
                                   chart.addComparison(view(data), kRed, "c"),
                                   chart.addDonchianChannel(2, kRed, kBlue),
                                   chart.addParabolicSAR(0.02, 0.02, 0.2, kSquareSymbol, 5, kRed, kBlue),
                                   chart.currentChart()};
    for (const void* result : results) EXPECT_EQ(result, nullptr);
}

// Here n stands in turn for margins, label spacing, heights and periods, together with series of
// unequal length. The outcome asked for is just a PNG that is not empty.
TEST(FinanceChart, SurvivesExtremeSettingsAndData) {
    const Values odd{0, NAN, INFINITY, -1e308, NoValue, 5, 1e308}, shorter{1, 2};
    for (const int n : {0, -1, 40, INT_MAX, INT_MIN}) {
        FinanceChart chart(80);  // With margins of 40, the plot has no width.
        chart.setMargins(n, 10, n, 10);
        chart.setDateLabelSpacing(n);
        chart.setYAxisStyle(nullptr, 8, 0, n);
        chart.setData(view(odd), view(shorter), view(odd), {}, view(odd), view(odd), n == INT_MAX ? n : 0);
        chart.addMainChart(60);
        chart.addCandleStick(kRed, kBlue);
        chart.addVolBars(n, kRed, kGreen, kBlue);
        chart.addWeightedMovingAvg(n, kRed);
        chart.addBollingerBand(n, NAN, kRed, kBlue);
        chart.addComparison(view(odd), kRed, nullptr);
        chart.setPercentageAxis();
        chart.addADX(30, n, kRed, kGreen, kBlue);
        chart.addAroonOsc(30, n, kRed);
        chart.addDPO(30, n, kRed);
        chart.addCCI(0, n, kRed, INFINITY, kGreen, kBlue);
        chart.addStochRSI(-1, n, kRed, 30, kGreen, kBlue);
        EXPECT_GT(chart.makeChart(kPNG).len, 0) << n;
    }
}

}  // namespace
}  // namespace abc
