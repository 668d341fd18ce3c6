// Smooth closed curves, filled and unfilled.

#include <cmath>

#include "examples/gallery.h"

// Computes three sensitivity curves from the cosine of the direction and draws them over one
// shared list of angles, the middle one as a filled area and the others as lines.
static Object draw(const Host& host) {
    Object chart = newChart(host, "ZVPolarChartRuv", "What a microphone hears", "Sensitivity by direction, in percent");
    chart.call("setPlotArea", 380, 222, 140);
    chart.call("setGridStyle", false, false);
    chart.call("setGridColor", kGrid, 1, kGrid, 1);
    chart.call("angularAxis").call("setLinearScale", 0, 360, 30);
    chart.call("angularAxis").call("setLabelStyle", "normal", 9, kMuted).call("setText", "{value}°");
    chart.call("radialAxis").call("setLinearScale", 0, 100, 25);
    styleAxis(chart.call("radialAxis"), kClear);

    Series angles, low, middle, high;
    // Stops at 345, which gives 24 points; the curve closes by itself, and 360 would repeat the
    // point at 0.
    for (double angle = 0; angle < 360; angle += 15) {
        const double front = std::cos(angle * M_PI / 180);
        angles.push_back(angle);
        low.push_back(76 + 16 * front);
        middle.push_back(52 + 40 * front);
        // Multiplying by the absolute value squares the cosine but keeps its sign. The outer
        // std::abs then folds the negative part into a rear lobe: 92 at the front, 32 at the side,
        // 44 at the back.
        high.push_back(8 + std::abs(24 + 60 * front * std::abs(front)));
    }

    Object area = chart.call("addSplineAreaLayer", middle, faded(kBlue, 70), "1 kHz");
    area.call("setAngles", angles);
    area.call("setBorderColor", kBlue);
    const auto addCurve = [&](const Series& values, int color, const char* name) {
        Object curve = chart.call("addSplineLineLayer", values, color, name);
        curve.call("setAngles", angles);
        curve.call("setLineWidth", 2);
    };
    addCurve(low, kAmber, "125 Hz");
    addCurve(high, kCoral, "8 kHz");
    addLegend(chart, 24, 84, true);
    return chart;
}

static const Example example(__FILE__, draw);
