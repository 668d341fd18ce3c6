// Lines on a logarithmic axis with minor grid lines.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "Three ways to find a record", "Microseconds per lookup, by number of records");
    chart.call("getPlotArea").call("setGridColor", kGrid, kClear, kMist);
    // These are plain labels at equal distances, but each stands for ten times the one before, so
    // the x axis reads as logarithmic too.
    chart.call("xAxis").call("setLabels", {"100", "1,000", "10,000", "100,000", "1 million", "10 million"});
    chart.call("xAxis").call("setIndent", true);
    // Six powers of ten hold every value, from 0.021 to 8300. On a linear axis the tree and the
    // hash table would both lie flat on the bottom beside a scan of 8300. A value of 0 has no
    // place here.
    chart.call("yAxis").call("setLogScale", 0.01, 10000, 10, host.call("kLinearTick"));
    chart.call("yAxis").call("setLabelFormat", "{value|,}");

    Object lines = chart.call("addLineLayer");
    lines.call("addDataSet", {0.09, 0.7, 6.4, 61, 720, 8300}, kCoral, "Scan")
        .call("setDataSymbol", host.constant("kCircleSymbol"), 9, kCoral, kWhite);
    lines.call("addDataSet", {0.05, 0.09, 0.16, 0.34, 0.9, 2.1}, kBlue, "Tree")
        .call("setDataSymbol", host.constant("kDiamondSymbol"), 11, kBlue, kWhite);
    lines.call("addDataSet", {0.021, 0.022, 0.027, 0.04, 0.09, 0.13}, kTeal, "Hash table")
        .call("setDataSymbol", host.constant("kSquareSymbol"), 9, kTeal, kWhite);
    lines.call("setLineWidth", 2);
    addLegend(chart);
    return chart;
}

static const Example example(__FILE__, draw);
