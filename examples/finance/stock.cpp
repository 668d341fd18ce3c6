// Candlesticks with averages, a band, volumes and two indicators.

#include "examples/gallery.h"

// Starts with the main price chart, lays averages, candles, a band and volume bars over it, and
// then adds two indicators with heights of their own.
static Object draw(const Host& host) {
    Object chart = newFinanceChart(host, "Larkspur Shipping", "Daily prices");
    chart.call("addMainChart", 230);
    chart.call("addSimpleMovingAvg", 10, kAmber);
    chart.call("addExpMovingAvg", 30, kPlum);
    Object candles = chart.call("addCandleStick", kTeal, kCoral);
    // Data set 0 colours the rising candles and data set 1 the falling ones; the second colour is
    // the edge.
    candles.call("getDataSet", 0).call("setDataColor", kTeal, kClear);
    candles.call("getDataSet", 1).call("setDataColor", kCoral, kMuted);
    chart.call("addBollingerBand", 20, 2, faded(kBlue, 60), faded(kBlue, 90));
    chart.call("addVolBars", 48, faded(kTeal, 55), faded(kCoral, 55), kSilver);
    chart.call("addRSI", 70, 14, kPlum, 20, kCoral, kTeal);
    chart.call("addMACD", 70, 26, 12, 9, kBlue, kAmber, kSilver);
    return chart;
}

static const Example example(__FILE__, draw);
