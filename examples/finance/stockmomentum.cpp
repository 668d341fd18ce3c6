// A closing line against another share, with the oscillators.

#include "examples/gallery.h"

// Compares one share's closing line with another's in the main chart, then adds eight oscillators
// of equal height, each with its own periods and colours.
static Object draw(const Host& host) {
    Object chart = newFinanceChart(host, "Quillon Paper", "Overbought or oversold?");
    chart.call("addMainChart", 126);
    chart.call("addCloseLine", kBlue).call("setLineWidth", 2);
    // The other share is simulated too, and just its closing values are passed on, with a name to
    // show for them.
    chart.call("addComparison", simulateShare(host, "Sedge Inks").call("getCloseData").call("Values"), kAmber,
               "Sedge Inks");
    chart.call("setPercentageAxis");
    chart.call("addFastStochastic", 54, 14, 3, kBlue, kAmber);
    chart.call("addSlowStochastic", 54, 14, 3, kBlue, kAmber);
    chart.call("addStochRSI", 54, 14, kPlum, 30, kCoral, kTeal);
    chart.call("addWilliamR", 54, 14, kPlum, 30, kCoral, kTeal);
    chart.call("addCCI", 54, 20, kBlue, 100, kCoral, kTeal);
    chart.call("addUltimateOscillator", 54, 7, 14, 28, kBlue, 20, kCoral, kTeal);
    chart.call("addMomentum", 54, 12, kTeal);
    chart.call("addROC", 54, 12, kTeal);
    return chart;
}

static const Example example(__FILE__, draw);
