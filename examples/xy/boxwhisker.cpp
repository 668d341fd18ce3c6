// Boxes and whiskers, each in its own colour.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart =
        newXYChart(host, "How long a parcel takes", "Hours from depot to door: quartiles, median and extremes");
    chart.call("setPlotArea", 64, 80, 544, 280, kClear, -1, kClear, kGrid);
    chart.call("xAxis").call("setLabels", {"Cargo bike", "Van", "Locker", "Rail", "Ferry"});

    const Series longest = {14, 31, 38, 55, 70}, upper = {9, 21, 27, 41, 56}, median = {6, 16, 22, 33, 44};
    const Series lower = {4, 11, 17, 27, 37}, shortest = {1.5, 5, 9, 19, 26};
    // The order is upper and lower quartile, then longest, shortest and median. All five are of
    // one type, so a swapped pair would compile and draw wrong boxes. Cargo bike gets a box from 4
    // to 9, whiskers to 1.5 and 14, and a line at 6.
    Object boxes = chart.call("addBoxWhiskerLayer2", upper, lower, longest, shortest, median,
                              {kBlue, kTeal, kAmber, kCoral, kPlum}, 0.6);
    boxes.call("setDataWidth", 52);
    boxes.call("setLineWidth", 2);
    boxes.call("setBorderColor", kClear);
    return chart;
}

static const Example example(__FILE__, draw);
