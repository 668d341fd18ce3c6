// Lines on a date axis, with a mark and a zone.

#include "examples/gallery.h"

static Object draw(const Host& host) {
    Object chart = newXYChart(host, "Groundwater under three boreholes", "Metres above sea level, read daily");
    Object random = host.create("ZVRanSeriesRuv", 12);
    const Value start = host.call("chartTime", 2024, 1, 1);

    Object lines = chart.call("addLineLayer");
    // 2024 has 366 days, so the 367th reading falls on 1 January 2025, where the axis ends. The
    // three sets must have the same length as the dates.
    lines.call("setXData", random.call("getDateSeries", 367, start, 86400));
    lines.call("addDataSet", random.call("getSeries", 367, 46, -0.5, 0.5, 40, 52), kBlue, "Chalk Down");
    lines.call("addDataSet", random.call("getSeries", 367, 37, -0.5, 0.5, 31, 42), kTeal, "Long Meadow");
    // A daily change between -0.5 and 0.48 drifts down by 0.01 on average, some 3.7 metres over
    // the year, which draws this line towards the mark at 24.
    lines.call("addDataSet", random.call("getSeries", 367, 30, -0.5, 0.48, 22, 33), kAmber, "Ferry Lane");
    lines.call("setLineWidth", 2);

    Object dates = chart.call("xAxis");
    dates.call("setDateScale", start, host.call("chartTime", 2025, 1, 1), 30 * 86400);
    // The filters are paired with formats: the start of a year shows the year in bold, and the
    // other labels show the month.
    dates.call("setMultiFormat", host.call("StartOfYearFilter"), "<*font=bold*>{value|yyyy}",
               host.call("AllPassFilter"), "{value|mmm}");
    dates.call("addZone", host.call("chartTime", 2024, 6, 10), host.call("chartTime", 2024, 9, 5), faded(kAmber, 88));

    chart.call("yAxis").call("setLinearScale", 20, 55, 5);
    Object mark =
        chart.call("yAxis").call("addMark", 24, chart.call("dashLineColor", kCoral), "Pumping stops", "normal", 9);
    mark.call("setAlignment", host.constant("kBottomLeft"));
    mark.call("setFontColor", kCoral);

    Object legend = addLegend(chart);
    legend.call("setLineStyleKey");
    legend.call("addKey", 99999, "Irrigation season", faded(kAmber, 70));
    return chart;
}

static const Example example(__FILE__, draw);
