// Smooth curves with symbols, and a label on one point.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "The sea lags behind the air", "Monthly mean temperature at the lighthouse");
    chart.call("xAxis").call("setLabels",
                             {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
    chart.call("xAxis").call("setIndent", true);
    chart.call("yAxis").call("setLabelFormat", "{value} °C");

    // Looked up once, as both curves use the symbol.
    const int circle = host.constant("kCircleSymbol");
    Object curves = chart.call("addSplineLayer");
    curves.call("addDataSet", {3.1, 3.6, 6.2, 9.8, 14.1, 17.9, 20.6, 19.8, 16.0, 11.4, 7.0, 4.2}, kCoral, "Air")
        .call("setDataSymbol", circle, 9, kWhite, kCoral);
    curves.call("addDataSet", {7.4, 6.1, 6.0, 7.3, 10.0, 13.2, 16.1, 17.8, 17.3, 15.0, 12.1, 9.3}, kBlue, "Sea")
        .call("setDataSymbol", circle, 9, kWhite, kBlue);
    curves.call("setLineWidth", 3);
    // Points at set 0, item 6: the air in July, 20.6, its highest. The sea peaks a month later, at
    // 17.8. Both numbers count from 0, so adding a set before Air, or a new month in front, would
    // move the label to another point.
    curves.call("addCustomDataLabel", 0, 6, "{value} °C", "bold", 9, kCoral);
    addLegend(chart);
    return chart;
}

static const Example example(__FILE__, draw);
