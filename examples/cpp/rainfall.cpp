// A first C++ program. It writes rainfall.png.

#include "api/wrappers/xychart.h"

// Plots four monthly values as a line, writes the picture and returns 0, or 1 if makeChart reports
// failure.
int main() {
    const double rain[] = {78, 61, 42, 55};
    const char* months[] = {"March", "April", "May", "June"};

    abc::XYChart chart(480, 300);
    chart.addTitle("Rainfall");
    chart.setPlotArea(60, 40, 390, 220);
    chart.addLineLayer({4, rain}, 0x2BA6A0)->setLineWidth(3);
    chart.xAxis()->setLabels({4, months});
    chart.yAxis()->setLabelFormat("{value} mm");
    return chart.makeChart("rainfall.png") ? 0 : 1;
}
