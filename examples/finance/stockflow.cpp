// The weighted close with the indicators of money flow.

#include "examples/gallery.h"

// Shows the weighted close as a line in the main chart, then stacks six money flow indicators of
// equal height under it. The main chart is added first, and the order of the calls sets the order
// below.
static Object draw(const Host& host) {
    Object chart = newFinanceChart(host, "Wren Optics", "Is money coming in or going out?");
    chart.call("addMainChart", 130);
    chart.call("addWeightedClose", kBlue).call("setLineWidth", 2);
    chart.call("addMFI", 64, 14, kPlum, 30, kCoral, kTeal);
    chart.call("addAccDist", 64, kBlue);
    chart.call("addChaikinMoneyFlow", 64, 20, kTeal);
    chart.call("addChaikinOscillator", 64, kCoral);
    chart.call("addCLV", 64, kPlum);
    chart.call("addEaseOfMovement", 64, 9, kSilver, kBlue);
    return chart;
}

static const Example example(__FILE__, draw);
