/*
 * Checks contour layers by drawing small charts and reading single pixels, or by laying them out
 * and asking the axes for their limits. Most tests share a chart whose scale makes pixel positions
 * easy to work out, and whose colour axis can be split into a red and a green band at 5. The data
 * are mostly ramps, so that the place of the contour at 5 is known beforehand. Axis limits are
 * read only after a layout, and reading a pixel draws the chart first.
 */
#include <gtest/gtest.h>
#include <zovella/coloraxis.h>
#include <zovella/contourlayer.h>
#include <zovella/dataset.h>
#include <zovella/mark.h>
#include <zovella/xychart.h>

#include <cmath>
#include <tuple>

#include "engine/kel/views.h"
#include "tests/support/picture.h"
#include "tests/support/svgcheck.h"

namespace zovella {
namespace {

using Values = std::vector<double>;

constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlank = 0xFFFFFF;

/// Both axes run from 0 to 10, with 10 pixels to a unit.
struct ContourChart {
    ContourChart(const Values& x, const Values& y, const Values& z) {
        // The bottom left corner is at pixel (30, 110) and a side is 100 pixels long, so the data
        // point (5, 5) lands on pixel (80, 60). `at` repeats these numbers and must change with
        // them.
        chart->setPlotArea(30, 10, 100, 100, kTransparent, kAutoColor, kTransparent, kTransparent, kTransparent);
        chart->xAxis()->setLinearScale(0, 10, 5);
        chart->yAxis()->setLinearScale(0, 10, 5);
        layer = chart->addContourLayer(kel::view(x), kel::view(y), kel::view(z));
    }

    /// Red from 0 to 5 and green from there to 10.
    ContourChart& withTwoBands() {
        const int colors[] = {kRed, kGreen};
        // Ticks at 0, 5 and 10 bound two bands, one for each colour.
        layer->colorAxis()->setLinearScale(0, 10, 5);
        layer->colorAxis()->setColorGradient(false, {2, colors});
        return *this;
    }
    /// The pixel at so many units to the right and up.
    int at(int right, int up) { return chart->makeChart()->getPixel(30 + 10 * right, 110 - 10 * up); }

