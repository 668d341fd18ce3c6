/*
 * Draws a fixed set of small charts, one function per kind, and returns their encoded bytes. A
 * draw function builds its chart from the shared arrays below and passes it to finish, which adds
 * the same title, text and legend, encodes the picture in several formats and fetches the image
 * map. drawSampleChart selects a function from a table by index, so a caller can loop over the
 * samples without knowing the chart classes.
 */
#include "tests/api/samplecharts.h"

#include "api/finance/financechart.h"
#include "api/wrappers/chart.h"
#include "api/wrappers/meter.h"
#include "api/wrappers/piechart.h"
#include "api/wrappers/polarchart.h"
#include "api/wrappers/pyramidchart.h"
#include "api/wrappers/randomdata.h"
#include "api/wrappers/threedchart.h"
#include "api/wrappers/xychart.h"
#include "tests/support/bytes.h"

namespace zovella::test {
namespace {

constexpr int kWidth = 200, kHeight = 160;

constexpr double kXValues[] = {0, 1, 2, 3}, kLowValues[] = {2, 1, 4, 3}, kHighValues[] = {6, 9, 7, 8.5};
constexpr double kGridValues[] = {1, 2, 3, 2, 2, 5, 6, 3, 3, 7, 9, 4, 1, 3, 4, 2};
constexpr const char* kNameTexts[] = {"North", "East", "South", "West"};
// These views hold pointers and hand-written lengths, so a length must change along with its
// array. The grid has 16 values because it is used with kX on both axes, 4 by 4.
const DoubleArray kX{4, kXValues}, kLow{4, kLowValues}, kHigh{4, kHighValues}, kGrid{16, kGridValues};
const StringArray kNames{4, kNameTexts};

// The output owns its bytes, so it stays valid after the caller's chart is destroyed on return.
ChartOutput finish(abc::BaseChart& chart) {
    chart.enableVectorOutput();
    // Mixes accented Latin letters, inline markup and Hebrew, which runs from right to left, so
    // that one title takes several paths through the text layout.
    chart.addTitle("Größe <*font=bold,color=CC0000*>x<*super*>2<*/font*> \u05D0\u05D1");
    chart.addText(2, 40, "slanted", "italic", 9, 0x0000FF, kTopLeft, 30);
    chart.addLegend(2, 130, false, "no such font", 7);

    ChartOutput output;
    const auto bytesAs = [&](int format) { return bytesOf(chart.makeChart(format)); };
    for (const int format : {kPNG, kGIF, kJPG, kWMP, kBMP}) output.raster += bytesAs(format);
    output.svg = bytesAs(kSVG);
    // The image map may be null, and a string must not be assigned from a null pointer; imageMap
    // then keeps its initial value.
    if (const char* map = chart.getHTMLImageMap("page", nullptr, "title='{value|2}'")) output.imageMap = map;
    return output;
}

ChartOutput drawLayers() {
    abc::XYChart chart(kWidth, kHeight, abc::Chart::metalColor(0xFFEE44));
    chart.setPlotArea(30, 25, 150, 100);
    chart.xAxis()->setLabels(kNames);
    abc::LineLayer* line = chart.addLineLayer(kLow, chart.dashLineColor(0x008000), "line");
    // The area between two lines needs both line objects, so the spline layer is added within the
    // call to supply the second one.
    chart.addInterLineLayer(line->getLine(), chart.addSplineLayer(kHigh)->getLine(), 0x40FF0000);
    chart.addStepLineLayer(kHigh);
    chart.addScatterLayer(kX, kHigh, "points", kGlassSphereShape, 11);
    chart.addTrendLayer(kHigh)->addConfidenceBand(0.9, 0x40000080);
    chart.addHLOCLayer(kHigh, kLow, kLow, kHigh);
    chart.addBoxWhiskerLayer(kHigh, kLow);
    chart.addBarLayer(kLow, kAutoColor, "bars", 4)->setDataLabelStyle();
    chart.addAreaLayer(kHigh);
    return finish(chart);
}

ChartOutput drawContours() {
    abc::XYChart chart(kWidth, kHeight);
    chart.setPlotArea(30, 25, 110, 100);
    chart.addVectorLayer(kX, kX, kHigh, kHigh);
    chart.addContourLayer(kX, kX, kGrid)->setColorAxis(150, 25, kTopLeft, 100, kRight);
    return finish(chart);
}

ChartOutput drawPie() {
    abc::PieChart chart(kWidth, kHeight);
    chart.setPieSize(100, 80, 40);
    chart.setData(kHigh, kNames);
    chart.set3D();
    return finish(chart);
}

ChartOutput drawPolar() {
    abc::PolarChart chart(kWidth, kHeight);
    chart.setPlotArea(100, 80, 45);
    chart.angularAxis()->setLabels(kNames);
    chart.addLineLayer(kHigh);
    chart.addSplineLineLayer(kHigh);
    chart.addAreaLayer(kX);
    chart.addSplineAreaLayer(kLow);
    chart.addVectorLayer(kLow, kX, kHigh, kHigh);
    return finish(chart);
}

ChartOutput drawDial() {
    abc::AngularMeter chart(kWidth, kHeight);
    chart.setMeter(100, 85, 55, -120, 120);
    chart.setScale(0, 10, 2, 1);
    // On a scale of 0 to 10 spread over -120 to 120 degrees, 7 points to -120 + 0.7 * 240 = 48
    // degrees.
    chart.addPointer(7);
    return finish(chart);
}

ChartOutput drawGauge() {
    abc::LinearMeter chart(kWidth, kHeight);
    chart.setMeter(20, 70, 160, 20, kTop);
    chart.setScale(0, 10, 2);
    chart.addZone(0, 4, 0x99FF99, "low");
    chart.addPointer(7);
    return finish(chart);
}

ChartOutput drawSurface() {
    abc::SurfaceChart chart(kWidth, kHeight);
    chart.setPlotRegion(100, 80, 70, 70, 50);
    chart.setData(kX, kX, kGrid);
    return finish(chart);
}

ChartOutput drawCloud() {
    abc::ThreeDScatterChart chart(kWidth, kHeight);
    chart.setPlotRegion(100, 80, 70, 70, 50);
    chart.addScatterGroup(kX, kLow, kHigh, "cloud");
    return finish(chart);
}

ChartOutput drawPyramid() {
    abc::PyramidChart chart(kWidth, kHeight);
    chart.setPyramidSize(100, 80, 80, 90);
    chart.setData(kHigh, kNames);
    chart.setViewAngle(15, 20);
    return finish(chart);
}

ChartOutput drawDashboard() {
    // The outer chart is given a pointer to this one, so the member is declared first: locals are
    // destroyed in reverse order, and it outlives the chart that refers to it. It also gets its
    // own enableVectorOutput, as finish sees just the outer chart.
    abc::PieChart member(100, 100);
    member.setPieSize(50, 50, 25);
    member.setData(kLow);
    member.enableVectorOutput();
    abc::MultiChart chart(kWidth, kHeight);
    chart.addChart(80, 25, &member);
    return finish(chart);
}

ChartOutput drawPrices() {
    abc::FinanceSimulator share(7, abc::Chart::chartTime(2024, 1, 8), abc::Chart::chartTime(2024, 2, 16), 86400);
    abc::FinanceChart chart(kWidth);
    // The 5 extra points at the start are hidden but feed the 5-day RSI below. It has no value for
    // its first five points, so its line can begin at the left edge of the plot.
    chart.setData(share.getTimeStamps(), share.getHighData(), share.getLowData(), share.getOpenData(),
                  share.getCloseData(), share.getVolData(), 5);
    chart.addMainChart(70);
    chart.addCandleStick(0x00AA00, 0xCC0000);
    chart.addRSI(40, 5, 0x800080, 20, 0xFF0000, 0x0000FF);
    return finish(chart);
}

constexpr ChartOutput (*kSamples[])() = {drawLayers,  drawContours, drawPie,     drawPolar,     drawDial,  drawGauge,
                                         drawSurface, drawCloud,    drawPyramid, drawDashboard, drawPrices};
// Ties the table to the count that callers loop up to; a sample added in one place alone does not
// compile.
static_assert(std::size(kSamples) == kSampleChartCount);

}  // namespace

// The index is not checked, so it must lie between 0 and kSampleChartCount - 1.
ChartOutput drawSampleChart(int index) { return kSamples[index](); }

}  // namespace zovella::test
