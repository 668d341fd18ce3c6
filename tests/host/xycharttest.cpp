// Charts built through the host against the same charts built through the flat entries. The flat side spells out
// every value that a default or a short form supplies.

#include <zovella/constants.h>

#include "api/flat/axis.h"
#include "api/flat/barlayer.h"
#include "api/flat/basechart.h"
#include "api/flat/boxlayer.h"
#include "api/flat/chart.h"
#include "api/flat/contourlayer.h"
#include "api/flat/drawobj.h"
#include "api/flat/layer.h"
#include "api/flat/linelayer.h"
#include "api/flat/trendlayer.h"
#include "api/flat/vectorlayer.h"
#include "api/flat/xychart.h"
#include "tests/host/hostfixture.h"

namespace zovella::test {
namespace {

using standin::Color;

// Each set has four values, which is why the flat calls below pass 4 as the length.
constexpr double kTops[] = {31, 38, 29, 35}, kBottoms[] = {18, 22, 15, 27};
constexpr double kHighs[] = {44, 47, 41, 39}, kLows[] = {9, 12, 6, 17}, kMiddles[] = {24, 33, 21, 30};
constexpr int kColors[] = {0xC03020, 0x20A040, 0x3050D0, 0xD0A010};
constexpr const char* kNames[] = {"Ash", "Elm", "Fir", "Oak"};
constexpr int kRed = 0xCC2211, kGreen = 0x11AA33, kBlue = 0x2244DD;

// Holds one chart built through the host and one built through the flat entries. A test gives both
// the same content and calls compare, which then leaves a new empty pair, so one test can check
// several cases in turn.
class HostXYChart : public HostTest {
protected:
    HostXYChart() { start(); }
    // The hosted chart is released by its handle, but the flat one must be destroyed by hand.
    ~HostXYChart() override { CBaseChart_destroy(base); }

    /// Expects the same picture and image map on both sides, and then starts two new charts.
    void compare(const char* what) {
        const char* bytes = nullptr;
        int length = 0;
        // A failure returns from here before the chart is destroyed, so base stays valid for the
        // destructor of the fixture.
        ASSERT_TRUE(CBaseChart_makeChart2(base, kBMP, &bytes, &length)) << what;
        // The length is passed because picture bytes may contain zeros. Comparing inside
        // EXPECT_TRUE keeps the raw bytes out of a failure message.
        EXPECT_TRUE(chart.call("makeChart", kBMP).asString() == std::string(bytes, length)) << what;
        const char* map = CBaseChart_getHTMLImageMap(base, "page", nullptr, nullptr, 0, 0);
        // The flat entry may give null for a map, which is compared as an empty string.
        EXPECT_EQ(chart.call("getHTMLImageMap", "page").asString(), map ? map : "") << what;
        // The bytes and the map have been used by now. Layers and axes taken from this chart must
        // not be used after compare either.
        CBaseChart_destroy(base);
        start();
    }

