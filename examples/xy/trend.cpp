// A fitted line with its confidence and prediction bands.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "Warm days sell lemonade", "Glasses sold at the park kiosk");
    chart.call("xAxis").call("setLinearScale", 12, 34, 2);
    chart.call("xAxis").call("setLabelFormat", "{value}°");
    chart.call("yAxis").call("setLinearScale", 0, 350, 50);

    Object random = host.create("ZVRanSeriesRuv", 5);
    const Series warmth = random.call("getSeries", 36, 13, 33).asDoubles();
    Series sold = random.call("getSeries", 36, -45, 45).asDoubles();
    for (size_t i = 0; i < sold.size(); ++i) sold[i] += 9 * warmth[i] - 30;
    chart.call("addScatterLayer", warmth, sold, "One day", host.constant("kCircleSymbol"), 9, kInk, kWhite);

    Object trend = chart.call("addTrendLayer", warmth, sold, kBlue);
    const std::string slope =
        chart.call("formatValue", trend.call("getSlope"), "{value|1} glasses per degree").asString();
    trend.call("getDataSet", 0).call("setDataName", slope);
    trend.call("setLineWidth", 2);
    trend.call("addConfidenceBand", 0.95, faded(kBlue, 70));
    trend.call("addPredictionBand", 0.95, faded(kBlue, 88));

    Object legend = addLegend(chart);
    // The confidence band lies inside the prediction band, so both colours overlap there. Fading
    // by 70 and 88 percent together leaves about 62, since 0.70 * 0.88 = 0.616, and the key uses
    // that to match.
    legend.call("addKey", 99998, "95% confidence", faded(kBlue, 62));
    legend.call("addKey", 99999, "95% prediction", faded(kBlue, 88));
    return chart;
}

static const Example example(__FILE__, draw);
