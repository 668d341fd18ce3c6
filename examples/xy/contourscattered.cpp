// A smooth contour map through scattered measurements.

#include <cmath>

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart =
        newXYChart(host, "Soil moisture in the orchard", "Percent by volume at 54 probes; distances in metres");
    chart.call("setPlotArea", 56, 76, 484, 288, kClear, -1, kClear, kClear);
    chart.call("xAxis").call("setLinearScale", 0, 200, 40);
    chart.call("yAxis").call("setLinearScale", 0, 120, 40);

    Object random = host.create("ZVRanSeriesRuv", 3);
    Series xs = random.call("getSeries", 44, 5, 195).asDoubles(), ys = random.call("getSeries", 44, 5, 115).asDoubles();
    // Random probes keep 5 metres from the border, so ten more are set on it, at the corners and
    // along the sides. They let the map fill the plot area to its edges, and 44 + 10 makes the 54
    // of the subtitle.
    xs.insert(xs.end(), {0, 70, 140, 200, 0, 200, 0, 60, 130, 200});
    ys.insert(ys.end(), {0, 0, 0, 0, 60, 60, 120, 120, 120, 120});
    Series moisture;
    // The result stays between 17 and 39 percent: 26, give or take 9, plus up to 4 as x nears 200.
    // At (0, 0) it is exactly 26.
    for (size_t i = 0; i < xs.size(); ++i)
        moisture.push_back(26 + 9 * std::sin(xs[i] / 36) * std::cos(ys[i] / 40) + xs[i] / 50);

    chart.call("addScatterLayer", xs, ys, "", host.constant("kCircleSymbol"), 7, kWhite, kInk);
    Object map = chart.call("addContourLayer", xs, ys, moisture);
    map.call("setContourColor", faded(kWhite, 55));
    Object scale = map.call("setColorAxis", 556, 76, host.constant("kTopLeft"), 288, host.constant("kRight"));
    styleColorAxis(scale, true, {0xFBEFCB, 0xA5D8B9, kTeal, kBlue, 0x1B3568});
    return chart;
}

static const Example example(__FILE__, draw);
