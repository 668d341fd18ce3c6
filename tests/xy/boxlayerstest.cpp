/*
 * Checks the layers that draw a box or a line per item: plain boxes, high-low-open-close marks,
 * candlesticks and box-whiskers. The tests add a layer to a Plot, adjust its width, axis or
 * colours, and then read hot spots, pixels, image maps or SVG text. As on the square plot
 * elsewhere, value 0 is row 150 and a unit is one pixel, or column 150 and rightwards when
 * swapped. Three items therefore stand near columns 83, 150 and 217.
 */
#include <gtest/gtest.h>
#include <zovella/boxlayers.h>
#include <zovella/legendbox.h>

#include <algorithm>
#include <string>

#include "tests/support/bytes.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"
#include "tests/xy/squareplot.h"

namespace zovella::test {
namespace {

using Plot = SquarePlot;
using Coords = Plot::Coords;
using Values = Plot::Values;

// One item owns all 200 columns, so the gap that leaves a width of w is 1 - w / 200. The extra
// half pixel keeps rounding errors from tipping the result to the next lower width. Widths 2, 6
// and 10 put their spare column on the left; 4 and 8 come out even around column 150, as with 149
// to 151 for a width of 4.
TEST(BoxLayers, SplitTheirWidthAroundTheCenter) {
    const struct {
        int width, left, right;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {4, 1, 1}, {6, 3, 2}, {8, 3, 3}, {10, 5, 4}};
    for (const auto& c : cases) {
        Plot plot;
        BoxWhiskerLayer* layer = plot->addBoxLayer(kel::view(Values{40}), kel::view(Values{10}));
        layer->setDataGap(1 - (c.width + 0.5) / 200);
        EXPECT_EQ(plot.hotSpot(layer, -1, 0), (Coords{150 - c.left, 110, 150 + c.right, 140})) << c.width;
    }
}

// The first box is two pixels long, columns 160 to 162, and its hot spot is widened to 159 to 164.
// The second lies at x 0, the bottom edge of the swapped plot, so its rows stop at 250 instead of
// running on below. The third has an x beyond the scale and gets no hot spot.
TEST(BoxLayers, HotSpotsHaveAMinimumSizeAndStayInThePlot) {
    Plot plot(true);
    plot->xAxis()->setLinearScale(0, 200, NoValue, NoValue);
    plot->xAxis()->setIndent(false);
    BoxWhiskerLayer* layer = plot->addBoxLayer(kel::view(Values{12, 40, 40}), kel::view(Values{10, 10, 10}));
    layer->setXData(kel::view(Values{100, 0, 300}));
    layer->setDataWidth(6);
    EXPECT_EQ(plot.hotSpot(layer, -1, 0), (Coords{159, 147, 164, 152}));
    EXPECT_EQ(plot.hotSpot(layer, -1, 1), (Coords{160, 247, 190, 250}));
    EXPECT_EQ(plot.hotSpot(layer, -1, 2), Coords{});
}

// The open-close method compares within an item: 9 to 5 falls, while 4 to 4 counts as a rise. The
// up-down method compares a close with the last one known, so the final 4 falls against 5, past
// the missing close between them. The first item is measured against the lead value: 5 rises from
// 0 but falls from 6. An item without a close counts as rising. An automatic fall colour takes
// over the rise colour, and an automatic rise colour leaves the data colour.
TEST(HLOCLayer, ColorsItemsByTheirTrend) {
    constexpr int kRise = Plot::kGreen, kFall = Plot::kBlue;
    const struct {
        int method, rise, fall;
        double lead;
        std::vector<int> colors;
    } cases[] = {
        {kHLOCDefault, kRise, kFall, 0, {Plot::kRed, Plot::kRed, Plot::kRed}},
        {kHLOCOpenClose, kRise, kFall, 0, {kFall, kRise, kRise}},
        {kHLOCUpDown, kRise, kFall, 0, {kRise, kRise, kFall}},
        {kHLOCUpDown, kRise, kFall, 6, {kFall, kRise, kFall}},
        {kHLOCUpDown, kRise, kAutoColor, 6, {kRise, kRise, kRise}},
        {kHLOCUpDown, kAutoColor, kFall, 0, {Plot::kRed, Plot::kRed, kFall}},
    };
    for (const auto& c : cases) {
        Plot plot;
        HLOCLayer* layer = Plot::fill(plot->addHLOCLayer(), {{50, 50, 50}, {0, 0, 0}, {9, 9, 4}, {5, NoValue, 4}});
        layer->setColorMethod(c.method, c.rise, c.fall, c.lead);
        EXPECT_EQ((std::vector{plot.pixel(83, 120), plot.pixel(150, 120), plot.pixel(217, 120)}), c.colors);
    }
}

TEST(HLOCLayer, PointsTheOpenTickToEarlierItems) {
    for (const bool swapped : {false, true}) {
        for (const bool reversed : {false, true}) {
            Plot plot(swapped);
            plot->xAxis()->setReverse(reversed);
            Plot::fill(plot->addHLOCLayer(), {{50}, {0}, {20}})->setDataWidth(21);
            // A width of 21 gives ticks of 10 pixels to either side of 150. Earlier items lie to
            // the left on a plain axis and to the right on a reversed one. When swapped, x grows
            // upwards, so earlier items lie below, and reversing puts them above.
            const int from = swapped == reversed ? 140 : 150;
            EXPECT_EQ(plot.extentOf(Plot::kBlue),
                      (swapped ? Rect{170, from, 170, from + 10} : Rect{from, 130, from + 10, 130}));
        }
    }
}

TEST(CandleStickLayer, FillsBodiesByDirectionAndNamesItsFields) {
    Plot plot;
    CandleStickLayer* layer =
        plot->addCandleStickLayer(kel::view(Values{60, 60}), kel::view(Values{0, 0}), kel::view(Values{10, 50}),
                                  kel::view(Values{40, 20}), Plot::kGreen, Plot::kRed, Plot::kBlue);
    layer->setDataWidth(11);
    // The first candle rises from 10 to 40, rows 140 to 110, and the second falls from 50 to 20.
    // The fill starts one pixel inside the blue edge, hence 111 to 139. Blue spans both candles
    // and their wicks, from the high of 60 on row 90 to the low on row 150.
    EXPECT_EQ(plot.extentOf(Plot::kGreen), (Rect{96, 111, 104, 139}));
    EXPECT_EQ(plot.extentOf(Plot::kRed), (Rect{196, 101, 204, 129}));
    EXPECT_EQ(plot.extentOf(Plot::kBlue), (Rect{95, 90, 205, 150}));

    const std::vector<Area> areas = parseImageMap(layer->getHTMLImageMap("{open}-{close}-{high}-{low}", "{none}"));
    ASSERT_EQ(areas.size(), 2u);
    // The map lists the last item first, so the first area belongs to the second candle.
    EXPECT_EQ(areas[0].href, "50-20-60-0");
}

TEST(CandleStickLayer, WritesMoreItemsThanPixelsAsOneImage) {
    Plot plot;
    plot->enableVectorOutput();
    // Two thousand candles on 200 columns make ten for each pixel. The highs and lows below are
    // built around the larger and smaller of open and close, so that each candle is well formed.
    const Values open = Plot::randomValues(2'000, -20, 20), close = Plot::randomValues(2'000, -20, 20, 4);
    Values high = open, low = open;
    for (std::size_t i = 0; i < open.size(); ++i) {
        high[i] = std::max(open[i], close[i]) + 5;
        low[i] = std::min(open[i], close[i]) - 5;
    }
    plot->addCandleStickLayer(kel::view(high), kel::view(low), kel::view(open), kel::view(close), Plot::kGreen,
                              Plot::kRed, Plot::kBlue);
    const MemBlock svg = plot->makeChart(kSVG);
    EXPECT_TRUE(isSoundSvg(svg));
    // As shapes, the candles would be thousands of elements.
    const std::string text = bytesOf(svg);
    // Without this stop, a text with no image at all would pass the next check, as both searches
    // would return the same npos.
    ASSERT_NE(text.find("<image"), std::string::npos);
    EXPECT_EQ(text.find("<image"), text.rfind("<image"));
    EXPECT_LT(std::ranges::count(text, '<'), 100);
    EXPECT_LE(likenessOf(*plot->makeChart(), svg).blocksApart, 0.8);
}

TEST(BoxWhiskerLayer, GivesItemsTheirOwnColorsAndLegendKeys) {
    Plot plot;
    LegendBox* legend = plot->addLegend(0, 0);
    const auto three = [](double v) { return Values(3, v); };
    const int colors[] = {0xC80000, kAutoColor, 0x0000C8};
    const char* names[] = {"A", nullptr, "C"};
    BoxWhiskerLayer* layer =
        plot->addBoxWhiskerLayer2(kel::view(Values{20, 21, 22}), kel::view(three(0)), kel::view(three(40)),
                                  kel::view(three(-40)), {}, {3, colors}, 0.5, {3, names});
    // Item 5 lies past the three that exist. Setting its colour must not create another icon,
    // which is why item 3 still returns null below.
    layer->setBoxColor(5, Plot::kGreen);
    const std::string icon = layer->getLegendIcon(2);
    EXPECT_EQ(layer->getLegendIcon(2), icon);
    EXPECT_EQ(layer->getLegendIcon(3), nullptr);
    plot->addText(260, 260, icon.c_str());
    plot->addText(260, 200, layer->getLegendIcon(1));
    // The icons are drawn as text at (260, 260) and (260, 200), and a pixel 7 right and 5 down
    // falls inside each. The second item has no colour of its own and shows the automatic one.
    EXPECT_EQ(plot.pixel(267, 265), 0x0000C8);
    EXPECT_EQ(plot.pixel(267, 205), plot->getDrawArea()->getARGBColor(kDataColor));

    EXPECT_EQ(plot.pixel(83, 140), 0xC80000);
    // Row 170 lies below the box, on the whisker, whose colour is the box colour at the brightness
    // 0.5: 0xC8 becomes 0x64. Row 190 is the whisker's end at -40.
    EXPECT_EQ(plot.pixel(83, 170), 0x640000);
    EXPECT_EQ(plot.pixel(220, 190), 0x000064);
    EXPECT_EQ(plot.pixel(150, 140), plot->getDrawArea()->getARGBColor(kDataColor));

    const std::vector<Area> keys = parseImageMap(legend->getHTMLImageMap("{label}", "{top}"));
    ASSERT_EQ(keys.size(), 2u);
    // The item with a null name gets no legend key. The differing tops 20 and 22 prove that each
    // key still refers to its own item.
    EXPECT_EQ(keys[0].href + keys[1].href, "A?20C?22");
}

}  // namespace
}  // namespace zovella::test
