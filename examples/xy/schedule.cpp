// Floating boxes on swapped axes make a schedule.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "Refitting the ferry", "Plan for the winter lay-up");
    chart.call("setPlotArea", 110, 100, 494, 272, kClear, -1, kClear, kGrid);
    chart.call("swapXY");
    chart.call("setYAxisOnRight");
    chart.call("xAxis").call("setLabels", {"Survey", "Hull and paint", "Engines", "Wiring", "Saloon", "Sea trials"});
    chart.call("xAxis").call("setReverse");
    chart.call("xAxis").call("setColors", kClear, kInk);

    // Gives seconds, as a number that fits a Series; a step of 14 * 86400 is therefore two weeks.
    const auto day = [&](int month, int dayOfMonth) {
        return host.call("chartTime", 2025, month, dayOfMonth).asDouble();
    };
    // From 6 January to 14 April is 98 days, exactly seven steps.
    chart.call("yAxis").call("setDateScale", day(1, 6), day(4, 14), 14 * 86400);
    chart.call("yAxis").call("setLabelFormat", "{value|d mmm}");
    Object today = chart.call("yAxis").call("addMark", day(2, 24), kCoral, "Today", "bold", 9);
    today.call("setAlignment", host.constant("kTopRight"));
    today.call("setLineWidth", 2);

    const Series starts = {day(1, 6), day(1, 16), day(1, 27), day(2, 14), day(3, 3), day(3, 31)};
    const Series ends = {day(1, 20), day(2, 19), day(3, 12), day(3, 20), day(3, 31), day(4, 11)};
    // Ends come before starts in the arguments. The colour changes at today's mark on the date
    // axis: Hull and paint, over by 19 February, is all blue, while Engines runs on to 12 March
    // and turns silver at 24 February.
    Object boxes = chart.call("addBoxLayer", ends, starts, chart.call("yZoneColor", day(2, 24), kBlue, kSilver));
    boxes.call("setBorderColor", kClear);
    boxes.call("setDataWidth", 22);
    return chart;
}

static const Example example(__FILE__, draw);
