// A lit cone with labels on both sides.

#include "examples/gallery.h"

// Draws four food groups as layers of a cone, with names on the left and portions on the right.
static Object draw(const Host& host) {
    Object chart = newChart(host, "ZVPyramidChartRuv", "A plate for the week", "Suggested portions");
    // Overwrites the first four data colours from applyLook, one for each layer in data order, so
    // it has to follow newChart.
    chart.call("setColors", 8, {kTeal, kAmber, kBlue, kCoral});
    chart.call("setData", {35, 24, 16, 10}, {"Fruit and greens", "Grains", "Pulses and fish", "Fats and sweets"});
    chart.call("setConeSize", 330, 206, 135, 270);
    chart.call("setViewAngle", 14);
    chart.call("setLayerGap", 0.02);
    chart.call("setLighting", 0.65, 0.4, 0.25, 8);
    chart.call("setLeftLabel", "{label}", "normal", 10, kInk);
    chart.call("setRightLabel", "{value} portions", "bold", 10, kInk);
    chart.call("setJoinLine", kSilver);
    return chart;
}

static const Example example(__FILE__, draw);
