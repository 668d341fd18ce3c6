// Horizontal bars scaled to 100 percent.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "How people get to work", "Share of journeys by district");
    chart.call("setPlotArea", 104, 98, 500, 264, kClear, -1, kClear, kClear);
    chart.call("swapXY");
    // After swapXY the x axis still carries the districts, but runs up the side; setReverse then
    // puts Centre at the top, in reading order.
    chart.call("xAxis").call("setLabels", {"Centre", "University", "Docklands", "West Park", "Hillside", "Villages"});
    chart.call("xAxis").call("setReverse");
    chart.call("xAxis").call("setColors", kClear, kInk);
    chart.call("yAxis").call("setLabelFormat", "{value}%");

    Object bars = chart.call("addBarLayer", host.constant("kPercentage"));
    // These are plain counts, and the layer turns them into shares of each district's sum. Centre
    // has 410 + 250 + 280 + 110 = 1050 journeys, so walking gets 410 / 1050, shown as 39%.
    bars.call("addDataSet", {410, 260, 150, 120, 75, 40}, kBlue, "On foot");
    bars.call("addDataSet", {250, 390, 210, 170, 90, 45}, kTeal, "Bicycle");
    bars.call("addDataSet", {280, 210, 380, 290, 230, 85}, kPlum, "Bus or tram");
    bars.call("addDataSet", {110, 95, 240, 380, 470, 420}, kCoral, "Car");
    bars.call("setBorderColor", kWhite);
    bars.call("setDataLabelFormat", "{percent|0}%");
    bars.call("setDataLabelStyle", "bold", 9, kWhite).call("setAlignment", host.constant("kCenter"));
    addLegend(chart);
    return chart;
}

static const Example example(__FILE__, draw);
