// A field of arrows.

#include <cmath>

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "Two eddies in the sound", "Surface current at half ebb; distances in kilometres");
    chart.call("setPlotArea", 56, 76, 552, 288, kMist, -1, kClear, kWhite, kWhite);
    chart.call("xAxis").call("setLinearScale", 0, 24, 4);
    chart.call("yAxis").call("setLinearScale", 0, 12, 4);

    Series xs, ys, lengths, directions;
    for (double y = 0.5; y < 12; ++y) {
        for (double x = 0.5; x < 24; ++x) {
            // Both parts vanish at (6, 6) and (18, 6), the centres of the two eddies, while at
            // (12, 6) the flow is due north at full strength.
            const double east = std::sin(x * M_PI / 12) * std::cos(y * M_PI / 12);
            const double north = -std::cos(x * M_PI / 12) * std::sin(y * M_PI / 12);
            xs.push_back(x);
            ys.push_back(y);
            // From 7 to 21 pixels, as the speed never exceeds 1.
            lengths.push_back(7 + 14 * std::hypot(east, north));
            // East comes first, against the usual order for atan2, so the angle runs clockwise
            // from north: a current due east gives 90.
            directions.push_back(std::atan2(east, north) * 180 / M_PI);
        }
    }

    Object arrows = chart.call("addVectorLayer", xs, ys, lengths, directions, host.constant("kPixelScale"),
                               chart.call("xZoneColor", 12, kBlue, kTeal));
    arrows.call("setArrowAlignment", host.constant("kCenter"));
    arrows.call("setArrowHead", 6, 7);
    return chart;
}

static const Example example(__FILE__, draw);
