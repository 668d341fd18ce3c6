/*
 * Builds the same finance chart through the host and directly through the wrapper, then compares
 * the encoded pictures byte for byte. The fixture feeds both sides 60 days of generated prices,
 * and ON_BOTH repeats a call on each side so that they stay in step. The remaining tests use the
 * hosted side to check empty formats, missing charts and layers, and how long charts live once
 * other objects depend on them.
 */
#include <cmath>
#include <utility>

#include "api/finance/financechart.h"
#include "tests/host/mirror.h"

namespace zovella::test {
namespace {

using standin::Color;

// Gives 60 values between level - height and level + height, one for each day that the fixture
// makes. It is deterministic, which matters because ON_BOTH evaluates its arguments once per side.
Doubles wave(double level, double height, double phase) {
    Doubles values;
    for (int i = 0; i < 60; ++i) values.push_back(level + height * std::sin(i * 0.3 + phase));
    return values;
}

class HostFinance : public HostTest {
protected:
    HostFinance() {
        const double start = host.call("chartTime", 2021, 3, 1).asDouble();
        Doubles days;
        // Chart times count seconds, so 86400 steps one day.
        for (int i = 0; i < 60; ++i) days.push_back(start + i * 86400.0);
        // The levels keep each open and close between its low and high. On the first day the low
        // is 43, the close 51, the open about 52.3 and the high 58.
        const Doubles highs = wave(58, 5, 0), lows = wave(43, 5, 0), opens = wave(50, 6, 0.4), closes = wave(51, 6, 0);
        ON_BOTH(chart, setData, days, highs, lows, opens, closes, wave(9000, 4000, 1), 12);
    }

