// Stacked bars with totals, and a line on the second y axis.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "An island turns to wind and sun", "Electricity generated, GWh");
    chart.call("xAxis").call("setLabels", {2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024});
    chart.call("setPlotArea", 56, 98, 528, 256, kClear, -1, kClear, kGrid);
    chart.call("yAxis").call("setLinearScale", 0, 250, 50);
    styleAxis(chart.call("yAxis2"), kClear);
    // Both y axes have five steps, 50 and 100 wide, so the ticks of one fall level with those of
    // the other and one grid serves both.
    chart.call("yAxis2").call("setLinearScale", 0, 500, 100);
    chart.call("yAxis2").call("setLabelFormat", "{value} g");

    Object line = chart.call("addLineLayer");
    line.call("addDataSet", {470, 452, 421, 389, 352, 330, 301, 268}, kCoral, "Carbon per kWh")
        .call("setDataSymbol", host.constant("kCircleSymbol"), 9, kWhite, kCoral);
    line.call("setLineWidth", 2);
    // Carbon runs from 268 to 470, which would leave the first axis, ending at 250, altogether.
    line.call("setUseYAxis2");

    Object bars = chart.call("addBarLayer", host.constant("kStack"));
    // Each bar's total comes from adding the three sets: 58 + 24 + 4 = 86 for 2017 and 37 + 53 +
    // 20 = 110 for 2024, well below the axis end of 250.
    bars.call("addDataSet", {58, 57, 54, 50, 46, 44, 41, 37}, kSilver, "Diesel");
    bars.call("addDataSet", {24, 28, 33, 38, 44, 47, 50, 53}, kBlue, "Wind");
    bars.call("addDataSet", {4, 5, 7, 10, 13, 16, 18, 20}, kAmber, "Solar");
    bars.call("setBorderColor", kWhite);
    bars.call("setBarGap", 0.35);
    bars.call("setAggregateLabelStyle", "bold", 9);
    addLegend(chart);
    return chart;
}

static const Example example(__FILE__, draw);
