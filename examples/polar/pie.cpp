// A flat pie with one sector pulled out.

#include "examples/gallery.h"

// Draws six shares as flat sectors, each labelled with its percentage and name.
static Object draw(const Host& host) {
    Object chart =
        newChart(host, "ZVPieChartRuv", "What is in the household bin", "Share by weight, from a sample of 400 bins");
    chart.call("setPieSize", 320, 228, 128);
    // The values add up to 100, so the printed percentages equal them.
    chart.call("setData", {34, 22, 16, 11, 7, 10}, {"Food", "Paper", "Plastic", "Glass", "Textiles", "Other"});
    chart.call("setSectorStyle", host.constant("kFlatShading"), kWhite, 2);
    // Sector 0 is Food, the first value; reordering the data would pull out another.
    chart.call("setExplode", 0, 14);
    chart.call("setLabelFormat", "<*font=bold*>{percent|0}%<*/font*> {label}");
    chart.call("setLabelStyle", "normal", 10);
    return chart;
}

static const Example example(__FILE__, draw);