    Mirror<std::unique_ptr<abc::FinanceChart>> chart = mirror<abc::FinanceChart>(host, "ZVFinanceChartRuv", 520);
};

TEST_F(HostFinance, EqualsTheWrapper) {
    // Written out for each side because the host gets a Color and the wrapper a plain integer,
    // while ON_BOTH would pass the same arguments to both.
    chart.hosted.call("setXAxisStyle", "bold", 9, Color{0x113355}, 45);
    chart.direct->setXAxisStyle("bold", 9, 0x113355, 45);
    ON_BOTH(chart, setYAxisStyle, "normal", 7.0, 0x553311, 20);
    ON_BOTH(chart, addMainChart, 180);
    ON_BOTH(chart, addCandleStick, 0x22AA44, 0xCC3322);
    ON_BOTH(chart, addVolBars, 40, 0x99DD99, 0xDD9999, 0x999999);
    ON_BOTH(chart, addBollingerBand, 9, 1.5, 0x6666FF, 0x606666FF);
    ON_BOTH(chart, addMACD, 70, 11, 5, 3, 0x0000FF, 0xFF00FF, 0x008000);
    ON_BOTH(chart, addBarIndicator, 50, wave(0, 3, 2), 0x8844AA, "Flow");

    const auto pane = ON_BOTH(chart, addLineIndicator, 60, wave(5, 4, 3), 0x006688, "Swing");
    const Doubles line = wave(4, 5, 1), bars = wave(2, 1, 0);
    // The host picks the overload from the first argument, a pane here and a height above. The
    // wrapper has a separate name, addBarIndicator2, for the pane.
    chart.hosted.call("addBarIndicator", pane.hosted, bars, 0x777700, "Bars");
    chart.direct->addBarIndicator2(pane.direct, bars, 0x777700, "Bars");
    const Object layer = chart.hosted.call("addLineIndicator", pane.hosted, line, 0xAA5500, "Line");
    chart.hosted.call("addThreshold", pane.hosted, layer, 7, 0xFF6666, 2, 0x6666FF);
    // The line is added while the arguments are evaluated, so both sides add the bars first, then
    // the line, then the threshold. Another order could change the picture.
    chart.direct->addThreshold(pane.direct, chart.direct->addLineIndicator2(pane.direct, line, 0xAA5500, "Line"), 7,
                               0xFF6666, 2, 0x6666FF);
    EXPECT_TRUE(drawAlike(chart));
}

TEST_F(HostFinance, KeepsTheFormatsThatAreGivenAsEmptyTexts) {
    // The direct chart gets none of these three calls, so equal pictures mean that empty and nil
    // texts left its default formats in force.
    chart.hosted.call("setNumberLabelFormat", "");
    chart.hosted.call("setDateLabelFormat", "", "", "", "", "", "", "");
    chart.hosted.call("setToolTipDateFormat", "", nullptr, "");
    ON_BOTH(chart, addMainChart, 120);
    ON_BOTH(chart, addHLOC, 0x008800, 0x880000);
    EXPECT_TRUE(drawAlike(chart));
    EXPECT_EQ(chart.hosted.call("getToolTipDateFormat").asString(), chart.direct->getToolTipDateFormat());
}

TEST_F(HostFinance, GivesNilOrRaisesForWhatIsMissing) {
    const Object& finance = chart.hosted;
    // No main chart has been added yet, so there is nothing to return or to draw the close line
    // on.
    EXPECT_TRUE(finance.call("mainChart").isNil());
    EXPECT_TRUE(finance.call("addCloseLine", 0).isNil());

    const Object pane = finance.call("addIndicator", 50), empty = host.instantiate("ZVXYChartRuv");
    const char* noChart = "NilObjectException: The chart parameter is nil.";
    EXPECT_EQ(raisedBy([&] { finance.call("addLineIndicator", empty, {1.5}, 0, "a"); }), noChart);
    EXPECT_EQ(raisedBy([&] { finance.call("addBarIndicator", nullptr, {1.5}, 0, "a"); }), noChart);
    // Chart and layer are both nil here, and the chart is the one reported.
    EXPECT_EQ(raisedBy([&] { finance.call("addThreshold", nullptr, nullptr, 2, 0, 1, 0); }), noChart);
    EXPECT_EQ(raisedBy([&] { finance.call("addThreshold", pane, nullptr, 2, 0, 1, 0); }),
              "NilObjectException: The layer parameter is nil.");
}

TEST_F(HostFinance, LayersKeepTheChartThatTheyWereAddedTo) {
    for (const char* adder : {"addLineIndicator", "addBarIndicator"}) {
        // The test keeps no reference to the new XY chart, so after this statement only the layer
        // can keep it alive.
        const Object layer = chart.hosted.call(adder, host.create("ZVXYChartRuv"), {1.5, 2.5}, 0, "a");
        EXPECT_THAT(host.outstanding(), testing::Contains(testing::HasSubstr("ZVXYChartRuv")));
        EXPECT_EQ(layer.call("getDataSet", 0).call("getValue", 1).asDouble(), 2.5);
    }
}

TEST_F(HostFinance, LivesOnInAMultiChartWithThePictureSymbolsOfItsPanes) {
    const uint32_t ink = 0x12EE34;
    chart.hosted.call("addMainChart", 120)
        .call("addLineLayer", wave(5, 4, 0))
        .call("getDataSet", 0)
        .call("setDataSymbol", host.picture({6, 6, std::vector<uint32_t>(36, ink)}));
    const Object multi = host.create("ZVMultiChartRuv", 520, 200);
    // The exchange empties the fixture's reference, which leaves the multi-chart to keep the
    // finance chart, its pane and the symbol's picture usable.
    multi.call("addChart", 0, 0, std::exchange(chart.hosted, {}));

    EXPECT_EQ(multi.call("getChart", 0).className(), "ZVFinanceChartRuv");
    EXPECT_EQ(multi.call("getChart", 0).call("mainChart").call("getLayerCount").asInt(), 1);
    EXPECT_THAT(multi.call("makeChartPicture").asPicture().pixels, testing::Contains(ink));
}

}  // namespace
}  // namespace zovella::test
