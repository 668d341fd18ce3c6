// Draws a chart straight from C++, through the wrappers:
//
//     reservoir picture.png
//
// The file's extension chooses the format.

#include <cstdio>

#include "api/wrappers/arraymath.h"
#include "api/wrappers/xychart.h"

namespace {

constexpr int kMonths = 12;
constexpr const char* kMonthNames[kMonths] = {"Oct", "Nov", "Dec", "Jan", "Feb", "Mar",
                                              "Apr", "May", "Jun", "Jul", "Aug", "Sep"};
constexpr double kLastYear[kMonths] = {52, 58, 69, 80, 88, 93, 91, 85, 76, 66, 57, 51};
constexpr double kChangeThisYear[kMonths] = {-2, 3, 7, 9, 6, 2, -5, -9, -12, -11, -6, 4};

constexpr int kInk = 0x27343F;
constexpr int kMuted = 0x8A97A3;
constexpr int kGrid = 0xE4E9ED;
constexpr int kWater = 0x13789E;
constexpr int kWarning = 0xC2571A;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }

    // This year's levels are the running total of the monthly changes, on top of where last year ended.
    abc::ArrayMath thisYear({kMonths, kChangeThisYear});
    thisYear.acc().add(kLastYear[kMonths - 1]);

    // The chart owns everything that it hands out, so nothing below is deleted.
    abc::XYChart chart(640, 380, 0xFFFFFF);
    chart.addText(24, 16, "A dry summer at Harlow Tarn", "bold", 15, kInk);
    chart.addText(26, 42, "Water in store at the end of each month, as a share of capacity", nullptr, 9, kMuted);
    chart.setPlotArea(64, 100, 548, 236, kTransparent, kAutoColor, kTransparent, kGrid, kTransparent);
    chart.addLegend(20, 62, false, nullptr, 9)->setBackground(kTransparent, kTransparent);
    chart.getLegend()->setLineStyleKey();

    abc::Axis* months = chart.xAxis();
    months->setLabels(StringArray{kMonths, kMonthNames});
    months->setColors(kMuted, kInk);

    abc::Axis* level = chart.yAxis();
    level->setLinearScale(0, 100, 25);
    level->setLabelFormat("{value}%");
    level->setColors(kTransparent, kInk);
    level->setLabelGap(8);
    level->addZone(0, 40, 0xFDF1E8);
    chart.addText(70, 246, "Hosepipe ban below 40%", nullptr, 9, kWarning);

    abc::LineLayer* current = chart.addLineLayer();
    current->setLineWidth(3);
    current->addDataSet(thisYear.result(), kWater, "This year")
        ->setDataSymbol(kCircleShapeNoShading, 9, 0xFFFFFF, kWater, 2);
    chart.addLineLayer({kMonths, kLastYear}, chart.dashLineColor(kMuted), "Last year")->setLineWidth(2);

    if (!chart.makeChart(argv[1])) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
