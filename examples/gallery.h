// What the examples share: their way into the gallery, and its look.

#pragma once

#include "standin/host.h"

using standin::Host;
using standin::Object;
using standin::Value;
using Series = std::vector<double>;

/// Enters a source file in the gallery. Its first comment is the caption, and `draw` gives a chart or a drawing
/// surface.
struct Example {
    Example(const char* file, Object (*draw)(const Host&));
};

// Colours are 0xTTRRGGBB, where TT is the transparency.
constexpr int kBlue = 0x2F6DB5, kTeal = 0x2BA6A0, kAmber = 0xF2B134, kCoral = 0xE8684A, kPlum = 0x8465AC;
constexpr int kInk = 0x1F2A37, kMuted = 0x66727F, kSilver = 0xB8C1CC, kGrid = 0xE6EAEF, kMist = 0xF5F7FA;
constexpr int kWhite = 0xFFFFFF, kClear = static_cast<int>(0xFF000000);

/// A colour through which `percent` of the background shows.
constexpr int faded(int color, unsigned percent) { return static_cast<int>(percent * 255 / 100 << 24) | color; }

/// Gives a chart the palette, a title and a line below it, and makes its SVG hold shapes instead of pixels.
inline void applyLook(const Object& chart, const char* title = "", const char* subtitle = "") {
    chart.call("enableVectorOutput");
    chart.call("setColors", {kWhite, kSilver, kInk});
    chart.call("setColors", 8, {kBlue, kTeal, kAmber, kCoral, kPlum, kSilver});
    chart.call("addText", 24, 18, title, "bold", 14).call("setMargin", 0);
    chart.call("addText", 24, 43, subtitle, "normal", 9.5, kMuted).call("setMargin", 0);
}

inline Object newChart(const Host& host, const char* className, const char* title, const char* subtitle) {
    Object chart = host.create(className, 640, 400);
    applyLook(chart, title, subtitle);
    return chart;
}

inline void styleAxis(const Object& axis, int lineColor, const char* title = nullptr) {
    axis.call("setColors", lineColor, kMuted);
    axis.call("setLabelStyle", "normal", 9, kMuted).call("setBackground", kClear);
    axis.call("setLabelGap", 5);
    if (title) axis.call("setTitle", title, "normal", 9, kMuted);
}

/// An XY chart with a light grid, and room for a legend above the plot area.
inline Object newXYChart(const Host& host, const char* title, const char* subtitle) {
    Object chart = newChart(host, "ZVXYChartRuv", title, subtitle);
    chart.call("setPlotArea", 64, 98, 544, 256, kClear, -1, kClear, kGrid);
    styleAxis(chart.call("xAxis"), kSilver);
    styleAxis(chart.call("yAxis"), kClear);
    chart.call("yAxis").call("setTickDensity", 36);
    return chart;
}

/// A legend without a frame: by default one row below the title.
inline Object addLegend(const Object& chart, int x = 24, int y = 68, bool vertical = false) {
    Object legend = chart.call("addLegend", x, y, vertical, "normal", 9);
    legend.call("setBackground", kClear, kClear);
    legend.call("setKeyBorder", kClear);
    legend.call("setMargin", 0);
    if (vertical) legend.call("setKeySpacing", 0, 8);
    return legend;
}

/// Gives a 3D chart thin, pale walls.
inline void styleBox(const Object& chart) {
    chart.call("setWallThickness", 0);
    chart.call("setWallColor", kMist, kMist, kMist, kGrid);
    chart.call("setWallGrid", 0xD9DFE6, -1, -1, kClear, kClear, kClear);
    for (const char* axis : {"xAxis", "yAxis", "zAxis"}) styleAxis(chart.call(axis), kSilver);
}

inline void styleColorAxis(const Object& axis, bool continuous, const std::vector<int>& colors) {
    axis.call("setColorGradient", continuous, colors);
    axis.call("setAxisBorder", kClear);
    styleAxis(axis, kClear);
}

/// Made-up daily prices; the name is the seed.
inline Object simulateShare(const Host& host, const char* name) {
    return host.create("ZVFinanceSimulatorRuv", name, host.call("chartTime", 2024, 1, 8),
                       host.call("chartTime", 2024, 7, 26), 86400);
}

/// A finance chart that holds such prices and has no panes yet. The first 50 days only fill the indicators' windows.
inline Object newFinanceChart(const Host& host, const char* name, const char* subtitle) {
    Object chart = host.create("ZVFinanceChartRuv", 640);
    applyLook(chart, name, subtitle);
    chart.call("setMargins", 40, 70, 52, 34);
    chart.call("setPlotAreaStyle", kWhite, kGrid, kGrid, kMist, kMist);
    chart.call("setPlotAreaBorder", 0xD9DFE6, 6);
    chart.call("setLegendStyle", "normal", 8, kInk, kClear);
    chart.call("setXAxisStyle", "normal", 8, kMuted, 0);
    chart.call("setYAxisStyle", "normal", 8, kMuted, 16);

    const Object share = simulateShare(host, name);
    const auto series = [&](const char* getter) { return share.call(getter).call("Values"); };
    chart.call("setData", series("getTimeStamps"), series("getHighData"), series("getLowData"), series("getOpenData"),
               series("getCloseData"), series("getVolData"), 50);
    return chart;
}
