/*
 * Draws small 3D scatter charts and checks single pixels, colour counts and image map links, with
 * the point numbering tested on its own. The fixture looks straight along the y axis, so x and z
 * give the pixel and y is purely depth, with smaller y nearer to the viewer. Its helpers draw the
 * chart anew whenever they are called, so a test may change a group and look again. The later
 * tests make their own charts, because they depend on automatic scales or on the legend.
 */
#include <gtest/gtest.h>
#include <zovella/coloraxis.h>
#include <zovella/legendbox.h>
#include <zovella/threedscatterchart.h>

#include <algorithm>
#include <functional>

#include "engine/kel/views.h"
#include "engine/threed/pointnumbers.h"
#include "tests/support/areas.h"
#include "tests/support/picture.h"
#include "tests/support/svgcheck.h"

namespace zovella {
namespace {

using Values = std::vector<double>;
using Texts = std::vector<std::string>;
constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

/// Seen from the front without perspective or walls: (x, y, z) lies at the pixel (50 + 10 x, 150 - 10 z).
class ThreeDScatterChartTest : public testing::Test {
protected:
    ThreeDScatterChartTest() {
        chart->setPlotRegion(100, 100, 100, 100, 100);
        chart->setViewAngle(0, 0);
        chart->setPerspective(0);
        chart->setWallVisibility(false, false, false);
        // The region is 100 pixels a side and centred on (100, 100), so ten units give 10 pixels
        // each and the value 5 falls on the centre.
        for (Axis* axis : {chart->xAxis(), chart->yAxis(), chart->zAxis()}) axis->setLinearScale(0, 10, 5);
    }

    ThreeDScatterGroup* add(const Values& x, const Values& y, const Values& z, int color = kAutoColor,
                            const char* name = nullptr) {
        return chart->addScatterGroup(kel::view(x), kel::view(y), kel::view(z), name, kSquareSymbol, 9, color);
    }

    std::vector<test::Area> areas(const char* query = nullptr) {
        // The chart must be drawn first, since the map describes the symbols as they were painted.
        chart->makeChart();
        return test::parseImageMap(chart->getHTMLImageMap("u", query));
    }

    Texts links(const char* query) {
        Texts texts;
        // Drops the leading "u?", which is the path given to the map and the question mark before
        // the query.
        for (const test::Area& area : areas(query)) texts.push_back(area.href.substr(2));
        return texts;
    }

    int pixel(int x, int y) { return chart->makeChart()->getPixel(x, y); }

