// The labels of an axis as a table that holds the data.

#include "examples/gallery.h"

// Draws grouped bars and turns the labels of the x axis into a table that repeats the figures
// below them. Each hive is added to both at once, so bars and table rows stay in the same order.
static Object draw(const Host& host) {
    Object chart = newXYChart(host, "Honey from the allotment hives", "Kilograms taken");
    chart.call("setPlotArea", 110, 80, 498, 204, kClear, -1, kClear, kGrid);
    chart.call("xAxis").call("setLabels", {"April", "May", "June", "July", "August", "September"});
    Object bars = chart.call("addBarLayer", host.constant("kSide"));
    bars.call("setBorderColor", kClear);
    bars.call("setBarGap", 0.3, 0.08);

    Object table = chart.call("xAxis").call("makeLabelTable");
    table.call("getStyle").call("setBackground", kClear, kGrid);
    table.call("getStyle").call("setMargin", 6, 6, 4, 4);
    table.call("getStyle").call("setFontSize", 9);
    // The label table starts with the months alone; this puts a column for the hive names before
    // them and moves the months to columns 1 to 6.
    table.call("insertCol", 0).call("setAlignment", host.constant("kLeft"));
    table.call("getCell", 0, 0).call("setBackground", kClear);

    // Row 0 holds the months, so the count is raised before use and the first hive lands in row 1.
    int row = 0;
    const auto addHive = [&](const char* name, int color, const Series& yields) {
        Object dataSet = bars.call("addDataSet", yields, color, name);
        table.call("appendRow").call("setFontColor", kInk);
        table.call("setText", 0, ++row, dataSet.call("getLegendIcon").asString() + " " + name);
        int column = 0;
        // Orchard's 11.5 for May goes to column 2 of row 1. A hive needs one figure per month, in
        // the order of the labels.
        for (double yield : yields) table.call("setText", ++column, row, chart.call("formatValue", yield, "1"));
    };
    addHive("Orchard", kAmber, {4.2, 11.5, 9.1, 7.4, 4.9, 1.2});
    addHive("Lime walk", kTeal, {1.8, 5.6, 12.8, 14.3, 6.0, 2.1});
    addHive("Heather", kPlum, {0.6, 2.4, 3.9, 6.7, 13.1, 9.5});
    return chart;
}

static const Example example(__FILE__, draw);
