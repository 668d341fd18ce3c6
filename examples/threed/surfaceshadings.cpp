// One surface in each shading mode, and from below.

#include "examples/gallery.h"

// Each call builds a complete small chart, so the six differ in nothing but shading mode, caption
// and elevation.
static Object newSaddle(const Host& host, const char* shading, const char* caption, double elevation) {
    Series steps, heights;
    // Whole steps are exact in a double, so the loop does reach 3 and gives seven values.
    for (double step = -3; step <= 3; ++step) steps.push_back(step);
    // Rows follow y and x runs fastest within a row, giving 49 heights. The second one, at x = -2
    // and y = -3, is 4 - 9 = -5.
    for (double y : steps) {
        for (double x : steps) heights.push_back(x * x - y * y);
    }
    Object chart = host.create("ZVSurfaceChartRuv", 204, 164);
    applyLook(chart);
    chart.call("setData", steps, steps, heights);
    chart.call("setShadingMode", host.constant(shading));
    chart.call("setLighting", 0.5, 0.6, 0.3, 8);
    chart.call("setBackSideBrightness", 0.8);
    chart.call("setPlotRegion", 102, 74, 144, 144, 100);
    chart.call("setViewAngle", elevation, 28);
    chart.call("setWallVisibility", false, false, false);
    styleColorAxis(chart.call("colorAxis"), true, {kBlue, kTeal, kAmber, kCoral});
    chart.call("addText", 102, 162, caption, "normal", 9, kMuted, host.constant("kBottom"));
    return chart;
}

static Object draw(const Host& host) {
    Object sheet = newChart(host, "ZVMultiChartRuv", "A saddle roof, six ways", "Seven by seven points");
    // The offsets follow the 204 by 164 size set in newSaddle: 14 + 204 = 218 and 62 + 164 = 226,
    // so the tiles touch without overlapping.
    sheet.call("addChart", 14, 62, newSaddle(host, "kSmoothShading", "Smooth", 32));
    sheet.call("addChart", 218, 62, newSaddle(host, "kTriangularShading", "Triangles", 32));
    sheet.call("addChart", 422, 62, newSaddle(host, "kRectangularShading", "Rectangles", 32));
    sheet.call("addChart", 14, 226, newSaddle(host, "kTriangularFrame", "Frame of triangles", 32));
    sheet.call("addChart", 218, 226, newSaddle(host, "kRectangularFrame", "Frame of rectangles", 32));
    sheet.call("addChart", 422, 226, newSaddle(host, "kSmoothShading", "From below", -32));
    return sheet;
}

static const Example example(__FILE__, draw);
