/*
 * Drives whole charts through layout, painting and export, and compares axis ranges, pixels, image
 * maps and SVG text with values worked out by hand. The fixture holds one chart with a plot area
 * from (60, 50) to (360, 250); reset() replaces it, and resetTiny() makes one small enough to
 * spell out as rows of letters. Probe layers and objects append their names to a shared log when
 * painted, which turns paint order into a string. Data and settings go in first, then a layout or
 * makeChart() fixes the scales. The tests after the fixture's build their own charts, chiefly for
 * vector output.
 */
#include <gtest/gtest.h>
#include <zovella/arealayer.h>
#include <zovella/axis.h>
#include <zovella/barlayer.h>
#include <zovella/chart.h>
#include <zovella/drawarea.h>
#include <zovella/linelayer.h>
#include <zovella/mark.h>
#include <zovella/owned.h>
#include <zovella/plotarea.h>
#include <zovella/vectorlayer.h>
#include <zovella/xychart.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "engine/kel/views.h"
#include "engine/xy/hotspot.h"
#include "engine/xy/layerimpl.h"
#include "tests/support/areas.h"
#include "tests/support/json.h"
#include "tests/support/picture.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"
#include "tests/support/tempfile.h"

namespace zovella {
namespace {

using test::Picture;
using Values = std::vector<double>;

constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

/// A layer that notes when it is painted, and may flood the canvas.
class ProbeLayer final : public LayerImpl {
public:
    ProbeLayer(std::string& log, char name) : log_(log), name_(name) {}

    // The flood reaches well beyond the fixture's canvas of 400 by 300, so only clipping can bound
    // it. With the default transparent color the call leaves no trace.
    void paint() override {
        log_ += name_;
        canvas()->rect(0, 0, 1000, 1000, kTransparent, floodColor);
    }
    // Logs the name in lower case, 'B' as 'b', so that the log tells this second pass from
    // paint().
    void postPaint() override { log_ += static_cast<char>(name_ - 'A' + 'a'); }
    // The left coordinate is the character code of the name, so a parsed area tells which layer it
    // came from.
    IntArray getImageMap(int, int) override { return hotSpot_.setRect({name_, 1, name_ + 1, 2}); }

    int floodColor = kTransparent;

private:
    std::string& log_;
    char name_;
    HotSpot hotSpot_;
};

class ProbeObject final : public DrawObj {
public:
    ProbeObject(std::string& log, char name, int z) : log_(log), name_(name) { setZOrder(z); }
    void paint(DrawArea*) override { log_ += name_; }

private:
    std::string& log_;
    char name_;
};

class XYChartTest : public testing::Test {
protected:
    XYChartTest() { reset(); }

    // Layers and axes belong to the chart being replaced, so pointers to them must be fetched
    // again afterwards, as is done here for the plot area. The log keeps its text.
    void reset() {
        chart.reset(XYChart::create(400, 300));
        plot = chart->setPlotArea(60, 50, 300, 200);
    }

    /// A chart with nothing but a plot area of 9 by 7 pixels, one unit to the pixel and ticks at every other.
    void resetTiny(int width = 9, int height = 7) {
        chart.reset(XYChart::create(width, height));
        // A width of 8 and a height of 6 cover 9 by 7 pixels because both edges count. The area
        // sits at the bottom left, so a larger canvas leaves free pixels to the right and above,
        // where a 3D depth can show.
        plot = chart->setPlotArea(0, height - 7, 8, 6, kTransparent, -1, kTransparent, kTransparent, kTransparent);
        chart->xAxis()->setLinearScale(-4, 4, 2);
        chart->yAxis()->setLinearScale(0, 6, 2);
        // Visible axis lines and labels would cover pixels that the pictures compare.
        for (Axis* axis : {chart->xAxis(), chart->yAxis(), chart->xAxis2(), chart->yAxis2()})
            axis->setColors(kTransparent, kTransparent);
    }

    ProbeLayer* addProbe(const Values& y = {1}, const Values& x = {}) {
        // The name is taken before the layer is added, while the count still equals the id the
        // layer will get: the first probe is 'A' with id 0. frontToBack() turns ids back into
        // letters by the same rule.
        auto* layer = new ProbeLayer(log, static_cast<char>('A' + chart->getLayerCount()));
        chart->addLayer(layer);
        layer->addDataSet(kel::view(y), kAutoColor, nullptr);
        layer->setXData(kel::view(x));
        return layer;
    }

    std::string frontToBack() const {
        std::string order;
        // The highest z is the front, so counting down lists the front layer first.
        for (int z = chart->getLayerCount() - 1; z >= 0; --z)
            order += static_cast<char>('A' + chart->getLayerByZ(z)->getLayerId());
        return order;
    }

    // Automatic scales are settled by the layout, so it has to run before the range is read. Once
    // settled they stay, and data added after the first call doesn't change later results; a test
    // that needs fresh scales calls reset().
    Interval rangeOf(const Axis* axis) const {
        chart->layoutAxes();
        return {axis->getMinValue(), axis->getMaxValue()};
    }

    Picture painted() const { return test::picture(*chart->makeChart()); }
    int pixel(int x, int y) const { return chart->makeChart()->getPixel(x, y); }

