// An envelope around the typical price, with the measures of volatility.

#include "examples/gallery.h"

// Draws the typical price with an average and an envelope in the main chart, then adds seven
// volatility and performance indicators of equal height. The envelope's line and fill share one
// colour and differ in how far it is faded.
static Object draw(const Host& host) {
    Object chart = newFinanceChart(host, "Osprey Metals", "How rough is the ride?");
    chart.call("addMainChart", 150);
    chart.call("addTypicalPrice", kBlue).call("setLineWidth", 2);
    chart.call("addTriMovingAvg", 20, kAmber);
    chart.call("addEnvelop", 20, 0.05, faded(kTeal, 50), faded(kTeal, 88));
    chart.call("addATR", 60, 14, kSilver, kBlue);
    chart.call("addStdDev", 60, 20, kPlum);
    chart.call("addBollingerWidth", 60, 20, 2, kBlue);
    chart.call("addDonchianWidth", 60, 20, kTeal);
    chart.call("addChaikinVolatility", 60, 10, 10, kCoral);
    chart.call("addMassIndex", 60, kPlum, kCoral, kTeal);
    chart.call("addPerformance", 60, kBlue);
    return chart;
}

static const Example example(__FILE__, draw);
