// Several charts and a table on one canvas.

#include "examples/gallery.h"

// Builds small charts and places them on one multi-chart board, together with a donut and a table.
// Each card is a complete XY chart with hidden axes, whose caption carries the headline figure in
// mark-up above a small spline. The board takes finished charts at pixel positions, so cards and
// donut are set up before they are added.
static Object newCard(const Host& host, const char* caption, int color, const Series& values) {
    Object card = host.create("ZVXYChartRuv", 188, 112, kMist);
    card.call("enableVectorOutput");
    card.call("setRoundedFrame", kWhite, 8);
    card.call("addText", 10, 8, caption, "normal", 9, kMuted);
    card.call("setPlotArea", 14, 60, 160, 40, kClear, -1, kClear, kClear);
    card.call("xAxis").call("setColors", kClear, kClear);
    card.call("yAxis").call("setColors", kClear, kClear);
    card.call("yAxis").call("setRounding", false, false);
    card.call("yAxis").call("setAutoScale", 0.05, 0.05, 0);
    card.call("addSplineLayer", values, color).call("setLineWidth", 2);
    return card;
}

static Object draw(const Host& host) {
    Object board = newChart(host, "ZVMultiChartRuv", "City bikes this week", "All docks, Monday to Sunday");
    // Cards are 188 wide and start 202 apart, at 24, 226 and 428, which leaves gaps of 14 and ends
    // the last one at 616.
    board.call("addChart", 24, 74,
               newCard(host, "Rides\n<*font=bold,size=18,color=1F2A37*>48,310", kBlue, {61, 66, 58, 72, 79, 84, 63}));
    board.call(
        "addChart", 226, 74,
        newCard(host, "Mean ride\n<*font=bold,size=18,color=1F2A37*>17 min", kTeal, {14, 15, 14, 15, 17, 23, 21}));
    board.call("addChart", 428, 74,
               newCard(host, "Repairs\n<*font=bold,size=18,color=1F2A37*>126", kCoral, {27, 21, 24, 16, 17, 11, 10}));

    Object donut = host.create("ZVPieChartRuv", 280, 190);
    // The donut is created directly rather than through newChart, so it needs the common look
    // applied here.
    applyLook(donut);
    donut.call("setDonutSize", 90, 95, 80, 50);
    donut.call("setData", {58, 27, 15}, {"Members", "Day pass", "Single"});
    donut.call("setSectorStyle", host.constant("kFlatShading"), kWhite, 2);
    // A blank format leaves the sectors without visible labels; the legend names them instead.
    donut.call("setLabelFormat", " ");
    addLegend(donut, 188, 68, true);
    board.call("addChart", 20, 198, donut);

    // Row 0 is the heading. The table below is created with 3 columns and 5 rows, and the loops
    // use the same numbers, so a new row here means changing those too.
    const char* cells[][3] = {{"Busiest docks", "Rides", "Change"},
                              {"Central Station", "6,120", "+4%"},
                              {"Market Square", "4,875", "+11%"},
                              {"University", "4,310", "−6%"},
                              {"Riverside", "3,040", "+18%"}};
    // Anchored by its top right corner at x 616, in line with the right edge of the third card.
    Object table = board.call("addTable", 616, 216, host.constant("kTopRight"), 3, 5);
    table.call("getStyle").call("setBackground", kClear, kGrid);
    table.call("getStyle").call("setFontSize", 10);
    table.call("getStyle").call("setMargin", 14, 14, 8, 8);
    table.call("getStyle").call("setAlignment", host.constant("kRight"));
    // Column and row styles come after the table's own style and refine it: names go to the left
    // while the figures stay on the right.
    table.call("getColStyle", 0).call("setAlignment", host.constant("kLeft"));
    table.call("getRowStyle", 0).call("setBackground", kMist, kGrid);
    table.call("getRowStyle", 0).call("setFontStyle", "bold");
    for (int row = 0; row < 5; ++row) {
        // The table takes the column first, while the array is indexed by row first.
        for (int column = 0; column < 3; ++column) table.call("setText", column, row, cells[row][column]);
    }
    return board;
}

static const Example example(__FILE__, draw);
