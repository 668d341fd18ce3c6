// Candlesticks with a moving average.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "Fernhill Timber", "Share price, weekly");
    Object table = host.create("ZVRanTableRuv", 8, 5, 40);
    table.call("setDateCol", 0, host.call("chartTime", 2024, 1, 8), 7 * 86400);
    // Fills four columns from number 1 on: high, low, open and close. Column 0 holds the dates, 7
    // * 86400 seconds apart, and column 4 the closing price.
    table.call("setHLOCCols", 1, 64, -2.5, 2.8);
    const auto column = [&](int i) { return table.call("getCol", i).call("Values"); };

    chart.call("xAxis").call("setLabels", column(0), "{value|d mmm}");
    chart.call("xAxis").call("setLabelStep", 5);
    chart.call("yAxis").call("setAutoScale", 0.05, 0.05, 0);

    // The average is taken over the closing prices. movAvg replaces the values inside this array,
    // so it has to run before Values is read for the spline.
    Object average = host.create("ZVArrayRuv", column(4));
    average.call("movAvg", 6);
    chart.call("addSplineLayer", average.call("Values"), kBlue, "Six-week average").call("setLineWidth", 2);
    chart.call("addCandleStickLayer", column(1), column(2), column(3), column(4), kTeal, kCoral, kMuted)
        .call("setDataWidth", 9);
    addLegend(chart).call("setLineStyleKey");
    return chart;
}

static const Example example(__FILE__, draw);
