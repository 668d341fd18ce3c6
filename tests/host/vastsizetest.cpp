// Parts of a small chart that are made vastly larger than its picture cost no more than a large chart would.

#include "tests/host/hostfixture.h"

namespace zovella::test {
namespace {

using VastSize = HostTest;

TEST_F(VastSize, AnAxisGetsTicksForALongLengthOnlyOnACanvasAsLong) {
    const struct {
        int canvasWidth, plotWidth;
        size_t fewest, most;
    } cases[] = {{100, 0x7FFFFFFF, 200, 700}, {100000, 100000, 1000, 2001}};
    // A plot 2147483647 wide on a canvas of 100 must stay within 700 ticks, while one of 100000 on
    // an equal canvas may have up to 2001. The tick count thus follows the canvas and not the plot
    // alone.
    for (const auto& c : cases) {
        const Object chart = host.create("ZVXYChartRuv", c.canvasWidth, 10);
        chart.call("setPlotArea", 0, 0, c.plotWidth, 5);
        chart.call("addScatterLayer", {0, 1000}, {1, 2});
        // Lays out the axes without drawing, so the ticks exist when they are read.
        chart.call("layoutAxes");
        EXPECT_THAT(chart.call("xAxis").call("getTicks").call("Values").elements().size(),
                    testing::AllOf(testing::Ge(c.fewest), testing::Le(c.most)));
    }
}

TEST_F(VastSize, ATurnedTextThatDwarfsTheCanvasIsLeftOut) {
    const auto paint = [&](const std::string& text) {
        const Object chart = host.create("ZVXYChartRuv", 40, 40);
        chart.call("addText", 5, 5, "<*block,angle=270*>" + text, "", 12);
        return chart.call("makeChart", host.constant("kBMP")).asString();
    };
    // On a canvas of 40, an advance of 20000 still leaves a mark, but 2000000 gives the same bytes
    // as no text.
    EXPECT_NE(paint("x<*advance=20000*>"), paint(""));
    EXPECT_EQ(paint("x<*advance=2000000*>"), paint(""));
}

}  // namespace
}  // namespace zovella::test
