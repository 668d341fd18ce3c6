/*
 * Checks trend layers by rendering whole charts and looking at pixels, hot spots and statistics.
 * Each makeTrend call replaces the fixture's chart, so a layer from an earlier call must not be
 * used afterwards. Expected places are given in data units; at turns them into pixels, and colorAt
 * and areas render the chart before they read from it.
 */
#include <gtest/gtest.h>
#include <zovella/axis.h>
#include <zovella/drawarea.h>
#include <zovella/lineobj.h>
#include <zovella/owned.h>
#include <zovella/trendlayer.h>
#include <zovella/xychart.h>

#include <climits>
#include <cmath>

#include "engine/kel/views.h"
#include "tests/support/areas.h"
#include "tests/support/svgcheck.h"

namespace zovella {
namespace {

using Values = std::vector<double>;

constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kPaper = 0xFFFFFF;

/// Both axes run from 0 to 20, at ten pixels to the unit.
class TrendLayerTest : public testing::Test {
protected:
    // Without anti-aliasing a pixel holds exactly one of the colours set, so tests can compare for
    // equality. The orientation is kept in swapped because at needs it later.
    TrendLayer* makeTrend(const Values& x, const Values& y, int type = kLinearRegression, bool swapXY = false) {
        swapped = swapXY;
        chart.reset(XYChart::create(300, 260));
        chart->setPlotArea(50, 20, 200, 200, kTransparent, -1, kTransparent, kTransparent);
        chart->swapXY(swapped);
        chart->setAntiAlias(false);
        chart->xAxis()->setLinearScale(0, 20, 5);
        chart->yAxis()->setLinearScale(0, 20, 5);
        TrendLayer* layer = chart->addTrendLayer(kel::view(x), kel::view(y), kRed, "fit");
        layer->setRegressionType(type);
        return layer;
    }

    // The layout comes first because the coordinates depend on it. In a swapped chart the x axis
    // is vertical, so its coordinate is the pixel's row and the two change places.
    Point at(double x, double y) const {
        chart->layout();
        const Point p{chart->getXCoor(x), chart->getYCoor(y)};
        return swapped ? Point{p.y, p.x} : p;
    }
    int colorAt(double x, double y) const {
        const Point p = at(x, y);
        return chart->makeChart()->getPixel(p.x, p.y);
    }
    std::vector<test::Area> areas(const char* query = nullptr) const {
        chart->makeChart();
        return test::parseImageMap(chart->getHTMLImageMap("u", query));
    }

