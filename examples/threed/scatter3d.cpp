// Groups of points in space, with drop lines.

#include "examples/gallery.h"

// Scatters three groups of made-up points around fixed centres. The lambda around draws random
// values within reach of a centre, and addBat uses it once per axis to build a group.
static Object draw(const Host& host) {
    Object chart =
        newChart(host, "ZVThreeDScatterChartRuv", "Three bats share a wood", "Where each was heard, in metres");
    chart.call("setPlotRegion", 360, 206, 270, 230, 160);
    chart.call("setViewAngle", 22, 35);
    styleBox(chart);
    chart.call("xAxis").call("setLinearScale", 0, 100, 25);
    chart.call("yAxis").call("setLinearScale", 0, 100, 25);
    chart.call("zAxis").call("setLinearScale", 0, 30, 10);
    // styleBox has already styled these axes without titles; the second pass adds them.
    styleAxis(chart.call("xAxis"), kSilver, "East");
    styleAxis(chart.call("yAxis"), kSilver, "North");
    styleAxis(chart.call("zAxis"), kSilver, "Height");

    Object random = host.create("ZVRanSeriesRuv", 4);
    const auto around = [&](double centre, double reach) {
        return random.call("getSeries", 22, centre - reach, centre + reach);
    };
    const auto addBat = [&](const char* name, int color, double east, double north, double height) {
        // One generator serves all draws. Separate declarators run from left to right, whereas
        // function arguments have no fixed order. East 70 with reach 20 gives 50 to 90, inside the
        // axis.
        const Value xs = around(east, 20), ys = around(north, 20), zs = around(height, 4);
        chart.call("addScatterGroup", xs, ys, zs, name, host.constant("kCircleSymbol"), 10, color, kWhite)
            .call("setDropLine", faded(color, 72));
    };
    addBat("Noctule", kBlue, 70, 72, 24);
    addBat("Pipistrelle", kCoral, 24, 62, 13);
    addBat("Long-eared", kTeal, 62, 24, 6);
    addLegend(chart, 24, 84, true);
    return chart;
}

static const Example example(__FILE__, draw);
