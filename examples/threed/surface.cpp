// A smooth surface from a grid, with contours on it.

#include <cmath>

#include "examples/gallery.h"

// Computes a fading ripple on a square grid and shows it as a smooth surface with a colour scale.
static Object draw(const Host& host) {
    Object chart = newChart(host, "ZVSurfaceChartRuv", "A drop falls into a dish",
                            "Height of the water after 80 ms, in millimetres");
    Series steps, heights;
    // Gives 31 steps from -30 to 30; steps of 2 are exact in a double, so the end value is
    // reached.
    for (double step = -30; step <= 30; step += 2) steps.push_back(step);
    // Rows of y, with x running fastest, make 31 * 31 = 961 heights. The centre is 4 high, and at
    // distance 18 the ripple's limit has shrunk to 4 / e, about 1.47.
    for (double y : steps) {
        for (double x : steps)
            heights.push_back(4 * std::cos(std::hypot(x, y) / 3.2) * std::exp(-std::hypot(x, y) / 18));
    }
    chart.call("setData", steps, steps, heights);
    chart.call("setInterpolation", 90);
    chart.call("setLighting", 0.65, 0.4, 0.25, 12);

    chart.call("setPlotRegion", 296, 208, 280, 280, 120);
    chart.call("setViewAngle", 28, 40);
    styleBox(chart);
    chart.call("xAxis").call("setLinearScale", -30, 30, 15);
    chart.call("yAxis").call("setLinearScale", -30, 30, 15);
    chart.call("setContourColor", faded(kWhite, 60));

    Object scale = chart.call("setColorAxis", 570, 216, host.constant("kLeft"), 220, host.constant("kRight"));
    styleColorAxis(scale, true, {0x1B3568, kBlue, kTeal, 0xCFE3A4, kAmber});
    return chart;
}

static const Example example(__FILE__, draw);