    Owned<XYChart> chart;
    bool swapped = false;
};

TEST_F(TrendLayerTest, DrawsEachModelWithOneHotSpotAlongIt) {
    // Each on point follows from the fit: 2x + 4 gives 16 at 6, with the NoValue point left out;
    // equal x values give a vertical line; the constrained line has slope (4 + 12) / 32 = 0.5;
    // then come 2^(x/4), 2 + 2 log2 x and 0.1x^2 - 2x + 15. The off points lie well clear of a
    // line three pixels wide.
    const struct {
        int type;
        Values x, y;
        PointF on, off;
    } cases[] = {
        {kLinearRegression, {1, 2, NoValue, 3}, {6, 8, 1, 10}, {6, 16}, {16, 18}},
        {kLinearRegression, {7, 7}, {1, 2}, {7, 15}, {9, 15}},
        {kConstrainedLinearRegression, {4, 4}, {1, 3}, {16, 8}, {16, 10}},
        {kExponentialRegression, {0, 4, 8}, {1, 2, 4}, {12, 8}, {12, 5}},
        {kLogarithmicRegression, {1, 2, 4}, {2, 4, 6}, {16, 10}, {16, 12}},
        {2, {0, 5, 20}, {15, 7.5, 15}, {10, 5}, {10, 7}},
    };
    for (const auto& c : cases) {
        for (const bool swapXY : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " swapped " << swapXY);
            makeTrend(c.x, c.y, c.type, swapXY)->setLineWidth(3);
            EXPECT_EQ(colorAt(c.on.x, c.on.y), kRed);
            EXPECT_EQ(colorAt(c.off.x, c.off.y), kPaper);
            const auto spots = areas();
            ASSERT_EQ(spots.size(), 1u);
            EXPECT_EQ(spots[0].href, "u?dataSetName=fit");
            const Point on = at(c.on.x, c.on.y), off = at(c.off.x, c.off.y);
            EXPECT_TRUE(spots[0].contains(on.x, on.y));
            EXPECT_FALSE(spots[0].contains(off.x, off.y));
        }
    }
}

TEST_F(TrendLayerTest, HasNoHotSpotWithoutALineOrAWidth) {
    // The fit is x + 29, which is above the axis limit of 20 across the whole plot.
    makeTrend({1, 2}, {30, 31});
    EXPECT_TRUE(areas().empty());
    makeTrend({1, 2}, {NoValue, NoValue}, kConstrainedLinearRegression);
    EXPECT_TRUE(areas().empty());
    makeTrend({1, 2}, {1, 2})->setImageMapWidth(-3);
    EXPECT_TRUE(areas().empty());
}

TEST_F(TrendLayerTest, BandsAreTheTextbookIntervals) {
    // The line is y = 10 with s = sqrt(14/3), and t(0.975, 3) = 3.182. At the mean x the intervals are 3.07 and 7.53.
    TrendLayer* layer = makeTrend({6, 8, 10, 12, 14}, {11, 8, 12, 8, 11});
    layer->addConfidenceBand(0.95, kGreen, kTransparent, -1, kBlue);
    // Added second, yet expected beneath the confidence band: 12.9 and 7.1 lie in both bands and
    // show the confidence colours, green above the line and blue below it.
    layer->addPredictionBand(0.95, 0x888888);
    const struct {
        double y;
        int color;
    } cases[] = {{17.7, kPaper}, {17.3, 0x888888}, {13.3, 0x888888}, {12.9, kGreen},
                 {7.1, kBlue},   {6.7, 0x888888},  {2.7, 0x888888},  {2.3, kPaper}};
    for (const auto& c : cases) EXPECT_EQ(colorAt(10, c.y), c.color) << c.y;

    // At level 1 the t quantile is infinite, so the band has no finite edge.
    makeTrend({6, 8, 10, 12, 14}, {11, 8, 12, 8, 11})->addConfidenceBand(1, kGreen, kTransparent, -1, kBlue);
    EXPECT_EQ(colorAt(10, 19), kGreen) << "certainty takes the whole plot";
}

TEST_F(TrendLayerTest, ExponentialBandsAreFactors) {
    // ln y is ln 8 plus a tenth of the residuals above, so the interval is 8 times or over exp(0.753).
    Values y;
    for (const double residual : {1, -2, 2, -2, 1}) y.push_back(8 * std::exp(residual / 10));
    makeTrend({6, 8, 10, 12, 14}, y, kExponentialRegression)->addPredictionBand(0.95, kGreen, kTransparent, -1, kBlue);
    // 8 times exp(0.753) is 16.99 and 8 divided by it is 3.77, so the samples fall about two
    // pixels either side of each edge.
    EXPECT_EQ(colorAt(10, 17.2), kPaper);
    EXPECT_EQ(colorAt(10, 16.8), kGreen);
    EXPECT_EQ(colorAt(10, 4), kBlue);
    EXPECT_EQ(colorAt(10, 3.6), kPaper);
}

TEST_F(TrendLayerTest, ReportsStatisticsOfAllDataSetsInDataUnits) {
    TrendLayer* layer = makeTrend({0, 1, 2}, {0, 2, 4});
    const Values second = {2, 4, 6};
    layer->addDataSet(kel::view(second));
    // No layout has happened yet, so the line has no position to give.
    EXPECT_EQ(layer->getLine()->getY(0), NoValue);
    // The six points are fitted together: Sxx = 4, Sxy = 8 and Syy = 22 give slope 2, intercept 1
    // and correlation 8 / sqrt(88) = 0.85. The squared residuals sum to 6 over 4 degrees of
    // freedom, so the standard error is sqrt(1.5) = 1.22.
    EXPECT_EQ(areas("{slope}_{intercept}_{corr|2}_{stderr|2}_{coeff1|1}")[0].href, "u?2_1_0.85_1.22_2.0");
    // The line object works in pixels from the plot's top left: 50 across is x = 5, where y = 11
    // lies 110 pixels above the bottom.
    EXPECT_NEAR(layer->getLine()->getY(50), 200 - 110, 1e-9);

    layer = makeTrend({1, 10, 100}, {3, 300, 30000});
    // The data is y = 3x^2, straight only when both axes are logarithmic. The scales are set after
    // the layer is added and still count, and the intercept is a natural logarithm.
    chart->xAxis()->setLogScale(1, 100, 10);
    chart->yAxis()->setLogScale(1, 1e5, 10);
    EXPECT_NEAR(layer->getSlope(), 2, 1e-12);
    EXPECT_NEAR(layer->getIntercept(), std::log(3), 1e-12);
}

TEST_F(TrendLayerTest, SurvivesDataWithoutAFit) {
    // Covers no points, one point, no spread, NaN with infinity, and values whose squares overflow
    // a double.
    const Values series[] = {{}, {1}, {0, 0, 0}, {NAN, HUGE_VAL, 1, 2}, {1e308, -1e308, 1e308, 0}};
    for (const int type : {-2, -1, 0, 1, 3, 255, INT_MIN}) {
        for (const Values& values : series) {
            // Odd types get the values as x too, and even types get no x at all; -1 % 2 is -1,
            // which still counts as true.
            TrendLayer* layer = makeTrend(type % 2 ? values : Values{}, values, type);
            chart->enableVectorOutput();
            layer->addPredictionBand(NAN, kGreen, kBlue, 1);
            layer->setImageMapWidth(INT_MAX);
            layer->set3D(type == 0 ? 5 : 0);
            EXPECT_TRUE(isSoundSvg(chart->makeChart(kSVG)));
            EXPECT_LE(areas().size(), 1u);
            // Even where nothing can be fitted, the statistics must be finite numbers.
            EXPECT_TRUE(std::isfinite(layer->getSlope()) && std::isfinite(layer->getIntercept()));
        }
    }
}

}  // namespace
}  // namespace zovella
