/*
 * Checks pyramid, cone and funnel charts by what comes out of them: the areas of their HTML image
 * maps, single pixels of the picture, and their SVG. The tests of the first group get their chart
 * from makePyramid, whose fixed size lets the expected rectangles follow from simple proportions.
 * areasOf makes the chart and parses its map, and each picks out of the areas the property to
 * compare. Settings go in before makeChart; maps, pixels and label positions are read after it.
 * The last tests measure how near a chart's SVG comes to its own picture.
 */
#include <gtest/gtest.h>
#include <zovella/legendbox.h>
#include <zovella/pyramidchart.h>
#include <zovella/textbox.h>

#include <climits>
#include <cmath>

#include "engine/kel/views.h"
#include "tests/support/areas.h"
#include "tests/support/picture.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"

namespace zovella {
namespace {

using Values = std::vector<double>;
using Texts = std::vector<std::string>;

/// The solid's base runs from x = 100 to 300 at y = 250, and its top is at y = 50.
Owned<PyramidChart> makePyramid(const Values& data) {
    Owned<PyramidChart> chart(PyramidChart::create(400, 300));
    // The list has four entries whatever the length of the data. The null leaves layer 2 without a
    // name, so {label} comes out empty there.
    const char* labels[] = {"a&b", "c", nullptr, "d"};
    chart->setData(kel::view(data), {4, labels});
    // Centre (200, 150), radius 100 and height 200, so the half-width at y is 100 * (y - 50) /
    // 200.
    chart->setPyramidSize(200, 150, 100, 200);
    return chart;
}

// makeChart has to come first, since the map is null until the solid has been laid out. With the
// default query the link of layer 2 is u?2.
std::vector<test::Area> areasOf(PyramidChart& chart, const char* query = "{index}") {
    chart.makeChart();
    return test::parseImageMap(chart.getHTMLImageMap("u", query));
}

// std::invoke accepts pointers to members as the property. The decayed element type makes the
// results copies, which outlive a temporary list of areas such as the one boundsOf passes.
template <class Property>
auto each(const std::vector<test::Area>& areas, Property property) {
    std::vector<std::decay_t<std::invoke_result_t<Property, const test::Area&>>> result;
    for (const test::Area& area : areas) result.push_back(std::invoke(property, area));
    return result;
}

std::vector<Rect> boundsOf(PyramidChart& chart) { return each(areasOf(chart), &test::Area::bounds); }

// Layers stack from the base up, while the map lists them from the top down. For {1, -3} the
// magnitudes add up to 4, so layer 1 takes 150 of the 200 pixels and ends at y = 200 with a
// half-width of 75, from 125 to 275.
TEST(Pyramid, BandHeightsFollowTheMagnitudes) {
    const struct {
        Values data;
        double gap;
        // In the second case zero, NoValue and NAN take neither height nor gap. One gap of 0.2 *
        // 200 = 40 pixels leaves 80 for each of the two layers. In the third, the layer of 1
        // beside 1e20 is too thin to get an area.
        std::vector<Rect> fromTop;
    } cases[] = {
        {{1, -3}, 0, {{125, 50, 275, 200}, {100, 200, 300, 250}}},
        {{0, 1, NoValue, 1, NAN}, 0.2, {{160, 50, 240, 130}, {100, 170, 300, 250}}},
        {{1e20, 1}, 0, {{100, 50, 300, 250}}},
    };
    for (const auto& c : cases) {
        const auto chart = makePyramid(c.data);
        chart->setLayerGap(c.gap);
        chart->setCenterLabel("{value}");
        EXPECT_EQ(boundsOf(*chart), c.fromTop) << &c - cases;
    }
}

TEST(Pyramid, HasNoImageMapWhenNothingIsDrawn) {
    // Without layers, with no magnitude to draw, or with gaps that leave the layers no room.
    const struct {
        Values data;
        // Two gaps of 0.5 between three layers use up the whole height.
        double gap;
    } cases[] = {{{}, 0}, {{0, NoValue}, 0}, {{1, 1, 1}, 0.5}};
    for (const auto& c : cases) {
        const auto chart = makePyramid(c.data);
        chart->setLayerGap(c.gap);
        chart->makeChart();
        EXPECT_EQ(chart->getHTMLImageMap("u"), nullptr) << c.data.size();
    }
    const auto drawn = makePyramid({1, 1, 1});
    // Two gaps of 0.49 leave 0.02 of the height, 4 pixels for three layers, which is still enough
    // for a map.
    drawn->setLayerGap(0.49);
    drawn->makeChart();
    const char* map = drawn->getHTMLImageMap("u");
    ASSERT_NE(map, nullptr);
    EXPECT_NE(std::string_view(map).find("<area "), std::string_view::npos);
}

// A quarter turn brings the square base back onto itself, so the pictures must agree pixel for
// pixel.
TEST(Pyramid, ASideViewIgnoresTheRotation) {
    const auto straight = makePyramid({1, 2}), turned = makePyramid({1, 2});
    turned->setViewAngle(0, 90);
    EXPECT_TRUE(test::pixelsOf(*straight->makeChart()) == test::pixelsOf(*turned->makeChart()));

    // Turned by 45 degrees the base shows its diagonal: 200 - 141.4 and 200 + 141.4 round to 59
    // and 341.
    const auto cornerOn = makePyramid({1});
    cornerOn->setViewAngle(0, 45);
    EXPECT_EQ(boundsOf(*cornerOn), std::vector<Rect>({{59, 50, 341, 250}}));
}

TEST(Pyramid, AFunnelStandsOnItsHeadAndSplitsAtTheTube) {
    const auto chart = makePyramid({1, 3});
    // The tube has a radius of 0.2 * 100 = 20 and takes the lower half of the height, from y =
    // 150. Layer 0 now lies at the wide top and ends at y = 100, where the half-width is midway
    // between 100 and 20, that is 60.
    chart->setFunnelSize(200, 150, 100, 200, 0.2, 0.5);
    chart->setRightLabel("{value}");
    const auto areas = areasOf(*chart);
    // Layer 1 crosses the top of the tube and so gives two shapes before its label; layer 0 gives
    // one shape and its label.
    ASSERT_EQ(each(areas, &test::Area::href), Texts({"u?1", "u?1", "u?1", "u?0", "u?0"}));
    EXPECT_EQ(areas[0].bounds(), (Rect{140, 100, 260, 150}));
    EXPECT_EQ(areas[1].bounds(), (Rect{180, 150, 220, 250}));
    EXPECT_EQ(areas[3].bounds(), (Rect{100, 50, 300, 100}));
    // The label leaves the middle of the tube for that of the whole layer.
    EXPECT_TRUE(areas[2].contains(315, 175));
}

TEST(Pyramid, ShadesFacesAndCaps) {
    // Both layers are 100 pixels high and meet at y = 150. The grey set here comes before setUp,
    // which may override it, and for greys a greater pixel value means a brighter one.
    const auto pixel = [](int x, int y, auto setUp) {
        const auto chart = makePyramid({1, 1});
        for (const int layer : {0, 1}) chart->getLayer(layer)->setColor(0x404040);
        setUp(*chart);
        return chart->makeChart()->getPixel(x, y);
    };
    const auto gradient = [](PyramidChart& chart) { chart.setGradientShading(0, NoValue); };
    EXPECT_LT(pixel(115, 245, gradient), 0x202020);
    EXPECT_GT(pixel(285, 245, gradient), 0x606060);
    // The two factors add up to 0.5 on the front face, and half of 0x40 is 0x20.
    EXPECT_EQ(pixel(200, 200, [](PyramidChart& chart) { chart.setLighting(0.25, 0.25); }), 0x202020);
    // The negative elevation shows the solid from below. With the second factor at 0 just the
    // first one counts: 0x40 * 0.25 = 0x10.
    EXPECT_EQ(pixel(200, 250,
                    [](PyramidChart& chart) {
                        chart.setViewAngle(-20);
                        chart.setLighting(0.25, 0);
                    }),
              0x101010);
    // This pixel lies on the edge the layers share, where the border of layer 1 must show over the
    // red one that layer 0 has from the chart.
    EXPECT_EQ(pixel(200, 150,
                    [](PyramidChart& chart) {
                        chart.setLayerBorder(0xFF0000, 5);
                        chart.getLayer(1)->setLayerBorder(0x0000FF);
                    }),
              0x0000FF);
}

TEST(Pyramid, ATranslucentLayerShowsTheBack) {
    const auto chart = makePyramid({1});
    chart->setViewAngle(10);
    chart->setLighting(0, 0);
    // The top byte of a colour is its transparency, 0 being opaque. The literal does not fit a
    // signed int, hence the cast.
    chart->getLayer(0)->setColor(static_cast<int>(0x80000000));
    // Two half-transparent black faces leave a quarter of the white.
    EXPECT_NEAR(chart->makeChart()->getPixel(200, 180) & 0xFF, 64, 1);
}

TEST(Pyramid, FillsTemplatesForLinksAndTheLegend) {
    // Percentages are shares of the sum of magnitudes, 1 + 3 = 4, and keep the sign of the value:
    // -3 gives -75. The layers of 0 and NoValue are not drawn and have no link.
    const auto chart = makePyramid({1, 0, -3, NoValue});
    const double extra[] = {7, 8, 9};
    chart->addExtraField(DoubleArray{3, extra});
    LegendBox* legend = chart->addLegend(0, 0);
    // Null because nothing has been made yet; areasOf below makes the chart, which the map of the
    // legend relies on as well.
    EXPECT_EQ(chart->getHTMLImageMap("u"), nullptr);
    EXPECT_EQ(each(areasOf(*chart, "{dataSet}_{label}_{value}_{percent}_{percent|0}_{field0}"), &test::Area::href),
              Texts({"u?2__-3_-75.00_-75_9", "u?0_a%26b_1_25.00_25_7"}));
    EXPECT_EQ(each(test::parseImageMap(legend->getHTMLImageMap("u", "{index}")), &test::Area::href),
              Texts({"u?0", "u?1"}));
    EXPECT_EQ(chart->getHTMLImageMap("{disable}"), nullptr);
}

TEST(Pyramid, LayerLabelsInheritFromTheCharts) {
    const auto chart = makePyramid({1, 2, 3});
    TextBox* shared = chart->setLeftLabel("<{value}>", nullptr, 20);
    // Layer 0 takes over the template of the chart and fills it with its own value, so <{value}>
    // reads <1>.
    TextBox* inherited = chart->getLayer(0)->setLeftLabel("");
    TextBox* own = chart->getLayer(1)->setLeftLabel("{label}", "{skip}", 10);
    EXPECT_STREQ(inherited->getText(), "<1>");
    EXPECT_STREQ(own->getText(), "c");
    EXPECT_EQ(chart->getLayer(2)->setLeftLabel("{none}")->getText(), nullptr);
    EXPECT_EQ(own->getFontHeight(), 10);

    const int width = shared->getWidth();
    EXPECT_EQ(width, inherited->getWidth());
    EXPECT_EQ(shared->getHeight(), inherited->getHeight());
    EXPECT_GT(shared->getHeight(), own->getHeight());
    // {skip} keeps the text and changes just the size. The label of layer 0 must follow although
    // it was set up earlier.
    chart->setLeftLabel("{skip}", nullptr, 40);
    EXPECT_GT(inherited->getWidth(), width);

    // A layer fetched before setData must still answer calls after the data has shrunk to one
    // value and its place is gone.
    PyramidLayer* replaced = chart->getLayer(2);
    chart->setData(kel::view(Values{5}));
    EXPECT_EQ(chart->getLayer(1), nullptr);
    EXPECT_STREQ(replaced->setLeftLabel("{value}")->getText(), "");
}

// The layers of 1 are 2 pixels high each, so their labels would overlap if each stood level with
// its layer.
TEST(Pyramid, SideLabelsStandInColumnsAndStackTowardsTheTip) {
    for (const bool funnel : {false, true}) {
        const auto chart = makePyramid({1, 1, 98});
        if (funnel) chart->setFunnelSize(200, 150, 100, 200);
        chart->setRightLabel("{value}");
        chart->setJoinLineGap(3, 20, -9999);
        chart->getLayer(1)->setJoinLineGap(-0x7FFFFFFF, -9999, 8);
        TextBox* left = chart->getLayer(2)->setLeftLabel("{value}");
        chart->makeChart();

        const TextBox *first = chart->getLayer(0)->setRightLabel(), *second = chart->getLayer(1)->setRightLabel();
        // The columns stand off the widest part of the solid: 300 + 3 + 20 = 323 on the right and
        // 100 - 3 - 20 = 77 on the left. The large layer 2 is narrower at its middle, yet its
        // label keeps to the column.
        EXPECT_NEAR(first->getLeftX(), 323, 1);
        EXPECT_EQ(second->getLeftX(), first->getLeftX() + 5);
        EXPECT_NEAR(left->getLeftX() + left->getWidth(), 77, 1);
        // The labels share one pixel row. The second stands above the first on a pyramid and below
        // it on a funnel, whose tip points down.
        EXPECT_EQ(second->getTopY() - first->getTopY(), (funnel ? 1 : -1) * (first->getHeight() - 1));
    }
}

TEST(Pyramid, ExtremeSettingsGiveAChart) {
    const struct {
        int radius, sides;
        // The one tube value serves as both the radius and the height of the tube, as fractions of
        // the solid.
        double tube, angle, value;
        bool drawn;
    } cases[] = {
        {0, 4, 0, 10, 1, false},          {100, 0, 1, 10, 1, false},        {100, 4, 0, NAN, 1, false},
        {100, 0, 0, 10, INFINITY, false}, {100, INT_MIN, 0.2, 10, 1, true}, {100, INT_MAX, 0, 10, 1, true},
        {100, 2, 0, 10, 1, true},         {100, -2, 0.2, 10, 1, true},      {INT_MAX, 3, 0, 10, 1, true},
    };
    for (const auto& c : cases) {
        const auto chart = makePyramid({c.value, 2});
        chart->enableVectorOutput();
        chart->setFunnelSize(200, 150, c.radius, 200, c.tube, c.tube);
        chart->setPyramidSides(c.sides);
        chart->setViewAngle(c.angle, c.angle, c.angle);
        chart->setLayerBorder(0);
        chart->setLeftLabel("{label}");
        chart->setCenterLabel("{label}");
        // A solid that cannot be drawn shows as an empty list of areas, but its SVG must be well
        // formed all the same.
        EXPECT_EQ(!areasOf(*chart).empty(), c.drawn) << &c - cases;
        EXPECT_TRUE(isSoundSvg(chart->makeChart(kSVG)));
    }
}

TEST(PyramidChart, ShowsATranslucentSolidInSvgAsNearAsAnOpaqueOne) {
    const auto likeness = [](bool cone, int transparency, bool gradient) {
        Owned<PyramidChart> chart(PyramidChart::create(320, 300));
        chart->setData(kel::view(Values{35, 24, 16, 10}));
        if (cone)
            chart->setConeSize(160, 150, 100, 240);
        else
            chart->setFunnelSize(160, 150, 120, 240, 0.22, 0.26);
        chart->setViewAngle(14);
        chart->setLighting(0.65, 0.4, 0.25, 8);
        chart->enableVectorOutput();
        const int colors[] = {0x008080, 0xFFBF00, 0x0000FF, 0xFF7F50};
        for (int i = 0; i < 4; ++i) {
            // The shift binds tighter than the bitwise or, so the transparency lands in the top
            // byte above the colour.
            const int color = colors[i] | transparency << 24;
            chart->getLayer(i)->setColor(
                gradient ? chart->linearGradientColor(60, 0, 260, 0, color, 0xFFFFFF | transparency << 24) : color);
        }
        const MemBlock svg = chart->makeChart(kSVG);
        return test::likenessOf(*chart->makeChart(), svg);
    };
    for (const bool cone : {true, false}) {
        for (const bool gradient : {false, true}) {
            const test::Likeness opaque = likeness(cone, 0, gradient), translucent = likeness(cone, 0x70, gradient);
            // The bound is relative, so it limits what translucency adds: an opaque difference of
            // 1 allows 1.5.
            EXPECT_LE(translucent.meanDifference, 1.3 * opaque.meanDifference + 0.2)
                << cone << gradient << " " << opaque << " " << translucent;
            EXPECT_LT(translucent.blocksApart, 0.1) << cone << gradient << " " << translucent;
        }
    }
}

// A dash starts afresh at each row of each face, so its stripes lean with the faces' sides.
TEST(PyramidChart, ShowsFlatFacesInADashInSvgAsItsPicture) {
    for (const bool lit : {false, true}) {
        Owned<PyramidChart> chart(PyramidChart::create(240, 320));
        chart->setData(kel::view(Values{30, 20, 10}));
        // The base reaches from x = -80 to 320, beyond both sides of the 240 pixel wide picture.
        chart->setPyramidSize(120, 160, 200, 240);
        chart->setLayerBorder(0);
        if (lit) chart->setLighting(0.6, 0.4, 0, 8);
        chart->enableVectorOutput();
        chart->getLayer(0)->setColor(chart->dashLineColor(0x191115, kDotDashLine));
        const MemBlock svg = chart->makeChart(kSVG);
        const test::Likeness likeness = test::likenessOf(*chart->makeChart(), svg);
        EXPECT_LT(likeness.blocksApart, 0.8) << lit << " " << likeness;
    }
}

TEST(PyramidChart, LightsAConeInABrushInSvgAsItsPicture) {
    // Seen from above, the faces of a cone narrow to less than a pixel: each face's brush hid the lighting of the face
    // before it where it reached over, and smoothed lightings left seams, a moire of pale and dark lines.
    for (const bool gradient : {true, false}) {
        Owned<PyramidChart> chart(PyramidChart::create(240, 220));
        chart->setData(kel::view(Values{3, 2, 1}));
        chart->setConeSize(120, 110, 90, 150);
        chart->setViewAngle(60);
        chart->setLighting(0.4, 0.6, 2, 10);
        chart->enableVectorOutput();
        // Four pixels of a 2 by 2 tile. It and the gradient are the two brushes the lighting has
        // to be combined with.
        const int tile[] = {0x802020, 0x2020A0, 0x20A020, 0xC0C0C0};
        const int color = gradient ? chart->linearGradientColor(0, 220, 0, 0, 0x404040, 0xE0E0E0)
                                   : chart->patternColor(tile, 2, 2, 0, 0);
        for (int i = 0; i < 3; ++i) chart->getLayer(i)->setColor(color);
        const MemBlock svg = chart->makeChart(kSVG);
        const test::Likeness likeness = test::likenessOf(*chart->makeChart(), svg);
        EXPECT_LE(likeness.blocksApart, 0.8) << gradient << " " << likeness;
        EXPECT_LT(likeness.meanDifference, 2) << gradient << " " << likeness;
    }
}

}  // namespace
}  // namespace zovella
