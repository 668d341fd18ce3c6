// A radar chart of filled areas with lines around them.

#include "examples/gallery.h"

// Compares two apples over six qualities, each as a pale area with a solid outline. The lambda
// addApple adds both layers from one list of scores, so fill and outline cannot drift apart.
static Object draw(const Host& host) {
    Object chart = newChart(host, "ZVPolarChartRuv", "Two apples on the tasting table", "Mean score of twelve judges");
    chart.call("setPlotArea", 350, 232, 130, kMist);
    chart.call("setGridColor", kGrid, 1, kGrid, 1);
    chart.call("setGridStyle", true, false);
    // Scores follow the order of these labels: the first list gives 9 for Sweet and 5.5 for Crisp.
    chart.call("angularAxis").call("setLabels", {"Sweet", "Crisp", "Juicy", "Sharp", "Keeps well", "Aromatic"});
    chart.call("angularAxis").call("setLabelStyle", "normal", 10);
    chart.call("radialAxis").call("setLinearScale", 0, 10, 2);
    styleAxis(chart.call("radialAxis"), kClear);

    const auto addApple = [&](const char* name, int color, const Series& scores) {
        // The fill gets no name and no border; the name goes to the outline, which stands for the
        // apple in the legend.
        chart.call("addAreaLayer", scores, faded(color, 72)).call("setBorderColor", kClear);
        Object outline = chart.call("addLineLayer", scores, color, name);
        outline.call("setLineWidth", 2);
        outline.call("setDataSymbol", host.constant("kCircleSymbol"), 9, color, kWhite);
    };
    addApple("Autumn Ember", kCoral, {9, 5.5, 7, 3, 4.5, 8.8});
    addApple("Frost Pippin", kTeal, {4.8, 9.2, 8.1, 8.4, 9, 4.2});
    addLegend(chart, 24, 84, true);
    return chart;
}

static const Example example(__FILE__, draw);