    const Owned<ThreeDScatterChart> chart{ThreeDScatterChart::create(200, 200, 0xFFFFFF)};
};

TEST_F(ThreeDScatterChartTest, ReadsListsAndGridsAndMapsTheNearestPointFirst) {
    add({1, 2, 3}, {9, 7, 8}, {4, 5, 6, 7, 8});
    add({5, 6}, {}, {1, 2, 3, 4, 5});
    add({10, 11, 1}, {10, 10, NAN}, {10, 10, 1});
    // Group 0 has as many x as y values, so it is a list and its last two z values go unused.
    // Group 1 has no y values, so z fills rows of two with y implied as 0 and 1, and the fifth
    // value, an incomplete row, is dropped. In group 2 the point on the axis ends stays, while x =
    // 11 and the NaN are left out.
    EXPECT_EQ(links("{dataSet}_{dataItem}_{x}_{y}_{z}"),
              (Texts{"1_1_6_0_2", "1_0_5_0_1", "1_3_6_1_4", "1_2_5_1_3", "0_1_2_7_5", "0_2_3_8_6", "0_0_1_9_4",
                     "2_0_10_10_10"}));
    EXPECT_EQ(chart->getHTMLImageMap("{disable}"), nullptr);
}

TEST_F(ThreeDScatterChartTest, PointsAtOneDepthArePaintedItemByItemAndWithinAnItemGroupByGroup) {
    add({1, 2, 3}, {5, 5, 5}, {1, 1, 1});
    add({4}, {5}, {2});
    add({5, 6}, {5, 5}, {3, 3});
    // The map lists the points in reverse painting order, because a browser takes the first area
    // that matches. Painting therefore began with item 0 of groups 0, 1 and 2.
    EXPECT_EQ(links("{dataSet}_{dataItem}"), (Texts{"0_2", "2_1", "0_1", "2_0", "1_0", "0_0"}));
}

// The chart numbers in 32 bits; eight show where the numbering must widen without a chart of four billion points.
TEST(PointNumbers, WidenWhereTheLastNumberWouldPassTheNarrowType) {
    const struct {
        std::size_t groups, items;
        bool wide;
    } cases[] = {{3, 85, false},  {3, 86, true},   {1, 255, false}, {1, 256, true},
                 {0, 255, false}, {300, 0, false}, {300, 1, true}};
    // The product of groups and items decides: 3 x 85 = 255 stays narrow and 3 x 86 = 258 widens.
    // So does 1 x 256, although its last number is 255, because the count itself must fit. No
    // groups count as one.
    for (const auto& c : cases) {
        const PointNumbers numbers(c.groups);
        const auto width = numbers.visitIndex<std::uint8_t>(c.items, [](auto index) { return sizeof(index); });
        EXPECT_EQ(width, c.wide ? 8U : 1U) << c.groups << " groups of " << c.items;
        // Without items there is no last point, and the item number below would be -1.
        if (c.wide || c.items == 0) continue;
        const int lastGroup = static_cast<int>(std::max<std::size_t>(c.groups, 1)) - 1;
        const std::uint64_t last = numbers.of(lastGroup, static_cast<int>(c.items) - 1);
        EXPECT_LE(last, 255U);
        EXPECT_EQ(numbers.group(last), lastGroup);
        EXPECT_EQ(numbers.item(last), static_cast<int>(c.items) - 1);
    }
}

TEST_F(ThreeDScatterChartTest, LabelFieldsShowTheAxisLabelAtATick) {
    add({2, 5}, {5, 10}, {5, 0});
    // The ticks are at 0, 5 and 10, so x = 2 has no label and its field is empty, though the
    // underscore after it stays.
    EXPECT_EQ(links("{xLabel}_{yLabel}_{zLabel|1}"), (Texts{"_5_5.0", "5_10_0.0"}));
}

TEST_F(ThreeDScatterChartTest, PaintsNearerSymbolsOnTopWithTheirHotSpots) {
    add({2}, {1}, {3}, kRed, "Near");
    add({2}, {9}, {3}, kBlue);
    EXPECT_EQ(pixel(70, 120), kRed);
    const test::Area area = areas().front();
    // The symbol is 9 pixels wide around (70, 120), so it covers 66 to 74, and the right and
    // bottom limits lie one pixel beyond.
    EXPECT_EQ(area.coords, (std::vector{66, 116, 75, 125}));
    EXPECT_NE(area.href.find("dataSetName=Near"), std::string::npos);
}

TEST_F(ThreeDScatterChartTest, ColoursPointsAndDropLinesByHeight) {
    constexpr int colors[] = {kRed, kBlue};
    chart->colorAxis()->setColorGradient(false, kel::view(colors));
    add({2, 8}, {5, 5}, {3, 7}, kSameAsMainColor)->setDropLine(kSameAsMainColor);
    add({5}, {5}, {5});
    // The height 3 falls in the lower colour band and 7 in the upper one. The pixels at y = 140
    // lie well below the symbols, near the floor at 150, where only a drop line can colour them.
    EXPECT_EQ(pixel(70, 120), kRed);
    EXPECT_EQ(pixel(70, 140), kRed);
    EXPECT_EQ(pixel(130, 80), kBlue);
    EXPECT_EQ(pixel(130, 140), kBlue);
    EXPECT_EQ(pixel(100, 100), chart->getColor(kDataColor + 1));
    EXPECT_EQ(pixel(100, 140), 0xFFFFFF);
}

TEST_F(ThreeDScatterChartTest, DropLinesPassBetweenSymbolsByDepth) {
    add({5}, {5}, {9})->setDropLine(kGreen);
    add({5}, {1}, {6}, kRed);
    add({5}, {9}, {3}, kBlue);
    // The line stands at depth 5, so the symbol at depth 1 covers it and the line covers the one
    // at depth 9.
    EXPECT_EQ(pixel(100, 90), kRed);
    EXPECT_EQ(pixel(100, 120), kGreen);
}

TEST_F(ThreeDScatterChartTest, AGroupWithoutASymbolKeepsItsDropLinesWhichRiseWhenSeenFromBelow) {
    chart->setViewAngle(-1, 0);
    ThreeDScatterGroup* group = add({5}, {5}, {5});
    group->setDataSymbol(kNoSymbol);
    group->setDropLine(kGreen);
    add({1}, {1}, {1})->setDataSymbol("");
    EXPECT_EQ(pixel(100, 70), kGreen);
    EXPECT_EQ(pixel(100, 130), 0xFFFFFF);
    EXPECT_TRUE(areas().empty());
}

TEST_F(ThreeDScatterChartTest, GivesNamedGroupsALegendKey) {
    LegendBox* legend = chart->addLegend(0, 0);
    add({}, {}, {}, kRed);
    add({}, {}, {}, kRed, "Hidden")->setLegendIcon(0);
    add({}, {}, {}, kSameAsMainColor, "Wide")->setLegendIcon(22, 12, kGreen);
    ThreeDScatterGroup* replaced = add({}, {}, {}, kRed, "Replaced");
    chart->layoutLegend();
    // The symbol changes after the legend has been laid out, so the key must be drawn from the
    // group's state at drawing time.
    replaced->setDataSymbol(kSquareSymbol, 9, kBlue);

    const std::vector<Color> pixels = test::pixelsOf(*chart->makeChart());
    // No group has points, so these colours can only come from the keys. An edge of one pixel
    // leaves 20 x 10 of the 22 x 12 icon and 7 x 7 of the symbol.
    EXPECT_EQ(std::ranges::count(pixels, kGreen), 20 * 10);
    EXPECT_EQ(std::ranges::count(pixels, kBlue), 7 * 7);
    const auto keys = test::parseImageMap(legend->getHTMLImageMap("u", "{name}_{dataSetNo}"));
    ASSERT_EQ(keys.size(), 2u);
    // The data set number counts the unnamed and the hidden group too.
    EXPECT_EQ(keys[0].href, "u?Wide_2");
}

TEST(ThreeDScatterChart, TheDefaultLegendIconTakesTheColorOfTheMiddleOfTheColorScale) {
    const struct {
        const char* scale;
        std::function<void(Axis&)> set;
        std::vector<int> bandColors;
        int middleColor;
    } cases[] = {
        {"0 to 50 by 10, middle 25", [](Axis& axis) { axis.setLinearScale(0, 50, 10); }, {1, 2, 3, 4, 5}, 3},
        {"1 to 100 by 1, 2 and 5, middle 10", [](Axis& axis) { axis.setLogScale(1, 100); }, {1, 2, 3, 4, 5, 6}, 4},
    };
    // Of five linear bands the third, 20 to 30, holds the middle 25. On the log scale 10 is the
    // border between the bands 5 to 10 and 10 to 20, and the upper one wins. The point at 60 lies
    // outside the middle band in both cases, so it adds nothing to the count.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const Owned<ThreeDScatterChart> chart(ThreeDScatterChart::create(200, 200));
        chart->addLegend(0, 0);
        chart
            ->addScatterGroup(kel::view(Values{5}), kel::view(Values{5}), kel::view(Values{60}), "Group", kSquareSymbol,
                              9, kSameAsMainColor)
            ->setLegendIcon(10);
        ColorAxis* colors = chart->colorAxis();
        colors->setLength(200);  // Not placed, so that only the icon and the point take colours of the scale.
        colors->setColorGradient(false, kel::view(c.bandColors));
        c.set(*colors);
        EXPECT_EQ(std::ranges::count(test::pixelsOf(*chart->makeChart()), c.middleColor), 8 * 8) << "inside the edge";
    }
}

TEST(ThreeDScatterChart, ScalesAnImpliedAxisToTheGrid) {
    const Owned<ThreeDScatterChart> chart(ThreeDScatterChart::create(200, 200));
    chart->addScatterGroup({}, kel::view(Values{1, 2, 3, 4}), kel::view(Values(14, 1.0)));
    chart->xAxis()->setRounding(false, false);
    chart->layout();
    // Fourteen values in columns of four fill three whole columns, with x implied as 0, 1 and 2.
    // The two left over must not count, as a fourth column at x = 3 would push the axis beyond
    // 2.5.
    EXPECT_EQ(chart->xAxis()->getMinValue(), 0);
    EXPECT_EQ(chart->xAxis()->getMaxValue(), 2.5);
}

TEST(ThreeDScatterChart, RecordsSymbolsThatCoverThePictureOverAndOverAsAnImageInSvg) {
    const auto imagesFor = [](int points) {
        Owned<ThreeDScatterChart> chart(ThreeDScatterChart::create(200, 200));
        chart->setPlotRegion(100, 100, 100, 100, 100);
        Values x, y, z;
        for (int i = 0; i < points; ++i) {
            x.push_back(i % 17);
            y.push_back(i % 13);
            z.push_back(i % 11);
        }
        chart->addScatterGroup(kel::view(x), kel::view(y), kel::view(z), nullptr, kSquareSymbol, 9);
        chart->enableVectorOutput();
        const MemBlock svg = chart->makeChart(kSVG);
        EXPECT_TRUE(isSoundSvg(svg));
        const std::string_view text(svg.data, svg.len);
        int found = 0;
        for (std::size_t at = text.find("<image"); at != text.npos; at = text.find("<image", at + 1)) ++found;
        return found;
    };
    // 9 x 9 pixels a symbol, on 200 x 200: twice over at 988 symbols.
    EXPECT_EQ(imagesFor(900), 0);
    EXPECT_EQ(imagesFor(1100), 1);
}

}  // namespace
}  // namespace zovella
