// Scatter layers whose symbols are sized by a third value, on a logarithmic axis.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "Bigger towns, fewer cars",
                              "Cars per 100 households; a bubble's size shows the length of the bus network");
    chart.call("setPlotArea", 64, 98, 530, 246, kClear, -1, kClear, kGrid, kGrid);
    // Three powers of ten lie between the ends, so four labels mark them and each tenfold growth
    // takes a third of the width.
    chart.call("xAxis").call("setLogScale", 1000, 1000000, {"1,000", "10,000", "100,000", "1 million"});
    styleAxis(chart.call("xAxis"), kSilver, "Inhabitants");
    chart.call("yAxis").call("setLinearScale", 40, 180, 20);

    // Sizes are set for a whole layer, so each region gets a layer of its own, with its name and
    // colour. The three lists must be equally long, as position joins them: the first Coast town
    // has 2100 inhabitants, 138 cars and a size of 11.
    const auto addBubbles = [&](const char* name, int color, const Series& x, const Series& y, const Series& sizes) {
        chart.call("addScatterLayer", x, y, name, host.constant("kCircleSymbol"), 11, faded(color, 35), color)
            .call("setSymbolScale", sizes);
    };
    addBubbles("Coast", kBlue, {2100, 6400, 17000, 52000, 140000, 480000}, {138, 129, 112, 98, 83, 68},
               {11, 15, 22, 30, 41, 56});
    addBubbles("Plain", kAmber, {3300, 11000, 31000, 95000, 290000}, {158, 149, 133, 124, 104}, {10, 17, 23, 33, 45});
    addBubbles("Uplands", kTeal, {1500, 4200, 8800, 26000}, {163, 112, 96, 79}, {9, 16, 21, 28});
    addLegend(chart);
    return chart;
}

static const Example example(__FILE__, draw);