    Object chart;
    XYChartInternal* flat = nullptr;
    // The same chart as flat, seen as its base type, so only one of the two pointers is destroyed.
    BaseChartInternal* base = nullptr;

private:
    void start() {
        chart = host.create("ZVXYChartRuv", 330, 240);
        chart.call("setPlotArea", 45, 50, 220, 140);
        chart.call("addLegend", 5, 2, false);

        flat = CXYChart_create(330, 240, kBackgroundColor, kTransparent, 0);
        base = XYChart2BaseChart(flat);
        // The hosted call gives only the position and size. The colours written out here are the
        // defaults it must supply.
        CXYChart_setPlotArea(flat, 45, 50, 220, 140, kTransparent, -1, -1, 0xC0C0C0, kTransparent);
        CBaseChart_addLegend(base, 5, 2, false, "", 10);
    }
};

TEST_F(HostXYChart, AddsBarsLinesAndAreas) {
    chart.call("addBarLayer", kTops, Color{kRed}, "Tops", 7).call("setBarGap", 0.45);
    // The hosted form has a single gap, so the second one must arrive as NoValue.
    CBarLayer_setBarGap(CXYChart_addBarLayer(flat, kTops, 4, kRed, "Tops", 7), 0.45, NoValue);
    compare("one colour");

    chart.call("addBarLayer", kTops, kColors, 6);
    // The short form without names must pass none, and still take the 6 as the last argument. The
    // next pair does the reverse: names are given and the last argument falls back to 0.
    CXYChart_addBarLayer3(flat, kTops, 4, kColors, 4, nullptr, 0, 6);
    chart.call("addBarLayer", kLows, kColors, kNames);
    CXYChart_addBarLayer3(flat, kLows, 4, kColors, 4, kNames, 4, 0);
    compare("a colour for each bar");

    const Object bars = chart.call("addBarLayer");
    bars.call("addDataSet", kTops);
    // An array object is accepted where the line above passes plain numbers.
    bars.call("addDataSet", host.create("ZVArrayRuv", kLows), kBlue, "Lows");
    bars.call("setBarGap", 0.3);
    // A bar layer made without arguments must equal kSide with a last argument of 0.
    BarLayerInternal* flatBars = CXYChart_addBarLayer2(flat, kSide, 0);
    CLayer_addDataSet(BarLayer2Layer(flatBars), kTops, 4, -1, nullptr);
    CLayer_addDataSet(BarLayer2Layer(flatBars), kLows, 4, kBlue, "Lows");
    CBarLayer_setBarGap(flatBars, 0.3, NoValue);
    compare("bars side by side");

    const Object upper = chart.call("addSplineLayer", kTops, kGreen, "Tops");
    const Object lower = chart.call("addLineLayer", host.create("ZVArrayRuv", kMiddles));
    // Both getLine calls leave out the index, which must mean data set 0, as the flat side spells
    // out.
    chart.call("addInterLineLayer", upper.call("getLine"), lower.call("getLine"), kRed, kBlue);
    chart.call("addStepLineLayer").call("addDataSet", kHighs);
    chart.call("addAreaLayer", kLows, kBlue, "Lows", 4);
    LineLayerInternal* flatUpper = SplineLayer2LineLayer(CXYChart_addSplineLayer(flat, kTops, 4, kGreen, "Tops"));
    LineLayerInternal* flatLower = CXYChart_addLineLayer(flat, kMiddles, 4, -1, nullptr, 0);
    CXYChart_addInterLineLayer(flat, CLineLayer_getLine(flatUpper, 0), CLineLayer_getLine(flatLower, 0), kRed, kBlue);
    // The layer starts with no data, given as null and length 0, and gets its only data set on the
    // next line.
    StepLineLayerInternal* steps = CXYChart_addStepLineLayer(flat, nullptr, 0, -1, nullptr);
    CLayer_addDataSet(LineLayer2Layer(StepLineLayer2LineLayer(steps)), kHighs, 4, -1, nullptr);
    CXYChart_addAreaLayer(flat, kLows, 4, kBlue, "Lows", 4);
    compare("lines");
}

TEST_F(HostXYChart, FillsInWhatTheShortBoxFormsLack) {
    chart.call("addHLOCLayer", kHighs, kLows, kTops);
    // Without closing values the flat entry gets null with length 0, and -1 for the colour.
    CXYChart_addHLOCLayer(flat, kHighs, 4, kLows, 4, kTops, 4, nullptr, 0, -1);
    compare("no close");

    chart.call("addHLOCLayer", kHighs, kLows, kTops, kMiddles, kGreen, kRed, kHLOCUpDown);
    // The lead value that the short form lacks is passed as -1.7e308.
    CXYChart_addHLOCLayer3(flat, kHighs, 4, kLows, 4, kTops, 4, kMiddles, 4, kGreen, kRed, kHLOCUpDown, -1.7e308);
    compare("no lead value");

    chart.call("addCandleStickLayer", kHighs, kLows, kTops, kMiddles);
    CXYChart_addCandleStickLayer(flat, kHighs, 4, kLows, 4, kTops, 4, kMiddles, 4, -1, 0, kLineColor);
    compare("candles");

    // Only the upper whiskers are given, so the lower ones and the middle marks must both arrive
    // as null with length 0.
    chart.call("addBoxWhiskerLayer", kTops, kBottoms, kHighs).call("setBoxColors", kColors);
    CBoxWhiskerLayer_setBoxColors(
        CXYChart_addBoxWhiskerLayer(flat, kTops, 4, kBottoms, 4, kHighs, 4, nullptr, 0, nullptr, 0, -1, kLineColor, -1),
        kColors, 4, nullptr, 0);
    compare("upper whiskers only");

    chart.call("addBoxWhiskerLayer2", kTops, kBottoms, kHighs, kLows);
    // Here the middle marks, colours and names are all absent, and the gap defaults to 0.5. The
    // case after it gives 0.8, so a default that overrode the caller would show.
    CXYChart_addBoxWhiskerLayer2(flat, kTops, 4, kBottoms, 4, kHighs, 4, kLows, 4, nullptr, 0, nullptr, 0, 0.5, nullptr,
                                 0);
    compare("no colours");

    chart.call("addBoxWhiskerLayer2", kTops, kBottoms, kHighs, kLows, kMiddles, kColors, 0.8);
    CXYChart_addBoxWhiskerLayer2(flat, kTops, 4, kBottoms, 4, kHighs, 4, kLows, 4, kMiddles, 4, kColors, 4, 0.8,
                                 nullptr, 0);
    compare("no names");
}

TEST_F(HostXYChart, PlotsPointsOverNumbersAndDates) {
    std::vector<Value> dates;
    std::vector<double> times;
    for (const int day : {3, 8, 14, 27}) {
        // The host takes date objects while the flat entries take numbers, so each moment is made
        // twice: day 3 is 06:00 on 3 May 2021 in both lists. The pictures match only if the
        // binding converts dates as chartTime does.
        dates.push_back(host.date(2021, 5, day, 6));
        times.push_back(CChart_chartTime(2021, 5, day, 6, 0, 0));
    }

    const Object points = chart.call("addScatterLayer", dates, kTops, "Tops", kDiamondSymbol, 9, kRed, kBlue);
    // The result must carry the specific class, since setSymbolScale is called on it next.
    EXPECT_EQ(points.className(), "ZVScatterLayerRuv");
    points.call("setSymbolScale", kLows);
    chart.call("addTrendLayer", dates, kTops, kGreen).call("addConfidenceBand", 0.8, 0x80FFCC00);
    // This layer is made from values alone and gets its dates afterwards, so setXData has to
    // convert them too.
    chart.call("addLineLayer", kMiddles).call("setXData", dates);
    CLineLayer_setSymbolScale(
        CXYChart_addScatterLayer(flat, times.data(), 4, kTops, 4, "Tops", kDiamondSymbol, 9, kRed, kBlue), kLows, 4, 0,
        nullptr, 0, 0);
    // The cast is needed because 0x80FFCC00 does not fit a signed int. The hosted call passes the
    // unsigned literal and must end up with the same bits.
    CTrendLayer_addConfidenceBand(CXYChart_addTrendLayer2(flat, times.data(), 4, kTops, 4, kGreen, nullptr, 0), 0.8,
                                  static_cast<int>(0x80FFCC00), kTransparent, -1, -1, -1, -1);
    CLayer_setXData(LineLayer2Layer(CXYChart_addLineLayer(flat, kMiddles, 4, -1, nullptr, 0)), times.data(), 4);
    compare("dates");

    chart.call("addVectorLayer", kLows, kTops, kHighs, kMiddles, kPixelScale, kBlue, "Wind").call("setVectorMargin", 6);
    CVectorLayer_setVectorMargin(
        CXYChart_addVectorLayer(flat, kLows, 4, kTops, 4, kHighs, 4, kMiddles, 4, kPixelScale, kBlue, "Wind"), 6,
        NoValue);
    compare("vectors");

    // Two positions each way make a grid of 2 by 2, which matches the four values of kTops.
    const double x[] = {0, 4}, y[] = {1, 7};
    const Object contours = chart.call("addContourLayer", x, y, kTops);
    contours.call("setExactContour", false);
    // A gradient switched on without colours must reach the flat entry as a null list of length 0,
    // followed by -1 twice.
    contours.call("setColorAxis", 275, 50, kTopLeft, 130, kRight).call("setColorGradient", true);
    ContourLayerInternal* flatContours = CXYChart_addContourLayer(flat, x, 2, y, 2, kTops, 4);
    CContourLayer_setExactContour(flatContours, false, false);
    CColorAxis_setColorGradient(CContourLayer_setColorAxis(flatContours, 275, 50, kTopLeft, 130, kRight), true, nullptr,
                                0, -1, -1);
    compare("contours");
}

TEST_F(HostXYChart, DressesAxesAndLabels) {
    const Object y = chart.call("yAxis");
    y.call("setLinearScale", 5, 50, 15, 5);
    y.call("setTitle", "Height");
    y.call("setTickLength", 7, 3);
    // The colour is passed as a Color here and as plain integers elsewhere; both forms must find
    // their overload.
    y.call("addMark", 26, kRed, "Mean").call("setFontColor", Color{kGreen});
    chart.call("yAxis2").call("syncAxis", y, 2, 11);
    chart.call("xAxis").call("setLabels", kNames).call("setFontAngle", 30);
    chart.call("getPlotArea").call("setAltBgColor", true, 0xFFEEDD, 0xDDEEFF);
    const Object line = chart.call("addLineLayer", kTops, kGreen);
    line.call("addCustomDataLabel", 0, 2, "Dip").call("setMargin", 1, 9, 3, 6);
    // The symbol comes from a host function called with 5, and the flat side passes the number
    // 0x500D that it must give.
    line.call("getDataSet", 0).call("setDataSymbol", host.call("StarShape", 5), 13, kBlue);
    line.call("getDataSet", 0).call("setDataLabelStyle");

    // Held in a variable because the second axis is synced to it further down.
    AxisInternal* flatY = CXYChart_yAxis(flat);
    CAxis_setLinearScale(flatY, 5, 50, 15, 5);
    CAxis_setTitle(flatY, "Height", nullptr, 8, kTextColor);
    CAxis_setTickLength2(flatY, 7, 3);
    // The flat side has to convert the mark to a text box first, while the hosted mark answers the
    // inherited method directly.
    CTextBox_setFontColor(Mark2TextBox(CAxis_addMark(flatY, 26, kRed, "Mean", "", 8)), kGreen);
    CAxis_syncAxis(CXYChart_yAxis2(flat), flatY, 2, 11);
    CTextBox_setFontAngle(CAxis_setLabels(CXYChart_xAxis(flat), kNames, 4), 30, false);
    CPlotArea_setAltBgColor(CXYChart_getPlotArea(flat), true, 0xFFEEDD, 0xDDEEFF, -1);
    LayerInternal* flatLine = LineLayer2Layer(CXYChart_addLineLayer(flat, kTops, 4, kGreen, nullptr, 0));
    CTextBox_setMargin2(CLayer_addCustomDataLabel(flatLine, 0, 2, "Dip", nullptr, 8, kTextColor, 0), 1, 9, 3, 6);
    CDataSet_setDataSymbol(CLayer_getDataSet(flatLine, 0), 0x500D, 13, kBlue, -1, 1);
    // Called without arguments, the hosted method must supply no font, size 8 and two zeros.
    CDataSet_setDataLabelStyle(CLayer_getDataSet(flatLine, 0), nullptr, 8, 0, 0);
    compare("axes");
}

TEST_F(HostXYChart, DressesTheChart) {
    // The gradient is made by the same chart that uses it as its background, and the flat side
    // does likewise.
    chart.call("setBackground", chart.call("linearGradientColor", 3, 9, 200, 150, 0xFFFFEE, 0xCCDDFF), kBlue, 2);
    chart.call("setColor", 2, kRed);
    chart.call("addTitle", kBottom, "Trees");
    chart.call("addText", 280, 60, "Note", "", 11, kGreen, kLeft, 40);
    chart.call("addLine", 4, 30, 300, 41).call("setWidth", 3);
    chart.call("addTable", 270, 120, kTopLeft, 1, 2).call("setText", 0, 1, "Cell").call("setBackground", 0xFFFF00);
    // The integer 2 picks another overload than the false in start, so the flat side uses
    // addLegend2.
    const Object legend = chart.call("addLegend", 20, 4, 2);
    legend.call("addKey", "Last", kBlue);
    // A leading integer selects the form with a position, which is addKey2 on the flat side.
    legend.call("addKey", -1, "First", kGreen, 3);

    CBaseChart_setBackground(base, CBaseChart_linearGradientColor(base, 3, 9, 200, 150, 0xFFFFEE, 0xCCDDFF, false),
                             kBlue, 2);
    // Setting one colour is passed on as a list of length 1 that starts at index 2.
    CBaseChart_setColors(base, 2, &kRed, 1);
    CBaseChart_addTitle2(base, kBottom, "Trees", nullptr, 12, kTextColor, kTransparent, kTransparent);
    CBaseChart_addText(base, 280, 60, "Note", nullptr, 11, kGreen, kLeft, 40, false);
    CLine_setWidth(CBaseChart_addLine(base, 4, 30, 300, 41, kLineColor, 1), 3);
    TextBoxInternal* cell = CZVMLTable_setText(CBaseChart_addTable(base, 270, 120, kTopLeft, 1, 2), 0, 1, "Cell");
    // The background goes to the cell that setText returned, not to the whole table.
    CBox_setBackground(TextBox2Box(cell), 0xFFFF00, -1, 0);
    LegendBoxInternal* flatLegend = CBaseChart_addLegend2(base, 20, 4, 2, "", 10);
    CLegendBox_addKey(flatLegend, "Last", kBlue, -1, nullptr);
    CLegendBox_addKey2(flatLegend, -1, "First", kGreen, 3, nullptr);
    compare("boxes");
}

}  // namespace
}  // namespace zovella::test
