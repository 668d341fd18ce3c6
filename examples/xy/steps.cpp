// Step lines, with zones behind them.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "When to charge the car", "Price of electricity, cents per kWh");
    chart.call("xAxis").call("setLinearScale", 0, 24, 3);
    chart.call("xAxis").call("setLabelFormat", "{value}:00");
    chart.call("xAxis").call("addZone", 1, 5, faded(kTeal, 85));
    chart.call("yAxis").call("setLinearScale", 0, 50, 10);

    Object steps = chart.call("addStepLineLayer");
    // Each price holds from its hour until the next one: the weekday price of 9 runs from 1 to 5,
    // which is also the zone above. The price at 24 repeats the one at 22, so that the last step
    // is drawn through to midnight.
    steps.call("setXData", {0, 1, 5, 7, 9, 12, 15, 17, 20, 22, 24});
    steps.call("addDataSet", {16, 9, 18, 34, 26, 20, 28, 44, 30, 19, 19}, kBlue, "Weekday");
    steps.call("addDataSet", {13, 7, 12, 15, 19, 11, 17, 29, 23, 15, 15}, kAmber, "Weekend");
    steps.call("setLineWidth", 2);

    Object legend = addLegend(chart);
    legend.call("setLineStyleKey");
    legend.call("addKey", 99999, "Cheapest hours", faded(kTeal, 70));
    return chart;
}

static const Example example(__FILE__, draw);