    // Declared before the chart and so destroyed after it, because the probes in the chart hold a
    // reference to this string.
    std::string log;
    Owned<XYChart> chart;
    PlotArea* plot = nullptr;
};

TEST_F(XYChartTest, StandardAxesFollowThePlacement) {
    const auto sides = [&] {
        return std::vector{chart->xAxis()->getAlignment(), chart->xAxis2()->getAlignment(),
                           chart->yAxis()->getAlignment(), chart->yAxis2()->getAlignment()};
    };
    using Sides = std::vector<int>;
    EXPECT_EQ(sides(), (Sides{kBottom, kTop, kLeft, kRight}));
    chart->setYAxisOnRight();
    EXPECT_EQ(sides(), (Sides{kBottom, kTop, kRight, kLeft}));
    // The settings add up: the y axis, moved to the right before, comes out on top once the axes
    // are swapped, and an x axis then asked to stand on top goes to the right.
    chart->swapXY();
    EXPECT_EQ(sides(), (Sides{kLeft, kRight, kTop, kBottom}));
    chart->setXAxisOnTop();
    EXPECT_EQ(sides(), (Sides{kRight, kLeft, kTop, kBottom}));
}

TEST_F(XYChartTest, ExtraAxesStandOutsideThePlotAndItsDepth) {
    // The center is no side of the plot, so no axis is made and none is counted: the first extra
    // axis below still gets index 4, after the four standard ones.
    EXPECT_EQ(chart->addAxis(kCenter, 10), nullptr);
    ProbeLayer* front = addProbe();
    front->set3D(10, 6, 0, 0);
    ProbeLayer* back = addProbe();
    // A second depth of 0 takes over the first, so this layer is 5 deep both ways. Together the
    // layers reach 15 pixels right and 11 up: the right axis starts at x = 360 + 15 + 20 = 395 and
    // y = 250 - 11 = 239.
    back->set3D(5, 0);
    const struct {
        int side;
        Point start;
    } cases[] = {{kLeft, {40, 250}}, {kBottom, {60, 270}}, {kRight, {395, 239}}, {kTop, {75, 19}}};
    int index = 4;
    for (const auto& c : cases) {
        Axis* axis = chart->addAxis(c.side, 20);
        chart->layoutAxes();
        EXPECT_EQ((Point{axis->getX(), axis->getY()}), c.start) << c.side;
        EXPECT_EQ(plot->getAxisIndex(axis), index++);
    }
    EXPECT_EQ(front->frame().area(), Rect::at({60, 50}, {300, 200}));
    // The back layer is shifted only by the depth of the one in front of it, 10 to the right and 6
    // up.
    EXPECT_EQ(back->frame().area(), Rect::at({70, 44}, {300, 200}));
}

TEST_F(XYChartTest, LayersMoveInTheZOrder) {
    Layer *a = addProbe(), *b = addProbe(), *c = addProbe();
    EXPECT_EQ(frontToBack(), "ABC");
    // Each step starts from the order the previous one left. A layer lands directly beside its
    // landmark, a null landmark means the very front or back, and a layer that is its own landmark
    // stays put. From ABC, C in front of A gives CAB, and then C in front of B gives ACB.
    const struct {
        void (Layer::*move)(Layer*);
        Layer *layer, *landmark;
        const char* order;
    } steps[] = {
        {&Layer::moveFront, c, a, "CAB"},       {&Layer::moveFront, c, b, "ACB"}, {&Layer::moveBack, a, nullptr, "CBA"},
        {&Layer::moveBack, a, c, "CAB"},        {&Layer::moveBack, a, a, "CAB"},  {&Layer::moveFront, a, a, "CAB"},
        {&Layer::moveFront, b, nullptr, "BCA"},
    };
    for (const auto& step : steps) {
        (step.layer->*step.move)(step.landmark);
        EXPECT_EQ(frontToBack(), step.order);
    }
    // Adding a layer the chart already has returns it without a second entry: C keeps index 2, and
    // 3 is out of range.
    EXPECT_EQ(chart->addLayer(a), a);
    EXPECT_EQ(chart->addLayer(nullptr), nullptr);
    EXPECT_EQ(chart->getLayer(2), c);
    for (const int i : {-1, 3, INT_MIN}) EXPECT_FALSE(chart->getLayer(i) || chart->getLayerByZ(i));
}

TEST_F(XYChartTest, PaintsLayersAndObjectsAroundTheGrid) {
    addProbe();
    addProbe();
    // Only C goes behind the grid. D is added later and stands behind A and B, yet stays in front
    // of the grid, which is why the log has D after C.
    plot->moveGridBefore(addProbe());
    addProbe();
    char name = '1';
    // The values straddle two borders. 8191 still comes before the layer behind the grid and 8192
    // after it; 65534 comes before the layers in front of the grid, and 65535 after the last
    // postPaint().
    for (const int z : {4095, 8191, 8192, 65534, 65535}) chart->addDrawObj(new ProbeObject(log, name++, z));
    chart->makeChart();
    EXPECT_EQ(log, "12C34DBAcdba5");
}

TEST_F(XYChartTest, TrimsLaterData) {
    const Values data = {0, 1, 2, 3, 4};
    // A negative start counts as 0, and a length past the end stops there: start 3 with INT_MAX
    // keeps {3, 4}, although the sum of the two wouldn't fit an int. A length of zero or less
    // keeps nothing.
    const struct {
        int start, length;
        Values kept;
    } cases[] = {{1, 2, {1, 2}}, {3, INT_MAX, {3, 4}}, {5, 9, {}}, {0, 0, {}}, {INT_MIN, 1, {0}}, {INT_MAX, -1, {}}};
    for (const auto& c : cases) {
        chart->setTrimData(c.start, c.length);
        EXPECT_EQ(kel::toVector(chart->filterData(kel::view(data))), c.kept);
        // A negative array length must be taken as empty, whatever the trim settings are.
        EXPECT_EQ(chart->filterData(DoubleArray{INT_MIN, data.data()}).len, 0);
    }
}

TEST_F(XYChartTest, ScalesEachAxisToItsOwnDataOnce) {
    Axis *extraY = chart->addAxis(kLeft, 30), *extraX = chart->addAxis(kTop, 30);
    addProbe({20, 80, 50});
    addProbe({1, 2, 3, 4, 5, -700})->setUseYAxis(extraY);
    EXPECT_EQ(rangeOf(chart->yAxis()).low, 0);
    EXPECT_NEAR(rangeOf(chart->yAxis()).high, 95, 5);
    EXPECT_LT(rangeOf(extraY).low, -700);
    EXPECT_FALSE(chart->yAxis2()->getVisible());
    // The six values of the second layer set the range 0 to 5 for all the x axes, even those that
    // no layer uses.
    for (const Axis* axis : {chart->xAxis(), chart->xAxis2(), extraX}) EXPECT_EQ(rangeOf(axis), (Interval{0, 5}));

    // The scales are settled by now, so 1000 no longer raises the range, while a new plot area
    // still changes the length of the axis.
    addProbe({1000});
    chart->setPlotArea(0, 0, 100, 120);
    EXPECT_EQ(chart->yAxis()->getLength(), 120);
    EXPECT_LE(rangeOf(chart->yAxis()).high, 100);
}

TEST_F(XYChartTest, TheKindOfChartDecidesTheRoomAroundTheData) {
    const Values data = {50, 140};
    // Rounding is off, so the room shows exactly. With 10% left at the top, 140 lies at 0.9 of the
    // range, which ends at 140 / 0.9. Where room goes on both sides, the 90 units of data fill 90%
    // of the range, with 5 units at each end: 45 to 145.
    const struct {
        bool scatter;
        int originMode;
        Interval x, y;
    } cases[] = {
        {false, 0, {50, 140}, {0, 140 / 0.9}},
        {true, 0, {45, 145}, {0, 140 / 0.9}},
        {false, kYAxisAtOrigin, {45, 145}, {0, 140 / 0.9}},
        {false, kXAxisAtOrigin, {50, 140}, {45, 145}},
    };
    for (const auto& c : cases) {
        reset();
        chart->swapXY();
        chart->setAxisAtOrigin(c.originMode);
        for (Axis* axis : {chart->xAxis(), chart->yAxis()}) axis->setRounding(false, false);
        if (c.scatter)
            chart->addScatterLayer(kel::view(data), kel::view(data));
        else
            addProbe(data, data)->setDataCombineMethod(kOverlay);
        for (const auto& [axis, range] : {std::pair(chart->xAxis(), c.x), std::pair(chart->yAxis(), c.y)}) {
            EXPECT_NEAR(rangeOf(axis).low, range.low, 1e-9) << c.scatter << c.originMode;
            EXPECT_NEAR(rangeOf(axis).high, range.high, 1e-9) << c.scatter << c.originMode;
        }
    }
}

TEST_F(XYChartTest, PricesAreIndentedAndKeptAwayFromZero) {
    const Values high = {130, 140}, low = {60, 70};
    chart->yAxis()->setRounding(false, false);
    chart->addHLOCLayer(kel::view(high), kel::view(low));
    EXPECT_EQ(chart->xAxis()->getIndent(), 1);
    // The data runs from 60 to 140 and fills 80% of the range, with 10 units free at each end.
    // Zero isn't drawn in, unlike in the charts above that start at 0.
    EXPECT_NEAR(rangeOf(chart->yAxis()).low, 50, 1e-9);
    EXPECT_NEAR(rangeOf(chart->yAxis()).high, 150, 1e-9);

    reset();
    // An indent set by hand must outlast the bar layer added after it.
    chart->xAxis()->setIndent(false);
    chart->addBarLayer(kel::view(high));
    EXPECT_EQ(chart->xAxis()->getIndent(), 0);
}

TEST_F(XYChartTest, TheXAxesShareRangeAndIndent) {
    // Only the second x axis is set up; the first has to take over both its scale and its indent.
    chart->xAxis2()->setLinearScale(-10, 30, 10);
    chart->xAxis2()->setIndent(true);
    addProbe({1, 2});
    EXPECT_EQ(rangeOf(chart->xAxis()), (Interval{-10, 30}));
    EXPECT_EQ(chart->xAxis()->getIndent(), 1);

    reset();
    const char* labels[] = {"a", "b"};
    // Two labels alone would be too few for the layer, whose four points at 0 to 3 decide the
    // range.
    chart->xAxis()->setLabels(StringArray{2, labels});
    addProbe({1, 2, 3, 4});
    EXPECT_EQ(rangeOf(chart->xAxis()), (Interval{0, 3}));
}

TEST_F(XYChartTest, APercentageLayerHasItsAxisToItself) {
    addProbe({500, 900});
    // Values up to 900 on the same axis must not stretch it: one percentage layer is enough to fix
    // the range at 0 to 100.
    addProbe({3, 4})->setDataCombineMethod(kPercentage);
    EXPECT_EQ(rangeOf(chart->yAxis()), (Interval{0, 100}));
    EXPECT_STREQ(chart->yAxis()->getLabel(100), "100%");
}

TEST_F(XYChartTest, MakesRangesSymmetric) {
    // The data spans -3 to 7 in x and 2 to 5 in y. kXYAxisSymmetric gives both axes one common
    // range, so y gets 7 rather than its own 5. The modes ending in IfNeeded touch only a range
    // with zero inside, which leaves y at 2 to 5.
    const struct {
        int mode;
        Interval x, y;
    } cases[] = {
        {kXYAxisSymmetric, {-7, 7}, {-7, 7}},
        {kXYAxisSymmetricIfNeeded, {-7, 7}, {2, 5}},
        {kYAxisSymmetric, {-3, 7}, {-5, 5}},
        {kXAxisSymmetricIfNeeded | kYAxisSymmetricIfNeeded, {-7, 7}, {2, 5}},
    };
    for (const auto& c : cases) {
        reset();
        chart->setAxisAtOrigin(0, c.mode);
        for (Axis* axis : {chart->xAxis(), chart->yAxis()}) {
            // Without added room or rounding the range is exactly that of the data, so any change
            // comes from the symmetry.
            axis->setAutoScale(0, 0, 0);
            axis->setRounding(false, false);
        }
        addProbe({2, 5}, {-3, 7})->setDataCombineMethod(kOverlay);
        EXPECT_EQ(rangeOf(chart->xAxis()), c.x) << c.mode;
        EXPECT_EQ(rangeOf(chart->yAxis()), c.y) << c.mode;
    }
}

TEST_F(XYChartTest, ALogarithmicAxisKeepsTheLargerSideOfZero) {
    // A logarithmic range can't cross or touch zero, so the sign with the larger magnitude wins.
    // With one usable value, as in {-5, 100}, the range spans four decades: 100 / 10^4 = 0.01.
    // With {0, 1e-4, 100} the zero is skipped and the smallest positive value is the lower end.
    const struct {
        Values data;
        Interval range;
    } cases[] = {{{-5, 100}, {0.01, 100}}, {{0, 1e-4, 100}, {1e-4, 100}}, {{5, -100}, {-100, -0.01}}};
    for (const auto& c : cases) {
        reset();
        chart->yAxis()->setLogScale();
        chart->yAxis()->setAutoScale(0, 0, 0);
        addProbe(c.data)->setDataCombineMethod(kOverlay);
        // The ratio makes the tolerance relative, which suits ends as small as 1e-4 and works for
        // negative ends too.
        EXPECT_NEAR(rangeOf(chart->yAxis()).low / c.range.low, 1, 1e-9);
        EXPECT_NEAR(rangeOf(chart->yAxis()).high / c.range.high, 1, 1e-9);
    }
}

TEST_F(XYChartTest, MovesAxesAsNearToTheOriginAsTheScalesAllow) {
    // With y from -5 to 15, zero lies 5 / 20 of 200 pixels above the bottom, at 250 - 50 = 200.
    // From -15 to -5 there is no zero, so the x axis moves to the end nearest to it, the top, or
    // the right when swapped. An axis not named by the mode stays at its edge.
    const struct {
        bool swapped;
        int mode;
        Interval y;
        Point xStart, yStart;
        int xSide;
    } cases[] = {
        {false, kXYAxisAtOrigin, {-5, 15}, {60, 200}, {160, 250}, kBottom},
        {false, kXAxisAtOrigin, {-15, -5}, {60, 50}, {60, 250}, kTop},
        {true, kXAxisAtOrigin, {-5, 15}, {135, 250}, {60, 250}, kLeft},
        {true, kXYAxisAtOrigin, {-15, -5}, {360, 250}, {60, 183}, kRight},
    };
    for (const auto& c : cases) {
        reset();
        chart->swapXY(c.swapped);
        chart->setAxisAtOrigin(c.mode);
        Axis *x = chart->xAxis(), *y = chart->yAxis();
        x->setLinearScale(-10, 20, 5);
        y->setLinearScale(c.y.low, c.y.high, 5);
        chart->layout();
        EXPECT_EQ((Point{x->getX(), x->getY()}), c.xStart);
        EXPECT_EQ((Point{y->getX(), y->getY()}), c.yStart);
        EXPECT_EQ(x->getAlignment(), c.xSide);
    }
}

TEST_F(XYChartTest, PacksThePlotAreaWithItsAxesAndDepth) {
    addProbe({10, 2000})->set3D(10, 6, 0, 0);
    chart->yAxis()->setTitle("Title");
    chart->packPlotArea(5, 7, 395, 290);
    const int left = chart->yAxis()->getThickness(), right = chart->yAxis2()->getThickness();
    // The arithmetic below says little unless the axis takes up real room.
    ASSERT_GT(left, 30);
    EXPECT_EQ(plot->getLeftX(), 5 + left);
    // The layer's depth of 10 is kept free inside the right limit, as the 6 upwards are inside the
    // top limit.
    EXPECT_EQ(plot->getRightX(), 395 - 10 - right);
    EXPECT_EQ(plot->getTopY(), 7 + 6 + chart->xAxis2()->getThickness());
    EXPECT_EQ(chart->getProperty(0x202), 290 - chart->xAxis()->getThickness());
    EXPECT_EQ(chart->xAxis()->getLength(), plot->getWidth());

    const int height = plot->getHeight();
    // The width of 100 can't hold the minimum of 200, while the height, given as 0, stays as it
    // was.
    chart->packPlotArea(0, 0, 100, 0, 200, 0);
    // The plot gets its 200 pixels anyway and overhangs on both sides, in proportion to the
    // thickness of the axes. With 40 on the left and 10 on the right the shortfall would be 160,
    // and the left edge 40 - 40 * 160 / 50 = -88.
    const int shortfall = 200 - (100 - 10 - left - right);
    EXPECT_EQ(plot->getLeftX(), left - left * shortfall / (left + right));
    EXPECT_EQ(plot->getWidth(), 200);
    EXPECT_EQ(plot->getHeight(), height);
}

TEST_F(XYChartTest, MapsValuesToPixelsAndBack) {
    chart->xAxis()->setLogScale(1, 1000, 10);
    chart->yAxis()->setLinearScale(0, 100, 10);
    // The second y axis follows the first as 2 * y + 10, so 25 on the first and 60 on the second
    // share pixel 200.
    chart->syncYAxis(2, 10);
    chart->layoutAxes();
    EXPECT_EQ(chart->getYCoor(25), 200);
    EXPECT_EQ(chart->getYCoor(60, chart->yAxis2()), 200);
    EXPECT_DOUBLE_EQ(chart->getYValue(200, chart->yAxis2()), 60);
    // The three decades from 1 to 1000 take 100 pixels each: 10 is at 60 + 100, and pixel 210 lies
    // halfway through the second decade.
    EXPECT_EQ(chart->getXCoor(10), 160);
    EXPECT_NEAR(chart->getXValue(210), std::pow(10, 1.5), 1e-9);
    EXPECT_EQ(chart->getYCoor(NoValue), -INT_MAX);
    // Far values and NaN stop at half the range of an int, so that two positions can still be added.
    EXPECT_EQ(chart->getYCoor(-1e300), INT_MAX / 2);
    EXPECT_EQ(chart->getYCoor(NAN), -INT_MAX / 2);

    chart->swapXY();
    chart->yAxis()->setReverse();
    // A height of 0 leaves the vertical x axis a single pixel. That pixel maps to the middle of
    // the logarithmic range, and the one beside it to no value. The reversed y axis runs from the
    // right: 25 is at 360 - 75 = 285.
    chart->setPlotArea(60, 50, 300, 0);
    EXPECT_EQ(chart->getYCoor(25), 285);
    EXPECT_DOUBLE_EQ(chart->getYValue(285), 25);
    EXPECT_NEAR(chart->getXValue(50), std::pow(10, 1.5), 1e-9);
    EXPECT_EQ(chart->getXValue(51), NoValue);
}

TEST_F(XYChartTest, FindsTheNearestXValueOfAllLayers) {
    EXPECT_EQ(chart->getNearestXValue(100), NoValue);
    chart->layoutAxes();
    EXPECT_EQ(chart->getXValue(100), NoValue) << "without data the axis has no range";
    reset();
    // 300 units over 300 pixels make one unit per pixel, so the offsets from 60 below are x
    // values.
    chart->xAxis()->setLinearScale(0, 300, 50);
    addProbe({1, 1}, {100, 200});
    addProbe({1, 1}, {50, 120});
    chart->layout();
    // 111 is 9 away from 120 in the second layer and 11 from 100 in the first; 75 is 25 away from
    // both 50 and 100.
    EXPECT_EQ(chart->getNearestXValue(60 + 111), 120);
    EXPECT_EQ(chart->getNearestXValue(60 + 75), 100) << "a tie goes to the earlier layer";
}

TEST_F(XYChartTest, BandsStartAtTheMinimum) {
    resetTiny();
    // The colors alternate from the axis minimum, so the red band from 0 to 2 is at the bottom and
    // the blue one from 2 to 4 above it.
    plot->setBackground(kRed, kBlue, kTransparent);
    // The outlines of the bands are left to the grid and the border.
    EXPECT_EQ(painted(),
              Picture({".........", ".RRRRRRR.", ".........", ".BBBBBBB.", ".........", ".RRRRRRR.", "........."}));
    resetTiny();
    plot->setAltBgColor(false, kRed, kTransparent, kTransparent);
    // Reversed, the x axis has its minimum at the right edge, so the first red band is column 7,
    // and column 3 is the next red one after a transparent band.
    chart->xAxis()->setReverse();
    EXPECT_EQ(painted().rows[3], "...R...R.");
}

TEST_F(XYChartTest, GridSettingsFallBackOnEachOther) {
    resetTiny();
    // This label adds a minor tick at 3, halfway between the ticks at 2 and 4.
    chart->yAxis()->addLabel(3, "-");
    // A color of -1 takes over from a setting that has one: the vertical lines are red like the
    // horizontal ones. The blue minor line is overpainted where red lines cross it.
    plot->setGridColor(kRed, -1, kBlue, -1);
    EXPECT_EQ(painted(),
              Picture({"RRRRRRRRR", "R.R.R.R.R", "RRRRRRRRR", "RBRBRBRBR", "RRRRRRRRR", "R.R.R.R.R", "RRRRRRRRR"}));
}

TEST_F(XYChartTest, TheGridFollowsItsAxisOverTheWalls) {
    resetTiny(11, 9);
    // The edges of the walls run diagonally, and smoothed pixels wouldn't match the letters.
    chart->setAntiAlias(false);
    addProbe()->set3D(2, 0);
    // Without ticks of its own, this axis has the label at 3 as its only grid line. The line
    // crosses the side wall diagonally and then the back wall, 2 pixels higher than at the front.
    // The ticks of the first y axis, at 0, 2, 4 and 6, must not show.
    chart->yAxis2()->setLinearScale(0, 6, NoValue);
    chart->yAxis2()->addLabel(3, " ");
    plot->setGridAxis(nullptr, chart->yAxis2());
    plot->setGridColor(kRed, kTransparent);
    plot->setBackground(kTransparent, -1, 0);
    EXPECT_EQ(painted(), Picture({"..#########", ".##.......#", "#.#.......#", "#.#RRRRRRR#", "#R#.......#",
                                  "#.#.......#", "#.#########", "##.......#.", "#########.."}));
}

TEST_F(XYChartTest, QuadrantColorsFollowTheValues) {
    for (const bool swapped : {false, true}) {
        for (const bool reversed : {false, true}) {
            reset();
            chart->swapXY(swapped);
            chart->xAxis()->setLinearScale(-10, 20, 10);
            chart->yAxis()->setLinearScale(-20, 10, 10);
            chart->yAxis()->setReverse(reversed);
            // The colors are the numbers of the quadrants, so a pixel can be compared with the
            // counter. The points below go round in the same order, starting where both values are
            // positive.
            plot->set4QBgColor(1, 2, 3, 4);
            chart->layout();
            int quadrant = 1;
            for (const PointF p : {PointF{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
                const int x = chart->getXCoor(p.x), y = chart->getYCoor(p.y);
                // On swapped axes the x value gives the vertical position, so the coordinates
                // trade places.
                EXPECT_EQ(swapped ? pixel(y, x) : pixel(x, y), quadrant++) << swapped << reversed;
            }
        }
    }
}

TEST_F(XYChartTest, PlacesOrTilesTheBackgroundImage) {
    const std::string path = test::tempPath("plotbackground.png");
    // A single red corner on green shows in each row of letters where a copy of the image begins.
    const auto image = test::makeCanvas(4, 2, kGreen);
    image->pixel(0, 0, kRed);
    ASSERT_TRUE(image->outPNG(path.c_str()));

    resetTiny(11, 7);
    // The plot covers columns 0 to 8 and rows 0 to 6, so the 4 by 2 image ends at column 8 and its
    // upper row is row 5.
    plot->setBackground(path.c_str(), kBottomRight);
    EXPECT_EQ(painted().rows[5], ".....RGGG..");
    resetTiny(11, 7);
    // Alignment 0 tiles from the top left corner of the plot and stops at its right edge, which
    // leaves the last two columns free.
    plot->setBackground(path.c_str(), 0);
    EXPECT_EQ(painted().rows[6], "RGGGRGGGR..");
    resetTiny();
    // Tiling must keep its phase, and finish, when the corner is millions of pixels away. Column 0
    // is 8000001 pixels from the left edge, which is 1 more than a multiple of 4, so the row
    // begins with the second pixel of the image.
    chart->setPlotArea(-8000001, -8000000, INT_MAX, INT_MAX, kTransparent, -1, kTransparent, kTransparent);
    plot->setBackground(path.c_str(), 0);
    EXPECT_EQ(painted().rows[0], "GGGRGGGRG");
    std::remove(path.c_str());
}

TEST_F(XYChartTest, ClipsOnlyTheLayersAndDrawsMarksOnTheirSide) {
    addProbe()->floodColor = kRed;
    // The margin widens the clip on each side of the plot: the right edge 360 becomes 365, still
    // painted, and the top edge 50 becomes 45.
    chart->setClipping(5);
    chart->yAxis()->setLinearScale(0, 200, 200);
    // One unit per pixel puts the marks at 250 - 50 = 200 and 250 - 100 = 150. The layer floods
    // over the first, and the second is drawn on top of the flood.
    chart->yAxis()->addMark(50, kBlue)->setDrawOnTop(false);
    chart->yAxis()->addMark(100, kBlue)->setDrawOnTop(true);
    chart->addLine(0, 0, 399, 0, kGreen);
    EXPECT_EQ(pixel(365, 45), kRed);
    EXPECT_EQ(pixel(366, 45), 0xFFFFFF);
    EXPECT_EQ(pixel(365, 44), 0xFFFFFF);
    EXPECT_EQ(pixel(200, 0), kGreen);
    EXPECT_EQ(pixel(200, 200), kRed);
    EXPECT_EQ(pixel(200, 150), kBlue);
}

TEST_F(XYChartTest, ImageMapRunsFromTheFrontAndTheModelFromTheBack) {
    // Before the chart has been made there is no image map.
    EXPECT_EQ(chart->getHTMLImageMap("u"), nullptr);
    reset();
    addProbe({7});
    // B is in front although it was added last, so the map and the model have to follow the z
    // order and not the order of adding.
    addProbe({8})->moveFront(nullptr);
    chart->makeChart();
    const auto areas = test::parseImageMap(chart->getHTMLImageMap("u"));
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].coords[0], 'B');
    EXPECT_EQ(areas[1].coords[0], 'A');

    const std::string text = chart->getJsChartModel();
    EXPECT_NO_THROW(test::Json::parse(text));
    EXPECT_NE(text.find(R"("plotarea":{"x":60,"y":50,"w":300,"h":200})"), std::string::npos) << text;
    // The model lists the layers from back to front, so the data of A comes first.
    EXPECT_LT(text.find("[7]"), text.find("[8]")) << text;
}

TEST_F(XYChartTest, SurvivesExtremeMeasuresAndData) {
    // Each measure meets each kind of value: none, not a number, both infinities and zero. The
    // checks ask only that output comes back, not what it looks like.
    for (const int v : {0, -1, INT_MAX, INT_MIN}) {
        for (const double d : {NoValue, double(NAN), HUGE_VAL, -HUGE_VAL, 0.0}) {
            reset();
            chart->setPlotArea(v, v, v, v, kRed, kBlue, 0, kGreen, kGreen);
            plot->setGridWidth(v);
            chart->addAxis(kTop, v);
            chart->setClipping(v);
            chart->setAxisAtOrigin(v, v);
            addProbe({d, 1}, {1, d})->set3D(v, v);
            addProbe({d})->set3D(v, v);
            if (d == 0) chart->packPlotArea(INT_MIN, v, INT_MAX, INT_MAX, v, v);
            EXPECT_GT(chart->makeChart(kPNG).len, 0);
            EXPECT_NE(chart->getJsChartModel(), nullptr);
        }
    }
}

TEST(XYChartText, LaysOutAndDrawsTypedTextAsItsPlainComposedForm) {
    // A title from a Windows file, labels from a spreadsheet and a series named after a macOS file.
    const auto chartOf = [](const char* title, const char* label, const char* series, const char* axisTitle) {
        Owned<XYChart> chart(XYChart::create(300, 200));
        chart->addTitle(title);
        chart->addLegend(200, 30);
        chart->setPlotArea(40, 30, 150, 120);
        const char* labels[] = {label, "Feb"};
        chart->xAxis()->setLabels(StringArray{2, labels});
        chart->yAxis()->setTitle(axisTitle);
        const double values[] = {1, 2};
        chart->addLineLayer(DoubleArray{2, values}, kRed, series);
        return test::pixelsOf(*chart->makeChart());
    };
    // Tabs become spaces, line ends lose their carriage return, other control characters vanish,
    // and a letter followed by a combining mark equals the single composed character. Comparing
    // pixels covers both layout and drawing.
    EXPECT_TRUE(chartOf("Sales\tper quarter\r\n", "Jan\x01\x7F", "Nin\u0303o\t2", "A\u030Amount\r") ==
                chartOf("Sales per quarter\n", "Jan", "Ni\u00F1o 2", "\u00C5mount"));
}

TEST(XYChartSvg, ShowsTheBackgroundAndColoursMadeBeforeVectorOutput) {
    static const double values[] = {3, 7, 2, 9, 4, 6};
    const Owned<XYChart> chart(XYChart::create(320, 240));
    chart->setBackground(Chart::metalColor(0x88AACC));
    chart->setPlotArea(40, 20, 260, 190, chart->linearGradientColor(0, 20, 0, 210, 0xFFFFFF, 0xC0D0FF));
    chart->addLineLayer(DoubleArray{6, values}, chart->dashLineColor(0x008000, kDashLine))->setLineWidth(2);
    chart->addBarLayer(DoubleArray{6, values}, chart->dashLineColor(0xC00000, kDashLine));
    // The order is the point here: the metal, gradient and dash colors already exist when vector
    // output is turned on, and must still show in the SVG.
    chart->enableVectorOutput();
    const DrawArea* canvas = chart->makeChart();
    const MemBlock svg = chart->makeChart(kSVG);
    EXPECT_TRUE(isSoundSvg(svg));
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2);
}

TEST(XYChart, WritesLayersOfMoreItemsThanPixelsAsOneImage) {
    // The plot is 200 pixels across.
    const struct {
        // 2,000 items on 200 pixels are ten to a pixel and call for an image, while 50 bars have 4
        // pixels each and stay shapes.
        const char* name;
        int count;
        std::function<void(XYChart&, DoubleArray)> add;
        bool asImage;
    } cases[] = {
        {"labelled bars", 2'000,
         [](XYChart& chart, DoubleArray y) { chart.addBarLayer(y, kRed)->setDataLabelFormat("{value|0}"); }, true},
        {"a labelled stack of areas", 2'000,
         [](XYChart& chart, DoubleArray y) {
             AreaLayer* layer = chart.addAreaLayer(y, 0x80FF0000);
             layer->addDataSet(y, 0x800000FF);
             layer->setDataLabelFormat("{value|0}");
             layer->setAggregateLabelFormat("{value|0}");
         },
         true},
        {"arrows", 2'000, [](XYChart& chart, DoubleArray y) { chart.addVectorLayer(y, y, y, y, kPixelScale, kRed); },
         true},
        {"few labelled bars", 50,
         [](XYChart& chart, DoubleArray y) { chart.addBarLayer(y, kRed)->setDataLabelFormat("{value|0}"); }, false},
    };
    for (const auto& c : cases) {
        const Owned<XYChart> chart(XYChart::create(300, 300));
        chart->setPlotArea(50, 50, 200, 200);
        chart->enableVectorOutput();
        Values values(static_cast<std::size_t>(c.count));
        // Modulo 90, a step of 7919 is a step of -1, so the values run 10, 99, 98 and on down to
        // 11 before they repeat. They stay between 10 and 99, and neighbors differ.
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = 10 + (i * 7919) % 90;
        c.add(*chart, kel::view(values));
        const MemBlock svg = chart->makeChart(kSVG);
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        // As shapes and texts, each item would be several elements.
        const std::string text(svg.data, static_cast<std::size_t>(svg.len));
        EXPECT_EQ(text.find("<image") != std::string::npos, c.asImage) << c.name;
        if (c.asImage) {
            // Fewer tags than half the number of items means that the items weren't written one by
            // one beside the image.
            EXPECT_LT(std::ranges::count(text, '<'), c.count / 2) << c.name;
        }
        // An image that showed the wrong thing would pass the counts above, so the SVG is also
        // compared with the chart drawn as pixels.
        EXPECT_LE(test::likenessOf(*chart->makeChart(), svg).blocksApart, 0.8) << c.name;
    }
}

/// A chart whose x axis, 40 pixels long, is labelled with `values`, which show as grid lines or as ticks and labels.
Owned<XYChart> labelledAxisChart(const Values& values, bool asGrid) {
    Owned<XYChart> chart(XYChart::create(90, 120));
    chart->setPlotArea(30, 10, 40, 70)->setGridColor(kTransparent, asGrid ? kBlue : kTransparent);
    chart->enableVectorOutput();
    // In a grid chart the labels are transparent, so that the lines are tested by themselves.
    chart->xAxis()->setLabels(kel::view(values))->setFontColor(asGrid ? kTransparent : kTextColor);
    return chart;
}

TEST(XYChart, WritesTheTicksLabelsAndGridOfMoreValuesThanItsAxisHasPixelsAsTheirImage) {
    // 20,000 labelled values along an axis 40 pixels long: as elements, each would be a label, a tick and a line.
    Values values(20'000);
    // Large values with a step of 86,400 between them differ from one another, and each has ten
    // digits.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = 1e9 + 86'400.0 * static_cast<double>(i);
    for (const bool asGrid : {false, true}) {
        const Owned<XYChart> chart = labelledAxisChart(values, asGrid);
        const MemBlock svg = chart->makeChart(kSVG);
        EXPECT_TRUE(isSoundSvg(svg)) << asGrid;
        const std::string text(svg.data, static_cast<std::size_t>(svg.len));
        EXPECT_LT(std::ranges::count(text, '<'), 300) << asGrid;
        EXPECT_LE(test::likenessOf(*chart->makeChart(), svg).blocksApart, 0.8) << asGrid;
    }
}

TEST(XYChart, KeepsTicksLabelsAndGridAsShapesWhileTheyStandAPixelApart) {
    // The axis spans 41 pixels, its ends included: 41 values stand a pixel apart, 42 lie closer.
    for (const int count : {41, 42})
        for (const bool asGrid : {false, true}) {
            // With 41 values there are 40 steps on 40 pixels, exactly one pixel each; with 42 a
            // step shrinks to 40 / 41 of a pixel, and the image takes over.
            Values values(static_cast<std::size_t>(count));
            for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<double>(i);
            const Owned<XYChart> chart = labelledAxisChart(values, asGrid);
            const MemBlock svg = chart->makeChart(kSVG);
            const std::string text(svg.data, static_cast<std::size_t>(svg.len));
            EXPECT_EQ(text.find("<image") != std::string::npos, count > 41) << count << " " << asGrid;
            EXPECT_LE(test::likenessOf(*chart->makeChart(), svg).blocksApart, 0.8) << count << " " << asGrid;
        }
}

}  // namespace
}  // namespace zovella