    Owned<XYChart> chart{XYChart::create(200, 140)};
    ContourLayer* layer;
};

TEST(ContourLayer, ShowsTheSameRampFromEveryFormOfData) {
    // Every case describes z = x over the whole square, so the contour at 5 is the line x = 5. The
    // two 99s must have no effect: one is a fifth value for a grid of four nodes, the other
    // belongs to a point whose y is NAN. Without x, 22 values in 2 rows make 11 columns at 0 to
    // 10. Four x, four y and four z are too few values for a grid of 16 nodes and so count as
    // points.
    const struct {
        const char* form;
        Values x, y, z;
    } cases[] = {
        {"a grid with a spare value", {0, 10}, {0, 10}, {0, 10, 0, 10, 99}},
        {"a descending grid", {10, 5, 0}, {10, 0}, {10, 5, 0, 10, 5, 0}},
        {"an unsorted grid", {0, 10, 5}, {0, 10}, {0, 10, 5, 0, 10, 5}},
        {"a grid with a hole", {0, 5, 10}, {0, 10}, {0, NoValue, 10, 0, 5, 10}},
        {"a grid without x", {}, {0, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"a grid as points", {10, 0, 0, 10}, {0, 10, 0, 10}, {10, 0, 0, 10}},
        {"points", {0, 10, 0, 10, 3, 4}, {0, 0, 10, 10, 3, NAN}, {0, 10, 0, 10, 3, 99}},
    };
    for (const auto& c : cases) {
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(c.form);
            ContourChart t(c.x, c.y, c.z);
            t.withTwoBands().chart->swapXY(swapped);
            t.layer->setSmoothInterpolation(false);
            t.layer->setContourColor(kBlue);
            // Wide enough to cover the pixel at 5 for sure, yet far from the pixels at 4 and 6,
            // which are 10 away and must show the bands.
            t.layer->setContourWidth(3);
            // With swapped axes data x runs upwards, so the data point (4, 8) is looked up 8 to
            // the right and 4 up.
            const auto at = [&](int x, int y) { return swapped ? t.at(y, x) : t.at(x, y); };
            EXPECT_EQ(at(4, 8), kRed);
            EXPECT_EQ(at(5, 8), kBlue);
            EXPECT_EQ(at(6, 2), kGreen);
        }
    }
}

TEST(ContourLayer, KeepsTheGridFormOfPoints) {
    ContourChart t({7, 2, 2, 7}, {1, 9, 1, 9}, {1, 2, 3, 4});
    t.chart->layout();
    // The points have only two distinct x and two distinct y, kept in rising order: 2 comes first
    // although the input starts with 7, and the data set holds 1 and 9 and then nothing.
    EXPECT_EQ(t.layer->getXPosition(0), 2);
    EXPECT_EQ(t.layer->getDataSet(0)->getValue(1), 9);
    EXPECT_EQ(t.layer->getDataSet(0)->getValue(2), NoValue);
}

TEST(ContourLayer, DrawsAMarkInPlaceOfItsTickAndLinesInTheLevelsColor) {
    const auto lineColor = [](int contourColor, int markColor) {
        ContourChart t({0, 10}, {0, 10}, {0, 10, 0, 10});
        t.withTwoBands().layer->setContourColor(contourColor);
        // The line at x = 5 is centred on pixel 80 and reaches about 12 pixels to each side, so it
        // covers pixel 70, where `at(4, 5)` looks. Red there means that no line was drawn.
        t.layer->setContourWidth(25);
        if (markColor != kAutoColor) t.layer->colorAxis()->addMark(5, markColor)->setLineWidth(25);
        return t.at(4, 5);
    };
    EXPECT_EQ(lineColor(kTransparent, kAutoColor), kRed);
    EXPECT_EQ(lineColor(kSameAsMainColor, kAutoColor), kGreen);
    EXPECT_EQ(lineColor(0, kBlue), kBlue);
    // A transparent mark still replaces its tick, so the black contour at 5 goes away and the red
    // band shows.
    EXPECT_EQ(lineColor(0, kTransparent), kRed);
}

TEST(ContourLayer, ScalesTheAxesToEveryColumnAndRowOfAGridWithoutX) {
    const struct {
        Values y;
        int columns;
    } cases[] = {{{0, 1, 2}, 4}, {{0, 1, 2}, 2}, {{5, 10}, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        // Each row rises in its last column only: the map is red but for a green strip at the right.
        Values z;
        for (std::size_t row = 0; row < c.y.size(); ++row)
            for (int column = 0; column < c.columns; ++column) z.push_back(column + 1 < c.columns ? 0 : 9);
        const Owned<XYChart> chart(XYChart::create(200, 140));
        chart->setPlotArea(30, 10, 100, 100, kTransparent, kAutoColor, kTransparent, kTransparent, kTransparent);
        ContourLayer* layer = chart->addContourLayer({}, kel::view(c.y), kel::view(z));
        layer->setSmoothInterpolation(false);
        layer->setContourColor(kTransparent);
        layer->colorAxis()->setLinearScale(0, 10, 5);
        layer->colorAxis()->setColorGradient(false, kel::view(std::vector{kRed, kGreen}));
        chart->layout();
        EXPECT_EQ(chart->xAxis()->getMinValue(), 0);
        // Column numbers stand in for the missing x: 4 columns lie at 0, 1, 2 and 3.
        EXPECT_EQ(chart->xAxis()->getMaxValue(), c.columns - 1);
        EXPECT_LE(chart->yAxis()->getMinValue(), c.y.front());
        EXPECT_GE(chart->yAxis()->getMaxValue(), c.y.back());
        const DrawArea* canvas = chart->makeChart();
        // The last cell climbs from 0 to 9 and passes 5 after 5/9 of its width. With 2 columns
        // that is near pixel 86, with 4 near pixel 115, so pixel 31 is red and pixel 128 green in
        // each case.
        EXPECT_EQ(canvas->getPixel(31, 60), kRed);
        for (const int y : {11, 108}) EXPECT_EQ(canvas->getPixel(128, y), kGreen) << y;
    }
}

TEST(ContourLayer, BoundsLimitTheColorAxis) {
    // The spline through these overshoots on both sides.
    const Values steps{20, 20, 80, 80, 20, 20, 80, 80};
    // `DataBound` stands for the data's own 20 or 80, not for the extremes of the spline. Bounds
    // in the wrong order are exchanged, as 60 and 40 are, and bounds beyond the data are taken as
    // they stand.
    const struct {
        double minZ, maxZ, low, high;
    } cases[] = {
        {DataBound, DataBound, 20, 80},
        {60, 40, 40, 60},
        {DataBound, 50, 20, 50},
        {100, 200, 100, 200},
    };
    for (const auto& c : cases) {
        ContourChart t({0, 3, 7, 10}, {0, 10}, steps);
        t.layer->setZBounds(c.minZ, c.maxZ);
        t.chart->layout();
        EXPECT_EQ(t.layer->colorAxis()->getMinValue(), c.low);
        EXPECT_EQ(t.layer->colorAxis()->getMaxValue(), c.high);
    }

    // Crossed bounds give way to the one that is not taken from the data.
    for (const auto& [minZ, maxZ, winner] : {std::tuple{DataBound, 10.0, 10.0}, {90.0, DataBound, 90.0}}) {
        // A lower bound of 20 from the data crosses the given upper bound 10, and 90 crosses the
        // data's 80. The limits for a range of no height are not spelt out here; they only have to
        // equal those of a chart given the winner twice.
        ContourChart crossed({0, 3, 7, 10}, {0, 10}, steps), equal({0, 3, 7, 10}, {0, 10}, steps);
        crossed.layer->setZBounds(minZ, maxZ);
        equal.layer->setZBounds(winner, winner);
        crossed.chart->layout();
        equal.chart->layout();
        EXPECT_EQ(crossed.layer->colorAxis()->getMinValue(), equal.layer->colorAxis()->getMinValue()) << winner;
        EXPECT_EQ(crossed.layer->colorAxis()->getMaxValue(), equal.layer->colorAxis()->getMaxValue()) << winner;
    }

    ContourChart flattened({0, 3, 7, 10}, {0, 10}, steps);
    // All data lie above 5, so the minimum has no value to follow; it only has to fall between 0
    // and 10.
    flattened.layer->setZBounds(NoValue, 5);
    flattened.chart->layout();
    EXPECT_NEAR(flattened.layer->colorAxis()->getMinValue(), 5, 5);
}

TEST(ContourLayer, DegenerateDataGiveAChart) {
    // The middle stays blank where no area is spanned, as with coincident points or points on one
    // diagonal. A single row at y = 5 still covers it, and so does the last triangle, which needs
    // its infinitely high corner for that.
    const struct {
        Values x, y, z;
        bool coversMiddle;
    } cases[] = {
        {{}, {}, {}, false},
        {{}, {1, 2, 3}, {1}, false},
        {{5, 5, 5}, {5, 5, 5}, {1, 2, 3}, false},
        {{1, 5, 9}, {1, 5, 9}, {1, 2, 3}, false},
        {{0, 10}, {0, 10}, {NAN, NAN, NAN, NAN}, false},
        {{0, 10}, {0, 10}, {INFINITY, -INFINITY, 1e308, -1e308}, false},
        {{0, 10}, {5}, {1, 2}, true},
        {{0, 10}, {0, 10}, {3, 3, 3, 3}, true},
        {{-1e300, 1e300, 0}, {-1e300, -1e300, INFINITY}, {1, 2, 3}, true},
    };
    for (const auto& c : cases) {
        ContourChart t(c.x, c.y, c.z);
        t.chart->enableVectorOutput();
        t.layer->setColorAxis(140, 10, kTopLeft, 100, kRight);
        // The pointer difference prints the index of the failing case.
        EXPECT_EQ(t.at(5, 5) != kBlank, c.coversMiddle) << &c - cases;
        EXPECT_TRUE(isSoundSvg(t.chart->makeChart(kSVG)));
        EXPECT_EQ(kel::textOf(t.chart->getHTMLImageMap("link")), "");
    }

    ContourChart vast({0, 10}, {0, 10}, {1, 2, 3, 4});
    // The plot area has 10^12 pixels on a canvas of 200 by 140, so work or memory in proportion to
    // the whole area would not do.
    vast.chart->setPlotArea(0, 0, 1000000, 1000000);
    EXPECT_NE(vast.chart->makeChart(), nullptr);
}

}  // namespace
}  // namespace zovella
