// A surface through scattered measurements, coloured in bands.

#include <cmath>

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart =
        newChart(host, "ZVSurfaceChartRuv", "The bed of the quarry lake", "From 154 soundings; all in metres");
    Object random = host.create("ZVRanSeriesRuv", 9);
    Series xs = random.call("getSeries", 150, 0, 400).asDoubles(),
           ys = random.call("getSeries", 150, 0, 300).asDoubles();
    // The four corners of the 400 by 300 field join the 150 random points, which makes the 154 of
    // the subtitle and lets the surface reach every corner. Both lists must keep the same order:
    // the second pair is (400, 0).
    xs.insert(xs.end(), {0, 400, 0, 400});
    ys.insert(ys.end(), {0, 0, 300, 300});
    // Gives 1 at the centre and 0.37 at 95 metres from it.
    const auto pit = [](double dx, double dy) { return std::exp(-(dx * dx + dy * dy) / 9000); };
    Series depths;
    // The deepest point lies near (130, 120): -3 - 30 and about -0.4 from the second pit give
    // -33.4, just inside the colour scale of -35 to 0.
    for (size_t i = 0; i < xs.size(); ++i)
        depths.push_back(-3 - 30 * pit(xs[i] - 130, ys[i] - 120) - 19 * pit(xs[i] - 300, ys[i] - 190));
    chart.call("setData", xs, ys, depths);
    chart.call("setInterpolation", 70);
    chart.call("setLighting", 0.7, 0.35, 0.1, 8);
    chart.call("setBackSideBrightness", 0.85);

    chart.call("setPlotRegion", 296, 204, 320, 240, 100);
    chart.call("setViewAngle", 33, 25);
    styleBox(chart);
    chart.call("setSurfaceAxisGrid", faded(kWhite, 65));

    Object scale = chart.call("setColorAxis", 570, 216, host.constant("kLeft"), 220, host.constant("kRight"));
    scale.call("syncAxis", nullptr, 1, 0);  // Otherwise it keeps the range of the z axis.
    scale.call("setLinearScale", -35, 0, 5);
    styleColorAxis(scale, false, {0x1B3568, kBlue, kTeal, 0xA5D8B9, 0xFBEFCB});
    return chart;
}

static const Example example(__FILE__, draw);
