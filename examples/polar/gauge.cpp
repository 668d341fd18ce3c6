// An angular meter with coloured zones.

#include "examples/gallery.h"

// Draws a single meter whose coloured band lies outside the scale's radius of 170, with the
// reading repeated as text below.
static Object draw(const Host& host) {
    Object meter = newChart(host, "ZVAngularMeterRuv", "Boiler pressure", "Line 2, read a moment ago");
    meter.call("setMeter", 320, 280, 170, -110, 110);
    meter.call("setScale", 0, 16, 2, 1, 0.5);
    meter.call("setMeterColors", kClear, kMuted, kSilver);
    meter.call("setLabelStyle", "normal", 11, kMuted);
    meter.call("setTickLength", -12, -8, -4);
    // Each zone starts where the one before ends, so together they cover 0 to 16 without a gap.
    // The reading of 9.4 falls in the teal one, 4 to 11.
    meter.call("addZone", 0, 4, 175, 191, kSilver);
    meter.call("addZone", 4, 11, 175, 191, kTeal);
    meter.call("addZone", 11, 13.5, 175, 191, kAmber);
    meter.call("addZone", 13.5, 16, 175, 191, kCoral);

    meter.call("addPointer", 9.4, kInk).call("setShape", host.constant("kTriangularPointer"), 0.8, 1.2);
    meter.call("setCap", 11, kInk, kInk);
    meter.call("addText", 320, 316, "<*font=bold,size=28,color=1F2A37*>9.4<*/font*> bar", "normal", 13, kMuted,
               host.constant("kTop"));
    return meter;
}

static const Example example(__FILE__, draw);
