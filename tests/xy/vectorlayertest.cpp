/*
 * Checks where arrows land by asking a square plot for an arrow's hot spot or for the extent of a
 * painted color. Each test calls addArrow, which fixes the x scale and puts the arrow on data
 * point (0, 0), shown at pixel (150, 150). Bounds are then compared as pixel rectangles.
 */
#include <gtest/gtest.h>
#include <zovella/vectorlayer.h>

#include <cmath>

#include "tests/xy/squareplot.h"

namespace zovella::test {
namespace {

using Plot = SquarePlot;
using Values = Plot::Values;

/// One arrow from the middle of the plot, whose x axis has 10 pixels per unit.
VectorLayer* addArrow(Plot& plot, double length, double direction, int scale) {
    plot->xAxis()->setLinearScale(-10, 10, NoValue, NoValue);
    return plot->addVectorLayer(kel::view(Values{0}), kel::view(Values{0}), {1, &length}, {1, &direction}, scale,
                                Plot::kRed);
}

Rect arrowBounds(Plot& plot, VectorLayer* layer) {
    const Area area{"poly", plot.hotSpot(layer, 0, 0), {}, {}};
    // An arrow that isn't drawn has no coordinates, so the empty rectangle stands for it and
    // bounds() is never called on nothing.
    return area.coords.empty() ? Rect{} : area.bounds();
}

TEST(VectorLayer, MeasuresArrowsInEachScale) {
    // Direction 0 points up and 90 to the right; a negative length turns the arrow round, so -30
    // at 0 runs down from 150 to 180. With kEndPoints the two numbers are the end's x and y: -5
    // ends at pixel 100, or at 200 down the page when swapped.
    const struct {
        double length, direction;
        int scale;
        bool swapped;
        Rect expected;
    } cases[] = {
        {30, 90, kPixelScale, false, {150, 146, 180, 154}}, {-30, 0, kPixelScale, false, {146, 150, 154, 180}},
        {2, 90, kXAxisScale, false, {150, 146, 170, 154}},  {40, 0, kYAxisScale, true, {146, 110, 154, 150}},
        {-5, 0, kEndPoints, false, {100, 146, 150, 154}},   {-5, 0, kEndPoints, true, {146, 150, 154, 200}},
        {std::nan(""), 0, kPixelScale, false, {}},
    };
    for (const auto& c : cases) {
        Plot plot(c.swapped);
        EXPECT_EQ(arrowBounds(plot, addArrow(plot, c.length, c.direction, c.scale)), c.expected) << &c - cases;
    }
}

TEST(VectorLayer, AlignsAndShortensArrows) {
    // The margin comes off both ends: 30 pixels less 2 * 5 leave 155 to 175, and 2 * 15 leave
    // nothing to hit or paint.
    const struct {
        int alignment;
        double margin;
        Rect expected;
    } cases[] = {
        {kTop, 0, {120, 146, 150, 154}},
        {kCenter, 0, {135, 146, 165, 154}},
        {kBottom, 5, {155, 146, 175, 154}},
        {kBottom, 15, {}},
    };
    for (const auto& c : cases) {
        Plot plot;
        VectorLayer* layer = addArrow(plot, 30, 90, kPixelScale);
        layer->setArrowAlignment(c.alignment);
        layer->setVectorMargin(c.margin);
        EXPECT_EQ(arrowBounds(plot, layer), c.expected) << &c - cases;
        EXPECT_EQ(plot.extentOf(Plot::kRed).empty(), c.expected.empty());
    }
}

TEST(VectorLayer, EndPointsCountForTheAxesAndDefaultToTheNextPoint) {
    Plot plot;
    const VectorLayer* single = addArrow(plot, 7, -30, kEndPoints);
    EXPECT_EQ(single->getMaxX(), 7);
    EXPECT_EQ(single->getMinY(nullptr), -30);

    // Without lengths and directions a point's arrow ends at the next point, so (1, 10) reports 4
    // and 60; the last point has no successor and gets no area.
    VectorLayer* chain = plot->addVectorLayer(kel::view(Values{1, 4}), kel::view(Values{10, 60}), {}, {}, kEndPoints);
    plot->makeChart();
    const std::vector<Area> areas = parseImageMap(chain->getHTMLImageMap("{x}-{len}-{dir}", "{none}"));
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].href, "1-4-60");
}

TEST(VectorLayer, PutsLabelsBehindTheTail) {
    for (const double direction : {0, 180}) {
        Plot plot;
        addArrow(plot, 30, direction, kPixelScale)->setDataLabelStyle()->setBackground(Plot::kBlue);
        // The label lies below the tail of an arrow going up and above that of one going down.
        const Rect label = plot.extentOf(Plot::kBlue);
        EXPECT_NEAR(direction == 0 ? label.top : label.bottom, 150, 1);
    }
}

}  // namespace
}  // namespace zovella::test
