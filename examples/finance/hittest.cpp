// The image-map handler finds the bar under the mouse, for a tool tip.

#include "examples/gallery.h"

// Draws stacked bars, then looks up a fixed mouse position in the chart's own image map and builds
// a tool tip from the bar found there. The chart is made before its map is read.
static Object draw(const Host& host) {
    Object chart = newXYChart(host, "Visitors to the observatory", "Tickets sold last week");
    chart.call("xAxis").call("setLabels", {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"});
    Object bars = chart.call("addBarLayer", host.constant("kStack"));
    bars.call("addDataSet", {80, 95, 130, 110, 170, 290, 240}, kBlue, "Adults");
    bars.call("addDataSet", {30, 45, 90, 40, 120, 210, 160}, kTeal, "Children");
    bars.call("setBorderColor", kWhite);
    addLegend(chart);
    Object canvas = chart.call("makeChart");

    const int x = 410, y = 250;
    // The names before the equals signs are the keys that field asks for below, so the two must
    // match.
    Object handler = host.create(
        "ZVImageMapHandlerRuv", chart.call("getHTMLImageMap", "bar", "day={xLabel}&who={dataSetName}&tickets={value}"));
    // Zero means that no hot spot lies at the point, and there would be no values to read.
    if (handler.call("getHotSpot", x, y).asInt() == 0) throw std::runtime_error("no bar is under the mouse");
    const auto field = [&](const char* key) { return handler.call("getValue", key).asString(); };

    canvas.call("circle", x, y, 4, 4, kInk, kWhite);
    // The anchor is the tip's bottom right corner, at (404, 242), so the box lies up and to the
    // left of the mouse.
    Object tip =
        chart.call("addText", x - 6, y - 8,
                   field("who") + ", " + field("day") + "\n<*font=bold,size=12*>" + field("tickets") + " tickets",
                   "normal", 9, kWhite, host.constant("kBottomRight"));
    tip.call("setBackground", kInk);
    tip.call("setRoundedCorners", 6);
    tip.call("setMargin", 10, 10, 7, 7);
    return chart;
}

static const Example example(__FILE__, draw);
