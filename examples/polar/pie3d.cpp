// A pie in 3D with its labels in columns at the sides.

#include "examples/gallery.h"

// Draws eight budget items as a tilted pie and moves the four smallest out together.
static Object draw(const Host& host) {
    Object chart = newChart(host, "ZVPieChartRuv", "Where the town's money goes", "Budget in millions");
    // applyLook filled entries 8 to 13, six colours for eight sectors. This replaces entry 13 and
    // adds 14 and 15, so it must come after newChart.
    chart.call("setColors", 13, {0x7DB7E8, 0x9CCB6B, kSilver});
    chart.call("setPieSize", 320, 215, 160);
    chart.call("set3D", 26, 52);
    chart.call("setStartAngle", 130);
    chart.call("setData", {41.2, 27.5, 18.3, 12.9, 7.4, 4.8, 3.6, 2.9},
               {"Schools", "Care", "Roads", "Housing", "Parks", "Libraries", "Sport", "Other"});
    chart.call("setLineColor", kWhite, kSilver);
    // Sectors 4 to 7 run from Parks to Other.
    chart.call("setExplodeGroup", 4, 7, 18);
    chart.call("setLabelLayout", host.constant("kSideLayout"), 36);
    chart.call("setLabelFormat", "{label} <*font=bold*>{value|1}");
    chart.call("setLabelStyle", "normal", 10).call("setBackground", kClear);
    return chart;
}

static const Example example(__FILE__, draw);
