// Price bars with the indicators of a trend.

#include "examples/gallery.h"

// Puts price bars, a parabolic series, an average and a channel into the main chart, then adds six
// trend indicators of equal height, whose colours match in meaning where they share up and down
// lines.
static Object draw(const Host& host) {
    Object chart = newFinanceChart(host, "Tern Aviation", "Is there a trend?");
    chart.call("addMainChart", 190);
    chart.call("addParabolicSAR", 0.02, 0.02, 0.2, host.constant("kCircleSymbol"), 4, kPlum, kPlum);
    chart.call("addWeightedMovingAvg", 20, kAmber);
    chart.call("addHLOC", kTeal, kCoral);
    chart.call("addDonchianChannel", 20, faded(kBlue, 60), faded(kBlue, 90));
    chart.call("addADX", 64, 14, kTeal, kCoral, kInk);
    chart.call("addAroon", 64, 14, kTeal, kCoral);
    chart.call("addAroonOsc", 64, 14, kBlue);
    chart.call("addTRIX", 64, 12, kPlum);
    chart.call("addDPO", 64, 20, kBlue);
    chart.call("addPPO", 64, 26, 12, 9, kBlue, kAmber, kSilver);
    return chart;
}

static const Example example(__FILE__, draw);
