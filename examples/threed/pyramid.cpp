// A pyramid with gaps between its layers.

#include "examples/gallery.h"

// Draws four divisions as separated layers, each joined by a line to a label on its right.
static Object draw(const Host& host) {
    Object chart = newChart(host, "ZVPyramidChartRuv", "Who plays in the chess league", "Members by division");
    chart.call("setData", {420, 290, 210, 150}, {"Open", "Club", "County", "Premier"});
    chart.call("setPyramidSize", 260, 204, 130, 250);
    chart.call("setViewAngle", 14, 22);
    chart.call("setLayerGap", 0.025);
    chart.call("setGradientShading", 0.85, 1.25);
    // The first line sets its own font, and the closing tag returns the second to size 9 in
    // kMuted: Open, then 420 players.
    chart.call("setRightLabel", "<*font=bold,size=11,color=1F2A37*>{label}<*/font*>\n{value} players", "normal", 9,
               kMuted);
    chart.call("setJoinLine", kSilver);
    chart.call("setJoinLineGap", 6, 30, 6);
    return chart;
}

static const Example example(__FILE__, draw);
