// Linear meters with labelled zones.

#include "examples/gallery.h"

// Stacks three meters of one design in a panel. The lambda addMeter builds a meter, adds it to the
// panel and moves the shared offset down, so the order of the calls is the order on the picture.
static Object draw(const Host& host) {
    Object panel = newChart(host, "ZVMultiChartRuv", "Water in the lido", "This morning's sample");
    int top = 80;
    const auto addMeter = [&](const char* caption, double value, double low, double from, double to, double high,
                              double step) {
        Object meter = host.create("ZVLinearMeterRuv", 640, 96);
        applyLook(meter);
        meter.call("setMeter", 150, 32, 450, 24, host.constant("kBottom"));
        meter.call("setScale", low, high, step);
        meter.call("setMeterColors", kClear, kMuted, kSilver);
        meter.call("setLabelStyle", "normal", 9, kMuted);
        meter.call("setTickLength", 4);
        meter.call("setRail", kClear, 2, 10);
        // Four bounds make three adjoining zones, so they must rise from low to high. For acidity
        // these are 6 to 7, 7 to 7.75 and 7.75 to 9, and 7.3 lands in Good.
        meter.call("addZone", low, from, kAmber, "Low");
        meter.call("addZone", from, to, kTeal, "Good").call("setFontColor", kWhite);
        meter.call("addZone", to, high, kCoral, "High").call("setFontColor", kWhite);
        meter.call("addPointer", value, kInk).call("setShape", host.constant("kTriangularPointer"), 0.2, 1.2);
        meter.call("addText", 22, 44, caption, "normal", 10, kMuted, host.constant("kLeft"));
        panel.call("addChart", 0, top, meter);
        // Tops come out at 80, 180 and 280; the third meter, 96 high, ends at 376 of 400.
        top += 100;
    };
    addMeter("Acidity\n<*font=bold,size=15,color=1F2A37*>pH 7.3", 7.3, 6, 7, 7.75, 9, 0.5);
    addMeter("Free chlorine\n<*font=bold,size=15,color=1F2A37*>0.8 mg/l", 0.8, 0, 1, 3, 5, 1);
    addMeter("Temperature\n<*font=bold,size=15,color=1F2A37*>26.5 °C", 26.5, 16, 22, 28, 32, 2);
    return panel;
}

static const Example example(__FILE__, draw);
