// Eight ways to shade the sectors of a pie or a donut.

#include "examples/gallery.h"

// Draws the same data once per shading and lays the small charts out in a grid of four columns,
// with the counter place choosing both the cell and the shape.
static Object draw(const Host& host) {
    Object sheet = newChart(host, "ZVMultiChartRuv", "Sector shadings", "The same four values in each");
    int place = 0;
    for (const char* shading :
         {"kFlatShading", "kLocalGradientShading", "kGlobalGradientShading", "kConcaveShading",
          "kRoundedEdgeNoGlareShading", "kRoundedEdgeShading", "kRadialShading", "kRingShading"}) {
        Object pie = host.create("ZVPieChartRuv", 156, 156);
        applyLook(pie);
        // The first row has an inner radius of 0 and so shows full pies; the second shows donuts.
        pie.call("setDonutSize", 78, 66, 60, place < 4 ? 0 : 28);
        pie.call("setData", {38, 27, 20, 15});
        pie.call("setSectorStyle", host.constant(shading), kWhite, 1);
        pie.call("setLabelFormat", " ");
        const std::string name = shading;
        // Cuts the leading k and the ending: kFlatShading becomes Flat.
        pie.call("addText", 78, 132, name.substr(1, name.find("Shading") - 1), "normal", 9, kMuted,
                 host.constant("kTop"));
        // Place 5 is column 1 of row 1, so x is 8 + 156 = 164 and y is 74 + 160 = 234.
        sheet.call("addChart", 8 + place % 4 * 156, 74 + place / 4 * 160, pie);
        ++place;
    }
    return sheet;
}

static const Example example(__FILE__, draw);
