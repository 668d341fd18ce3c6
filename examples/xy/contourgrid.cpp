// A contour map of values on a grid.

#include <cmath>

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "The twin summits of Harrow Fell", "Height in metres; distances in kilometres");
    chart.call("setPlotArea", 56, 76, 484, 288, kClear, -1, kClear, kClear);
    chart.call("xAxis").call("setLinearScale", 0, 10, 2);
    chart.call("yAxis").call("setLinearScale", 0, 6, 2);

    Series xs, ys, heights;
    // Halves are exact in a double, so both ends are included: 21 values of x and 13 of y.
    for (double x = 0; x <= 10; x += 0.5) xs.push_back(x);
    for (double y = 0; y <= 6; y += 0.5) ys.push_back(y);
    // Gives 1 at the summit and 0.37 at two kilometres from it.
    const auto hill = [](double dx, double dy) { return std::exp(-(dx * dx + dy * dy) / 4); };
    // One row for each y, with x running fastest, 273 heights in all. The layer matches heights to
    // coordinates by position alone, so the nesting of the loops must stay: swapped, the map would
    // come out scrambled.
    for (double y : ys) {
        for (double x : xs)
            heights.push_back(130 + 620 * hill(x - 3, y - 3.7) + 480 * hill(x - 7.2, y - 2.2) +
                              40 * std::sin(x + 1.5 * y));
    }

    Object map = chart.call("addContourLayer", xs, ys, heights);
    map.call("setContourColor", faded(kWhite, 40));
    Object scale = map.call("setColorAxis", 556, 76, host.constant("kTopLeft"), 288, host.constant("kRight"));
    styleColorAxis(scale, false, {0x1D4E89, kTeal, 0xCFE3A4, kAmber, kCoral});
    return chart;
}

static const Example example(__FILE__, draw);
