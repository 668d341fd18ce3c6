// A drag of the mouse on the upper chart zooms the lower one, through the viewport manager.

#include "examples/gallery.h"

// Draws the same year of data twice, once whole and once for the part selected on the first chart.
// Both charts take their x range from one shared viewport, so what the viewport holds when a chart
// is built decides what it shows.
static Object newFlowChart(const Host& host, const Object& viewport, int height) {
    Object chart = host.create("ZVXYChartRuv", 640, height);
    applyLook(chart);
    chart.call("setPlotArea", 64, 8, 544, height - 36, kClear, -1, kClear, kGrid);
    styleAxis(chart.call("xAxis"), kSilver);
    styleAxis(chart.call("yAxis"), kClear);
    chart.call("yAxis").call("setLinearScale", 0, 120, 40);
    chart.call("setClipping");

    // The fixed seed gives both charts the same series, so the detail really is a part of the
    // whole.
    Object random = host.create("ZVRanSeriesRuv", 17);
    Object area = chart.call("addAreaLayer", random.call("getSeries", 367, 60, -7, 7, 12, 115), faded(kBlue, 75));
    // Daily points, 86400 seconds apart: 2024 has 366 days, so the 367th point falls on 1 January
    // 2025, the end of the full range.
    area.call("setXData", random.call("getDateSeries", 367, host.call("chartTime", 2024, 1, 1), 86400));
    area.call("setBorderColor", kBlue);
    viewport.call("syncDateAxisWithViewPort", "x", chart.call("xAxis"));
    return chart;
}

static Object draw(const Host& host) {
    Object viewport = host.create("ZVViewPortManagerRuv");
    viewport.call("setFullRange", "x", host.call("chartTime", 2024, 1, 1), host.call("chartTime", 2025, 1, 1));
    Object whole = newFlowChart(host, viewport, 104);
    whole.call("xAxis").call("setLabelFormat", "{value|mmm}");
    Object canvas = whole.call("makeChart");

    const int from = 300, to = 390;
    // Marks the selection over the full height of the plot area, which runs from 8 to 76 in a
    // chart 104 high.
    canvas.call("rect", from, 8, to, 76, kAmber, faded(kAmber, 75));
    // The metrics let the viewport turn pixels into a range, so they come before zoomTo. Pixels
    // 300 to 390 of a plot from 64 to 608 are about 43% to 60% of the year, early June to early
    // August.
    viewport.call("setChartMetrics", whole.call("getChartMetrics"));
    viewport.call("zoomTo", host.constant("kDirectionHorizontal"), from, 8, to, 76);
    Object detail = newFlowChart(host, viewport, 216);
    detail.call("xAxis").call("setLabelFormat", "{value|d mmm}");

    Object sheet = newChart(host, "ZVMultiChartRuv", "The river at Tanner's Weir",
                            "Flow in cubic metres per second: the year, and the part selected");
    sheet.call("addChart", 0, 68, whole);
    sheet.call("addChart", 0, 176, detail);
    return sheet;
}

static const Example example(__FILE__, draw);
