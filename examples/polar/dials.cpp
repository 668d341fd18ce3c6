// Three round dials, each with another pointer.

#include "examples/gallery.h"

// Builds three meters of one design and sets them side by side in a panel. newDial holds
// everything the dials share, and draw then adds a zone and a pointer to each before handing it to
// the panel. Minor ticks follow from the step: a step of 10 gives 5 and 1.
static Object newDial(const Host& host, const char* caption, double low, double high, double step) {
    Object dial = host.create("ZVAngularMeterRuv", 200, 250);
    applyLook(dial);
    dial.call("setMeter", 100, 104, 82, -135, 135);
    dial.call("setScale", low, high, step, step / 2, step / 10);
    dial.call("addRing", 0, 92, kInk);
    dial.call("addRing", 92, 96, kSilver);
    dial.call("setMeterColors", kClear, kWhite, kSilver);
    dial.call("setLabelStyle", "normal", 9, kWhite);
    dial.call("setCap", 6, kSilver, kSilver);
    dial.call("addText", 100, 214, caption, "normal", 11, kInk, host.constant("kTop"));
    return dial;
}

static Object draw(const Host& host) {
    // The reading stands twice, as text in the caption and as the pointer's value below, so both
    // must change together.
    Object wind = newDial(host, "Wind <*font=bold*>23 knots", 0, 60, 10);
    wind.call("addZone", 34, 60, 84, 88, kCoral);
    wind.call("addPointer", 23, kAmber).call("setShape", host.constant("kDiamondPointer"));

    Object air = newDial(host, "Air <*font=bold*>14 °C", -20, 40, 10);
    air.call("addZone", -20, 0, 84, 88, kBlue);
    air.call("addPointer", 14, kCoral).call("setShape", host.constant("kArrowPointer2"));

    Object humidity = newDial(host, "Humidity <*font=bold*>72%", 0, 100, 20);
    humidity.call("addZone", 40, 60, 84, 88, kTeal);
    humidity.call("addPointer", 72, kTeal).call("setShape", host.constant("kPencilPointer"));

    Object panel = newChart(host, "ZVMultiChartRuv", "Weather on the pier", "Today at noon");
    // Dials are 200 wide and start 204 apart, so the last ends at 624 of the panel's 640.
    panel.call("addChart", 16, 104, wind);
    panel.call("addChart", 220, 104, air);
    panel.call("addChart", 424, 104, humidity);
    return panel;
}

// __FILE__ supplies the section, from the folder polar, and the name dials.
static const Example example(__FILE__, draw);
