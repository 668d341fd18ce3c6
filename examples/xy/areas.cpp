// Stacked areas.

#include <cmath>

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "A day on the campus network", "Traffic in Gbit/s");
    chart.call("xAxis").call("setLinearScale", 0, 24, 3);
    chart.call("xAxis").call("setLabelFormat", "{value}:00");

    // Gives 1 at the peak's hour and 0.37 one width away. It does not wrap at midnight, so video
    // has a peak of its own at hour 0 beside the one at 21.
    const auto peak = [](double hour, double at, double width) { return std::exp(-std::pow((hour - at) / width, 2)); };
    Series backups, teaching, video;
    // Quarters are exact in a double, so hour 24 is reached: 97 values a set, evenly spaced, which
    // is why the two ends are enough for setXData.
    for (double hour = 0; hour <= 24; hour += 0.25) {
        backups.push_back(2 + 7 * peak(hour, 3, 2));
        teaching.push_back(1 + 13 * peak(hour, 10.5, 2.2) + 11 * peak(hour, 15, 2.2));
        video.push_back(2 + 5 * peak(hour, 0, 2) + 5 * peak(hour, 13, 1.5) + 19 * peak(hour, 21, 2.8));
    }

    Object areas = chart.call("addAreaLayer", host.constant("kStack"));
    areas.call("setXData", 0, 24);
    areas.call("addDataSet", backups, faded(kPlum, 15), "Backups");
    areas.call("addDataSet", teaching, faded(kBlue, 15), "Teaching");
    areas.call("addDataSet", video, faded(kTeal, 15), "Video");
    areas.call("setBorderColor", kWhite);
    addLegend(chart);
    return chart;
}

static const Example example(__FILE__, draw);
