// The median price with the indicators of volume.

#include "examples/gallery.h"

// Draws the median price in the main chart and adds six volume indicators of equal height below
// it, the volume bars first.
static Object draw(const Host& host) {
    Object chart = newFinanceChart(host, "Bramble Foods", "Does volume back the move?");
    chart.call("addMainChart", 130);
    chart.call("addMedianPrice", kBlue).call("setLineWidth", 2);
    chart.call("addVolIndicator", 64, kTeal, kCoral, kSilver);
    chart.call("addOBV", 64, kPlum);
    chart.call("addPVT", 64, kBlue);
    chart.call("addPVO", 64, 26, 12, 9, kBlue, kAmber, kSilver);
    chart.call("addPVI", 64, 20, kTeal, kAmber);
    chart.call("addNVI", 64, 20, kCoral, kAmber);
    return chart;
}

static const Example example(__FILE__, draw);
