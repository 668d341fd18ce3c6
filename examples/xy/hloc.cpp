// High-low-open-close marks, coloured by the day's direction.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "Cocoa futures in spring", "Daily range with open and close, per tonne");
    chart.call("setPlotArea", 64, 80, 544, 280, kClear, -1, kClear, kGrid);

    Object table = host.create("ZVRanTableRuv", 21, 5, 45);
    table.call("setDateCol", 0, host.call("chartTime", 2024, 3, 4), 86400, true);
    // Columns 1 to 4 become high, low, open and close, the same order in which addHLOCLayer takes
    // them below.
    table.call("setHLOCCols", 1, 3200, -45, 50);
    const auto column = [&](int i) { return table.call("getCol", i).call("Values"); };

    chart.call("xAxis").call("setLabels", column(0), "{value|d mmm}");
    // With 21 rows and a step of 5, labels stand at rows 0, 5, 10, 15 and 20; a date under every
    // mark would crowd the axis.
    chart.call("xAxis").call("setLabelStep", 5);
    chart.call("yAxis").call("setLabelFormat", "{value|,}");
    chart.call("addHLOCLayer", column(1), column(2), column(3), column(4), kTeal, kCoral).call("setLineWidth", 2);
    return chart;
}

static const Example example(__FILE__, draw);
