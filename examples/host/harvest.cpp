// A first host program. It writes harvest.png.

#include "standin/host.h"

// Draws one bar chart and turns makeChart's result into the exit status, 0 for true and 1 for
// false; values and labels pair by position.
int main() {
    standin::Host host;
    standin::Object chart = host.create("ZVXYChartRuv", 480, 300);
    chart.call("addTitle", "Orchard harvest in tonnes");
    chart.call("setPlotArea", 50, 40, 400, 220);
    chart.call("addBarLayer", {31, 18.5, 12, 7.5}, 0x2F6DB5);
    chart.call("xAxis").call("setLabels", {"Apples", "Pears", "Plums", "Quinces"});
    return chart.call("makeChart", host.file("harvest.png")).asBool() ? 0 : 1;
}
