// A donut with its total in the hole and its figures in the legend.

#include "examples/gallery.h"

// Draws a ring of five origins, writes the total as plain text over its centre at x 200, and
// leaves names and figures to a legend on the right.
static Object draw(const Host& host) {
    Object chart = newChart(host, "ZVPieChartRuv", "A year at the roastery", "Sacks of green coffee by origin");
    chart.call("setDonutSize", 200, 226, 140, 80);
    chart.call("setData", {460, 310, 220, 160, 90}, {"Colombia", "Ethiopia", "Guatemala", "Sumatra", "Rwanda"});
    chart.call("setSectorStyle", host.constant("kFlatShading"), kWhite, 2);
    chart.call("setLabelPos", -26);
    chart.call("setLabelFormat", "{percent|0}%");
    chart.call("setLabelStyle", "bold", 10, kWhite).call("setAlignment", host.constant("kCenter"));

    // The total is typed in, not summed: 460 + 310 + 220 + 160 + 90 = 1240. A change to the data
    // needs a change here.
    chart.call("addText", 200, 218, "1,240", "bold", 28, kInk, host.constant("kCenter"));
    chart.call("addText", 200, 248, "sacks", "normal", 11, kMuted, host.constant("kCenter"));

    Object legend = addLegend(chart, 410, 226, true);
    legend.call("setAlignment", host.constant("kLeft"));
    legend.call("setFontSize", 11);
    // Replaces the key spacing of 8 that addLegend gives a vertical legend.
    legend.call("setKeySpacing", 0, 14);
    legend.call("setText", "{label}<*advanceto=100*><*block,width=36,halign=right*><*font=bold*>{value}<*/*>");
    return chart;
}

static const Example example(__FILE__, draw);
