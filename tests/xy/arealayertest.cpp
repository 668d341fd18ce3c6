/*
 * Draws area layers on a square plot and checks them by single pixels, by hot spot coordinates and
 * by comparing SVG with the bitmap. The expected numbers rest on one scale: the plot runs from 50
 * to 250 both ways, a value v lies at y = 150 - v, and the points are spread evenly from edge to
 * edge. The first data set is red and the second green.
 */
#include <gtest/gtest.h>
#include <zovella/arealayer.h>

#include <string>

#include "tests/support/bytes.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"
#include "tests/xy/squareplot.h"

namespace zovella::test {
namespace {

using Plot = SquarePlot;
using Coords = Plot::Coords;

TEST(AreaLayer, CombinesItsDataSets) {
    // Stacked, the second set ends at 30 + 40 = 70; overlaid, both start at 0 and the first lies
    // in front. Percentages use absolute values, so 5 and -5 give 50 each, and a sum of 0 is
    // shared equally instead of being divided by.
    const struct {
        int method;
        double first, second;
        int firstTop, secondBottom, secondTop;
    } cases[] = {
        {kStack, 30, 40, 30, 30, 70},
        {kOverlay, 30, 40, 30, 0, 40},
        {kPercentage, 5, -5, 50, 50, 100},
        {kPercentage, 0, 0, 50, 50, 100},
    };
    for (const auto& c : cases) {
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(testing::Message() << "method " << c.method << ", swapped " << swapped);
            Plot plot(swapped);
            AreaLayer* layer = Plot::fill(plot->addAreaLayer(c.method), {{c.first, c.first}, {c.second, c.second}});
            // With swapped axes a value runs to the right of 150 instead of upwards.
            const auto colorAt = [&](int v) { return swapped ? plot.pixel(150 + v, 150) : plot.pixel(150, 150 - v); };
            EXPECT_EQ(colorAt(1), Plot::kRed);
            EXPECT_EQ(colorAt(c.firstTop - 1), Plot::kRed);
            EXPECT_EQ(colorAt(c.firstTop + 1), Plot::kGreen);
            EXPECT_EQ(colorAt(c.secondTop - 1), Plot::kGreen);
            EXPECT_EQ(colorAt(c.secondTop + 1), Plot::kWhite);
            // The two points lie on the plot's edges, so the first one's hot spot covers half of
            // the plot, up to 150.
            EXPECT_EQ(parseImageCoor(layer->getImageCoor(1, 0)).bounds(),
                      (swapped ? Rect{150 + c.secondBottom, 150, 150 + c.secondTop, 250}
                               : Rect{50, 150 - c.secondTop, 150, 150 - c.secondBottom}));
        }
    }
}

TEST(AreaLayer, WritesTheDepthOfMorePointsThanPixelsAsOneImage) {
    // Its faces are slivers; in a dash colour, each would be the image of its own pixels.
    for (const bool dashed : {false, true}) {
        for (const int method : {kStack, kOverlay}) {
            SCOPED_TRACE(testing::Message() << "dashed " << dashed << ", method " << method);
            Plot plot;
            plot->enableVectorOutput();
            AreaLayer* layer = plot->addAreaLayer(method, 15);
            // With 3,000 points on 200 pixels, about 15 points share each pixel column.
            const Plot::Values values = Plot::randomValues(3'000, 10, 40);
            layer->addDataSet(kel::view(values), dashed ? plot->dashLineColor(Plot::kRed, kDashLine) : Plot::kRed);
            layer->addDataSet(kel::view(values), plot->xZoneColor(1'500, Plot::kGreen, Plot::kBlue));
            const MemBlock svg = plot->makeChart(kSVG);
            EXPECT_TRUE(isSoundSvg(svg));
            const std::string text = bytesOf(svg);
            std::size_t images = 0;
            for (std::size_t at = text.find("<image"); at != std::string::npos; at = text.find("<image", at + 1))
                ++images;
            EXPECT_LE(images, 2u);
            // This allows fewer than 100 bytes for each point, whatever the two sets and their
            // depth need.
            EXPECT_LT(svg.len, 300'000);
            EXPECT_LE(likenessOf(*plot->makeChart(), svg).blocksApart, 0.8);
        }
    }
}

TEST(AreaLayer, BridgesOrBreaksAtAGap) {
    const struct {
        int gapColor, expected, expectedOnTop;
    } cases[] = {{kSameAsMainColor, Plot::kRed, Plot::kGreen},
                 {Plot::kBlue, Plot::kBlue, Plot::kBlue},
                 {kTransparent, Plot::kWhite, Plot::kWhite}};
    // The points are 50 pixels apart, so the gap is at x = 150 and touches the stretch from 100 to
    // 200. The check at 225 lies between two real points and must not take the gap's colour.
    const Plot::Values values{40, 40, NoValue, 40, 40};
    for (const auto& c : cases) {
        for (const int method : {kStack, kOverlay}) {
            Plot plot;
            Plot::fill(plot->addAreaLayer(method), {values, values})->setGapColor(c.gapColor);
            EXPECT_EQ(plot.pixel(150, 130), c.expected);
            EXPECT_EQ(plot.pixel(225, 130), Plot::kRed);
        }
        // The top of a stack in depth, which lies above its front.
        Plot plot;
        Plot::fill(plot->addAreaLayer(kStack, 15), {values, values})->setGapColor(c.gapColor);
        EXPECT_EQ(plot.pixel(150, 130), c.expected);
        // The stack is 40 + 40 = 80 high, so its front ends at y = 70 and a pixel at 62 is on the
        // top face, which has the colour of the upper set.
        EXPECT_EQ(plot.pixel(150, 62), c.expectedOnTop);
        EXPECT_EQ(plot.pixel(225, 62), Plot::kGreen);
    }
}

TEST(AreaLayer, HotSpotsReachHalfwayToTheNeighbors) {
    Plot plot;
    AreaLayer* layer = Plot::fill(plot->addAreaLayer(kStack), {{20, 41, 20}, {10}});
    // The edge between 20 and 41 is at 30.5 halfway, which is y = 119.5. This spot ends there at
    // 119 and the next one starts at 120.
    EXPECT_EQ(plot.hotSpot(layer, 0, 0), (Coords{50, 130, 50, 150, 100, 150, 100, 119}));
    EXPECT_EQ(plot.hotSpot(layer, 0, 1), (Coords{100, 120, 100, 150, 150, 150, 200, 150, 200, 119, 150, 109}));
    // Data set -1 stands for the whole stack. The second set has no value at the second point and
    // counts as 0 there, so the edge runs from 30 to 41 and is at 35.5 halfway.
    EXPECT_EQ(plot.hotSpot(layer, -1, 0), (Coords{50, 120, 50, 150, 100, 150, 100, 114}));
    EXPECT_EQ(plot.hotSpot(layer, 1, 2), Coords{});
}

TEST(AreaLayer, HotSpotsShowTheAreasAsTheyWerePainted) {
    for (const int method : {kStack, kOverlay}) {
        SCOPED_TRACE(testing::Message() << "method " << method);
        const std::vector<Plot::Values> sets{{20, 41, 20}, {10, 10, 10}};
        Plot painted, changed;
        AreaLayer* unchanged = Plot::fill(painted->addAreaLayer(method), sets);
        AreaLayer* layer = Plot::fill(changed->addAreaLayer(method), sets);
        // The chart must be made before its data change, since this is the painting that the hot
        // spots have to match.
        changed->makeChart();
        const Plot::Values other{90, -90, 90, -90};
        layer->getDataSet(0)->setData(kel::view(other));
        layer->addDataSet(kel::view(other));
        // Data set 2 and item 3 exist only in the data added later, so they must give the same as
        // on the untouched chart.
        for (const int dataSet : {0, 1, 2})
            for (const int item : {0, 1, 3})
                EXPECT_EQ(changed.hotSpot(layer, dataSet, item), painted.hotSpot(unchanged, dataSet, item))
                    << "data set " << dataSet << ", item " << item;
    }
}

TEST(AreaLayer, ShowsItsFloorWhereItHangsBelowTheBaseLine) {
    Plot plot;
    Plot::fill(plot->addAreaLayer(kStack, 20), {{-50, -50}});
    // The area fills y = 150 down to 200. Its depth of 20 shows above the base line, with the
    // border of the back edge at 150 - 20 = 130.
    EXPECT_EQ(plot.pixel(150, 140), Plot::kRed);
    EXPECT_EQ(plot.pixel(150, 130), 0);
    EXPECT_EQ(plot.pixel(150, 125), Plot::kWhite);
}

TEST(AreaLayer, KeepsItsSlopeBetweenPointsFarOutsideThePlot) {
    Plot plot;
    plot->xAxis()->setLinearScale(-100, 100, NoValue, NoValue);
    // The line is y = x, so at x = 200, which is the value 50, the edge is at y = 100. Moving the
    // far ends to the plot's border one coordinate at a time would change the slope.
    const Plot::Values far{-1e9, 1e9};
    Plot::fill(plot->addAreaLayer(), {far})->setXData(kel::view(far));
    EXPECT_EQ(plot.pixel(200, 103), Plot::kRed);
    EXPECT_EQ(plot.pixel(200, 97), Plot::kWhite);
}

TEST(AreaLayer, KeepsLabelsInsideTheBandAndThePlot) {
    constexpr int kLabelColor = 0x123456;
    Plot plot;
    Plot::fill(plot->addAreaLayer(), {{60, 3, 60}})->setDataLabelStyle()->setBackground(kLabelColor);
    // The background colour occurs nowhere else, so its extent is that of the labels. The outer
    // points lie on the plot's edges, where a centred label would stick out.
    const Rect labels = plot.extentOf(kLabelColor);
    EXPECT_EQ(labels.top, 90);
    EXPECT_LT(labels.bottom, 120) << "the middle label does not fit";
    EXPECT_GE(labels.left, 50);
    EXPECT_LE(labels.right, 250);
}

}  // namespace
}  // namespace zovella::test
