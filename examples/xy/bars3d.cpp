// Bars with depth: boxes and cylinders.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "Grain in store after the harvest", "Thousands of tonnes");
    chart.call("setPlotArea", 64, 108, 530, 250, kMist, -1, kClear, kGrid);
    chart.call("xAxis").call("setLabels", {"Ashby", "Brook End", "Carlow Quay", "Dunmere", "Eastfold"});

    Object bars = chart.call("addBarLayer", host.constant("kSide"), 14);
    // The order of the sets counts, since setBarShape below picks its set by number: 0 is the
    // wheat, which becomes cylinders, while the barley stays as boxes. With the two lines swapped,
    // the sheds would turn round and the silos square.
    bars.call("addDataSet", {42, 31, 56, 24, 37}, kAmber, "Wheat, in silos");
    bars.call("addDataSet", {26, 35, 29, 18, 12}, kTeal, "Barley, in sheds");
    bars.call("setBarShape", host.constant("kCircleShape"), 0);
    bars.call("setBorderColor", kClear);
    bars.call("setBarGap", 0.3, 0.15);
    bars.call("setAggregateLabelStyle", "bold", 9);
    addLegend(chart);
    return chart;
}

static const Example example(__FILE__, draw);
