// The space between two lines, coloured by which of them is higher.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "A solar roof through the year", "Kilowatt-hours per month");
    chart.call("xAxis").call("setLabels",
                             {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});

    Object lines = chart.call("addSplineLayer");
    lines.call("addDataSet", {120, 210, 390, 560, 680, 730, 705, 610, 450, 280, 140, 95}, kTeal, "Generated");
    lines.call("addDataSet", {590, 540, 470, 380, 320, 290, 310, 300, 340, 420, 520, 610}, kCoral, "Used");
    lines.call("setLineWidth", 2);
    chart.call("addInterLineLayer", lines.call("getLine", 0), lines.call("getLine", 1), faded(kTeal, 70),
               faded(kCoral, 75));

    Object legend = addLegend(chart);
    legend.call("setLineStyleKey");
    // The filled space is given no name, so its keys are added by hand and must repeat its
    // colours.
    legend.call("addKey", 99998, "Sold to the grid", faded(kTeal, 70));
    legend.call("addKey", 99999, "Bought", faded(kCoral, 75));
    return chart;
}

static const Example example(__FILE__, draw);
