// A funnel with labels on it and beside it.

#include "examples/gallery.h"

// Draws five stages as a funnel, with the count on each layer and the stage's name to the right.
static Object draw(const Host& host) {
    Object chart = newChart(host, "ZVPyramidChartRuv", "Manuscripts at the journal", "Where each one stands today");
    // Counts and names pair by position, so the layer for Submitted carries 64 and the one for In
    // proof 27.
    chart.call("setData", {64, 52, 41, 33, 27},
               {"Submitted", "With reviewers", "Being revised", "Accepted", "In proof"});
    chart.call("setFunnelSize", 260, 236, 160, 270, 0.22, 0.26);
    chart.call("setViewAngle", 10);
    chart.call("setLayerGap", 0.015);
    chart.call("setLighting", 0.65, 0.4, 0.25, 8);
    chart.call("setCenterLabel", "{value}", "bold", 11, kWhite);
    chart.call("setRightLabel", "{label}", "normal", 10, kInk);
    chart.call("setJoinLine", kSilver);
    chart.call("setJoinLineGap", 6, 24, 6);
    return chart;
}

static const Example example(__FILE__, draw);
