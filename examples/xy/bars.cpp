// Bars side by side, each with its value.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "Library loans by branch", "Thousands of items");
    chart.call("xAxis").call("setLabels", {"Harbour", "Old Town", "Millfield", "Northgate", "The Heath"});

    Object bars = chart.call("addBarLayer", host.constant("kSide"));
    // Values match the labels by position, five to each set: Harbour has 84 last year beside 97
    // this year. A new branch needs a label and a value in both sets, all at the same place.
    bars.call("addDataSet", {84, 112, 57, 69, 38}, kSilver, "Last year");
    bars.call("addDataSet", {97, 118, 74, 63, 52}, kBlue, "This year");
    bars.call("setBorderColor", kClear);
    bars.call("setBarGap", 0.3, 0.08);
    bars.call("setAggregateLabelStyle", "normal", 9);
    addLegend(chart);
    return chart;
}

static const Example example(__FILE__, draw);
