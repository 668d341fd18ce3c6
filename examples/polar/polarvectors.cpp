// Symbols and arrows on a polar grid, with a zone.

#include "examples/gallery.h"

// Plots eight ships by range and bearing, with an arrow for each one's course and speed. Arrows
// and symbols are separate layers fed from the same ranges and bearings, so they meet at the same
// points.
static Object draw(const Host& host) {
    Object chart = newChart(host, "ZVPolarChartRuv", "Ships around the pilot station", "Range in nautical miles");
    chart.call("setPlotArea", 380, 222, 144);
    chart.call("setPlotAreaBg", kMist, kWhite);
    chart.call("setGridStyle", false, false);
    chart.call("setGridColor", kGrid, 1, kGrid, 1);
    // Eight labels over 360 degrees stand 45 apart, so E falls on 90 and bearings read clockwise
    // from north.
    chart.call("angularAxis").call("setLinearScale", 0, 360, {"N", "NE", "E", "SE", "S", "SW", "W", "NW"});
    chart.call("angularAxis").call("setLabelStyle", "bold", 9, kMuted);
    chart.call("angularAxis").call("addZone", 100, 135, 6, 12, faded(kAmber, 65), kClear);
    chart.call("radialAxis").call("setLinearScale", 0, 12, 3);
    styleAxis(chart.call("radialAxis"), kClear);

    // The four lists run in parallel: the first ship is at range 9.5 on bearing 32, with speed 38
    // and course 215. The symbol sizes below follow the same order.
    const Series ranges = {9.5, 5, 7.5, 4, 10, 7, 9.8, 8.2}, bearings = {32, 62, 160, 205, 228, 280, 305, 335};
    const Series speeds = {38, 26, 34, 22, 42, 28, 36, 24}, courses = {215, 140, 20, 310, 50, 170, 115, 250};
    Object arrows = chart.call("addVectorLayer", ranges, bearings, speeds, courses, host.constant("kPixelScale"), kTeal,
                               "Course and speed");
    arrows.call("setLineWidth", 2);
    arrows.call("setArrowHead", 8, 9);

    Object ships = chart.call("addLineLayer", ranges, kBlue, "Ship, by tonnage");
    ships.call("setAngles", bearings);
    // A width of 0 hides the line between the ships and leaves just their symbols.
    ships.call("setLineWidth", 0);
    ships.call("setDataSymbol", host.constant("kCircleSymbol"), 11, kBlue, kWhite);
    ships.call("setSymbolScale", {17, 10, 14, 9, 20, 12, 15, 10});
    // The zone gets its legend key by hand, so its colour must match the one passed to addZone.
    addLegend(chart, 24, 84, true).call("addKey", 99999, "Anchorage", faded(kAmber, 65));
    return chart;
}

static const Example example(__FILE__, draw);
