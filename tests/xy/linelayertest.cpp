/*
 * Checks the line, spline, step, scatter and inter-line layers from end to end: a chart is built,
 * laid out and painted, and the tests read back pixels, hot spots, line corners or SVG. Plot
 * supplies a fixed frame whose coordinates can be worked out by hand, with helpers that lay out or
 * paint the chart at each call. Tests of what a layout has settled call it themselves before they
 * change the data. The SVG tests compare the drawing with the painted picture, and several count
 * its elements or look for an embedded image to tell how marks were written.
 */
#include <gtest/gtest.h>
#include <zovella/axis.h>
#include <zovella/chart.h>
#include <zovella/dataset.h>
#include <zovella/drawarea.h>
#include <zovella/interlinelayer.h>
#include <zovella/linelayer.h>
#include <zovella/owned.h>
#include <zovella/textbox.h>
#include <zovella/xychart.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/kel/views.h"
#include "engine/xy/multiline.h"
#include "tests/support/areas.h"
#include "tests/support/picture.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"

namespace zovella {
namespace {

using Values = std::vector<double>;
// Red, green and blue are one full channel each, which lets a test mask out a channel to find
// foreign colour.
constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kPaper = 0xFFFFFF;

enum Kind { kStraight, kSpline, kStep };

/// A chart without grid on which item i lies at x = 50 + 40 i, and the value v at y = 250 - 2 v.
struct Plot {
    Plot() {
        chart->setPlotArea(50, 50, 200, 200, kTransparent, kAutoColor, kTransparent, kTransparent, kTransparent);
        // Fixed scales keep the items in place whatever data is added; tests with more items set
        // their own.
        chart->xAxis()->setLinearScale(0, 5, 5);
        chart->yAxis()->setLinearScale(0, 100, 100);
    }

    // All kinds come back as a LineLayer, so a test casts to reach the settings of steps or
    // splines.
    LineLayer* add(Kind kind, const Values& values, int color = kRed) const {
        if (kind == kSpline) return chart->addSplineLayer(kel::view(values), color);
        if (kind == kStep) return chart->addStepLineLayer(kel::view(values), color);
        return chart->addLineLayer(kel::view(values), color);
    }

    int pixel(int x, int y) const { return chart->makeChart()->getPixel(x, y); }

    /// The box around all pixels of a colour.
    Rect extentOf(int color) const { return test::extentOf(*chart->makeChart(), color); }

    // Lays the chart out first, as hot spots depend on where the items end up. An item without a
    // hot spot gives null, which becomes an Area without coordinates.
    test::Area hotSpot(Layer* layer, int dataSet, int item) const {
        chart->layout();
        const char* coor = layer->getImageCoor(dataSet, item);
        return coor ? test::parseImageCoor(coor) : test::Area{};
    }

    // Set up before the constructor's body runs, which already uses it.
    Owned<XYChart> chart{XYChart::create(300, 300, kPaper)};
};

TEST(LineLayer, BridgesMissingValuesInTheGapColour) {
    // Items 1 and 3 lie at x = 90 and 170, so 120 is on the bridge and 70 before it. With the
    // automatic colour a spline paints its bridge like the rest of the line, while the other kinds
    // leave it out. A bridge that is not painted must not belong to a hot spot either.
    const struct {
        Kind kind;
        int gapColor, expected;
    } cases[] = {
        {kStraight, kAutoColor, kPaper}, {kStraight, kBlue, kBlue},       {kStraight, kSameAsMainColor, kRed},
        {kSpline, kAutoColor, kRed},     {kSpline, kTransparent, kPaper}, {kStep, kAutoColor, kPaper},
        {kStep, kBlue, kBlue},
    };
    for (const auto& c : cases) {
        const Plot plot;
        LineLayer* layer = plot.add(c.kind, {50, 50, NoValue, 50, 50});
        // This set ends at x = 90, where the gap of the first begins, and must not disturb the
        // bridge.
        layer->addDataSet(kel::view(Values{10, 10}), kGreen);
        if (c.gapColor != kAutoColor) layer->setGapColor(c.gapColor);
        EXPECT_EQ(plot.pixel(70, 150), kRed);
        EXPECT_EQ(plot.pixel(120, 150), c.expected) << c.kind << " " << c.gapColor;
        EXPECT_EQ(plot.hotSpot(layer, 0, 1).contains(120, 150), c.expected != kPaper) << c.kind << " " << c.gapColor;
        // The missing item has no hot spot of its own, even where the bridge is painted across it.
        EXPECT_TRUE(plot.hotSpot(layer, 0, 2).coords.empty());
    }
}

TEST(LineLayer, BridgesEachRunOfMissingValuesOnItsOwn) {
    // Items lie 200 / 7 apart from x = 50: a gap before the first, a run of two, data, and a gap of one.
    const Values values{NoValue, 50, NoValue, NoValue, 50, 50, NoValue, 50};
    for (const Kind kind : {kStraight, kSpline, kStep}) {
        const Plot plot;
        plot.chart->xAxis()->setLinearScale(0, 7, 7);
        plot.add(kind, values)->setGapColor(kBlue);
        // The data starts at item 1, x = 79, so at 60 there is no point to bridge from. 120 lies
        // between items 1 and 4, 178 between items 4 and 5, and 220 between items 5 and 7.
        EXPECT_EQ(plot.pixel(60, 150), kPaper) << kind;
        EXPECT_EQ(plot.pixel(120, 150), kBlue) << kind;
        EXPECT_EQ(plot.pixel(178, 150), kRed) << kind;
        EXPECT_EQ(plot.pixel(220, 150), kBlue) << kind;
    }
}

TEST(LineLayer, PaintsTheSameWhetherOrNotItsCornersWereAskedFor) {
    // Over a plot of 200 pixels, 3000 items crowd many into a column, 40 leave some pixels to
    // each, and a single item leaves no stretch to draw.
    const struct {
        int count, gapColor;
        bool reversed, swapped;
        Kind kind = kStraight;
        int alignment = kLeft;
    } cases[] = {
        {40, kBlue, false, false},
        {3000, kBlue, false, false},
        {3000, kTransparent, true, false},
        {3000, kSameAsMainColor, false, true},
        {1, kBlue, false, false},
        {3000, kBlue, false, false, kStep, kLeft},
        {3000, kTransparent, true, false, kStep, kTop},
        {40, kSameAsMainColor, false, true, kStep, kRight},
        {3000, kBlue, true, true, kStep, 0},
        {3000, kBlue, false, false, kSpline},
        {40, kTransparent, true, true, kSpline},
    };
    std::mt19937 random(7);
    for (const auto& c : cases) {
        // The values are made once per case, outside the lambda, so both pictures show the same
        // data.
        Values values(c.count);
        double walk = 50;
        for (double& value : values) {
            walk += std::uniform_real_distribution(-3.0, 3.0)(random);
            value = random() % 10 == 0 ? NoValue : walk;
        }
        // One run asks for the line between layout and painting, which makes the layer work out
        // its corners early; the other paints directly. The pixels must not depend on it.
        const auto pixels = [&](bool askFirst) {
            const Plot plot;
            plot.chart->yAxis()->setAutoScale();
            plot.chart->xAxis()->setAutoScale();
            plot.chart->xAxis()->setReverse(c.reversed);
            plot.chart->swapXY(c.swapped);
            LineLayer* layer = plot.add(c.kind, values);
            if (c.kind == kStep) dynamic_cast<StepLineLayer*>(layer)->setAlignment(c.alignment);
            layer->addDataSet(kel::view(Values(c.count, 40)), kGreen);
            layer->setGapColor(c.gapColor);
            plot.chart->layout();
            if (askFirst) {
                const std::ptrdiff_t points = std::ranges::count_if(values, [](double v) { return v != NoValue; });
                // The corner count is known in advance for two kinds: a straight line has one for
                // each point, and steps at the start add the end of a tread between neighbours, so
                // 40 points give 79. Steps in the middle add corners at gaps, and a spline adds as
                // many as its curve needs.
                const bool stepsAtStart = c.kind == kStep && c.alignment == kLeft;
                const std::ptrdiff_t corners = stepsAtStart ? 2 * points - 1 : points;
                if (c.kind == kStraight || stepsAtStart)
                    EXPECT_EQ(std::ssize(static_cast<MultiLine*>(layer->getLine())->points()), corners);
                else
                    layer->getLine();
            }
            return test::pixelsOf(*plot.chart->makeChart());
        };
        EXPECT_EQ(pixels(true), pixels(false)) << c.count << " " << c.gapColor << " " << c.kind << " " << c.alignment;
    }
}

TEST(LineLayer, PlacesEachCornerWhereTheAxesPlaceItsItem) {
    // Several hundred points, so that the line's corners are placed over more than one block of them.
    constexpr int kCount = 700;
    std::mt19937 random(3);
    Values values(kCount), xs(kCount);
    double walk = 50;
    for (int i = 0; i < kCount; ++i) {
        // Held between 2 and 98, the values fit the axis from 0 to 100 and have a logarithm.
        walk = std::clamp(walk + std::uniform_real_distribution(-3.0, 3.0)(random), 2.0, 98.0);
        values[i] = random() % 10 == 0 ? NoValue : walk;
        // The jitter stays below the spacing of 3, so the positions that are present keep rising.
        xs[i] = random() % 15 == 0 ? NoValue : 3 * i + std::uniform_real_distribution(0.0, 2.0)(random);
    }
    // setUp is a plain function pointer and its lambdas cannot capture, hence the x values come in
    // as an argument.
    const struct {
        const char* name;
        bool reversed;
        void (*setUp)(XYChart&, LineLayer&, const Values& xs);
    } cases[] = {
        {"plain", false, [](XYChart&, LineLayer&, const Values&) {}},
        {"reversed", true, [](XYChart& c, LineLayer&, const Values&) { c.xAxis()->setReverse(); }},
        {"swapped", false, [](XYChart& c, LineLayer&, const Values&) { c.swapXY(); }},
        {"logarithmic", false, [](XYChart& c, LineLayer&, const Values&) { c.yAxis()->setLogScale(1, 1000); }},
        {"indented", false, [](XYChart& c, LineLayer&, const Values&) { c.xAxis()->setIndent(true); }},
        {"x range", false, [](XYChart&, LineLayer& l, const Values&) { l.setXData(-20, 3000); }},
        {"x values, reversed", true,
         [](XYChart& c, LineLayer& l, const Values& positions) {
             l.setXData(kel::view(positions));
             c.xAxis()->setReverse();
         }},
        {"second y axis, synchronised", false,
         [](XYChart& c, LineLayer& l, const Values&) {
             c.syncYAxis(2, 5);
             l.setUseYAxis2();
         }},
    };
    for (const auto& c : cases) {
        const Plot plot;
        // The plot's own x axis ends at 5 and would leave nearly all of the 700 items outside.
        plot.chart->xAxis()->setAutoScale();
        LineLayer* layer = plot.add(kStraight, values);
        c.setUp(*plot.chart, *layer, xs);
        plot.chart->layout();
        const DataSet* dataSet = layer->getDataSet(0);
        std::vector<PointF> expected;
        // Corners are listed by position along the axis. On a reversed axis the last item comes
        // first, so position 0 is item 699.
        for (int position = 0; position < kCount; ++position) {
            const int item = c.reversed ? kCount - 1 - position : position;
            const double x = layer->getXPosition(item), y = dataSet->getValue(item);
            // A corner needs both coordinates: a missing x drops the item as surely as a missing
            // value.
            if (x != NoValue && y != NoValue)
                expected.push_back({layer->getExactXCoor(x), layer->getExactYCoor(y, dataSet->getUseYAxis())});
        }
        const std::span<const PointF> corners = static_cast<MultiLine*>(layer->getLine())->points();
        // Compared without tolerance, so placing the corners together has to yield the same
        // numbers as placing the items one at a time.
        EXPECT_TRUE(std::ranges::equal(corners, expected)) << c.name;
    }
}

TEST(LineLayer, ShowsItsDataAsLaidOutWhenTheDataChangesBeforePainting) {
    // Laid out, the line runs at y = 210 from x = 50 to 250; each change would move it off (100, 210) or (240, 210).
    const Values raised(6, 80), shifted{3, 4, 5, 6, 7, 8}, longer(21, NoValue);
    // Raised values would put the line at y = 90, and either change of x would start it at x =
    // 170. With 21 items the range from 0 to 5 leaves 0.25 between neighbours, so the six that
    // have values would end at x = 100.
    const std::pair<const char*, std::function<void(LineLayer&)>> cases[] = {
        {"values", [&](LineLayer& layer) { layer.getDataSet(0)->setData(kel::view(raised)); }},
        {"x values", [&](LineLayer& layer) { layer.setXData(kel::view(shifted)); }},
        {"x range", [](LineLayer& layer) { layer.setXData(3, 8); }},
        {"longer data set", [&](LineLayer& layer) { layer.addDataSet(kel::view(longer)); }},
    };
    for (const Kind kind : {kStraight, kSpline, kStep}) {
        for (const auto& [change, apply] : cases) {
            const Plot plot;
            LineLayer* layer = plot.add(kind, Values(6, 20));
            // A range is shared out over the items of the longest data set, which is what lets the
            // longer one matter.
            layer->setXData(0, 5);
            plot.chart->layout();
            // The layout has settled the picture by now, so none of these changes may show.
            apply(*layer);
            EXPECT_EQ(plot.pixel(100, 210), kRed) << change << ", kind " << kind;
            EXPECT_EQ(plot.pixel(240, 210), kRed) << change << ", kind " << kind;
        }
    }
}

TEST(LineLayer, NeverStacksAndKeepsTheFirstDataSetOnTop) {
    const Plot plot;
    LineLayer* layer = plot.add(kStraight, {20, 20});
    layer->addDataSet(kel::view(Values{20, 20, 20}), kBlue);
    layer->setDataCombineMethod(kStack);
    // Both lines pass through (70, 210), and the first hides the second. Red ends at x = 90, so
    // (110, 210) shows blue. Were the sets stacked, blue would start at y = 170 and be at 190
    // there.
    EXPECT_EQ(plot.pixel(70, 210), kRed);
    EXPECT_EQ(plot.pixel(110, 210), kBlue);
}

TEST(LineLayer, GivesEachDataSetASliceOfTheDepthWithDarkerSides) {
    const Plot plot;
    LineLayer* layer = plot.add(kStep, {20, 20, 80});
    layer->addDataSet(kel::view(Values{20, 20}), kBlue);
    // Two data sets share the depth of 20, ten each. (75, 205) and (85, 195) lie 5 and 15 behind
    // the front line at y = 210, one in each slice. (135, 150) lies 5 behind the riser at x = 130,
    // whose face is painted in the darker half colour.
    layer->set3D(20);
    EXPECT_EQ(plot.pixel(75, 205), kRed);
    EXPECT_EQ(plot.pixel(85, 195), kBlue);
    EXPECT_EQ(plot.pixel(135, 150), plot.chart->halfColor(kRed));
}

TEST(LineLayer, LightsRibbonsByTheirDirection) {
    const Plot plot;
    // Level, a repeated point, falling straight towards the light, and rising steeply.
    LineLayer* layer = plot.add(kStraight, {50, 50, 50, 30, 90}, 0xC80000);
    // Equal positions give a stretch without length at x = 90, which has no direction of its own,
    // and a vertical one at x = 130.
    layer->setXData(kel::view(Values{0, 1, 1, 2, 2}));
    // 0.25 is the ambient and 0.5 the diffuse share of a red of 200. The level face stands at 45
    // degrees to the light, with a cosine of sqrt(0.5), and comes to 121. The falling one faces
    // the light and comes to 150; the rising one is turned away and keeps the ambient 50.
    layer->setBorderColor(kTransparent, phongLighting(0.25, 0.5, 0, 1));
    layer->set3D(10);
    EXPECT_NEAR(plot.pixel(75, 145) >> 16, 200 * (0.25 + 0.5 * std::sqrt(0.5)), 2);
    EXPECT_NEAR(plot.pixel(115, 165) >> 16, 200 * 0.75, 2);
    EXPECT_NEAR(plot.pixel(135, 110) >> 16, 200 * 0.25, 2);
}

TEST(LineLayer, ShowsLitRibbonsInADashInSvgAsItsPicture) {
    // Each lit face starts its dash afresh at each row, so the stripes lean with the face's sides.
    const Plot plot;
    plot.chart->enableVectorOutput();
    LineLayer* layer = plot.add(kStraight, {50, 20, 80, 35, 60, 40}, plot.chart->dashLineColor(0x2F6DB5, kDashLine));
    layer->setBorderColor(kTransparent, phongLighting(0.25, 0.5, 0, 1));
    layer->set3D(10);
    const MemBlock svg = plot.chart->makeChart(kSVG);
    // The painted picture is the reference that the SVG, drawn by other means, has to resemble.
    const test::Likeness likeness = test::likenessOf(*plot.chart->makeChart(), svg);
    EXPECT_LE(likeness.blocksApart, 0.8) << likeness;
}

TEST(LineLayer, ZoneColouredLitRibbonsAllAppear) {
    const Plot plot;
    // The colour changes at x = 2.5, which is pixel 150, so two of the probes lie on each side.
    LineLayer* layer = plot.add(kStraight, Values(6, 50), plot.chart->xZoneColor(2.5, kRed, kBlue));
    layer->setBorderColor(kTransparent, phongLighting(0.5, 0, 0, 1));
    layer->set3D(10);
    for (const int x : {75, 115, 195, 235}) {
        const int pixel = plot.pixel(x, 145), channel = x < 150 ? kRed : kBlue;
        // Half the light leaves the colour between black and full strength. A full channel would
        // mean no lighting, and bits outside the channel would be paper or the other zone.
        EXPECT_TRUE(pixel != 0 && pixel != channel && (pixel & ~channel) == 0) << x;
    }
}

TEST(LineLayer, HotSpotsTouchTheirOwnPointOnly) {
    const Values values{20, 70, 40, 45, 90, 10};
    for (const Kind kind : {kStraight, kSpline, kStep}) {
        // The three bits of variant swap the axes, reverse the x axis and add depth, in all
        // combinations.
        for (int variant = 0; variant < 8; ++variant) {
            const bool swapped = variant & 1, deep = variant & 4;
            const Plot plot;
            plot.chart->swapXY(swapped);
            plot.chart->xAxis()->setReverse(variant & 2);
            LineLayer* layer = plot.add(kind, values);
            // Centred treads reach halfway to either neighbour, as the hot spots of the other
            // kinds do.
            if (auto* steps = dynamic_cast<StepLineLayer*>(layer)) steps->setAlignment(kCenter);
            if (deep) layer->set3D(8);
            plot.chart->layout();

            // The two end items lack a neighbour on one side, so their hot spots are not asked
            // for, but their points are still tried against the others.
            for (int item = 1; item < 5; ++item) {
                const test::Area area = plot.hotSpot(layer, 0, item);
                for (int other = 0; other < 6; ++other) {
                    Point p{layer->getXCoor(other), layer->getYCoor(values[other])};
                    // Swapped axes exchange x and y in the picture. In depth, the middle of the
                    // ribbon lies half of 8 to the right and half of 8 up.
                    p = (swapped ? Point{p.y, p.x} : p) + (deep ? Point{4, -4} : Point{});
                    // A point can fall on the border of an outline, so the pixels to its left and
                    // right are tried as well. For the other items all three must miss.
                    const bool touches =
                        area.contains(p.x, p.y) || area.contains(p.x + 1, p.y) || area.contains(p.x - 1, p.y);
                    EXPECT_EQ(touches, other == item) << kind << " " << variant << " " << item << " " << other;
                }
            }
        }
    }
}

TEST(LineLayer, StepHotSpotsCoverTheirTread) {
    // Item 1 lies at (90, 150), with its neighbours 40 pixels away. kLeft starts the tread at the
    // item, kRight ends it there, and kCenter runs 20 pixels to each side. The hot spot adds 5
    // pixels above and below.
    const std::pair<int, Rect> cases[] = {{kLeft, {90, 145, 130, 155}},
                                          {kRight, {50, 145, 90, 155}},
                                          {kCenter, {70, 145, 110, 155}},
                                          {0, {70, 145, 110, 155}}};
    for (const auto& [alignment, expected] : cases) {
        const Plot plot;
        StepLineLayer* layer = plot.chart->addStepLineLayer(kel::view(Values{10, 50, 30}));
        layer->setAlignment(alignment);
        EXPECT_EQ(plot.hotSpot(layer, 0, 1).bounds(), expected) << alignment;
    }
}

TEST(LineLayer, HotSpotsAreCutToThePlotAreaAndUnitedPerItem) {
    const Plot plot;
    plot.chart->setClipping();
    LineLayer* layer = plot.add(kStraight, {50, 50, 50, 500, 500, 500});
    layer->addDataSet(kel::view(Values{10, 10}));
    // Item 0 has no line before it, so its box starts at its point and runs halfway to the next, x
    // = 70.
    EXPECT_EQ(plot.hotSpot(layer, 0, 0).bounds(), (Rect{50, 145, 70, 155}));
    // 500 lies far above the axis, which ends at 100, so the cut leaves nothing of item 4.
    EXPECT_TRUE(plot.hotSpot(layer, 0, 4).coords.empty());
    // Data set -1 asks for the item in all data sets. The lines at y = 150 and 230, with 5 pixels
    // around each, make one box from 145 to 235.
    EXPECT_EQ(plot.hotSpot(layer, -1, 1).coords, (std::vector{70, 145, 110, 235}));
}

TEST(LineLayer, DenseDataGivesFewAreasAndInFastModeFewPoints) {
    // 599 stays just below three points for each of the plot's 200 pixels, where fast mode keeps
    // all of them; 20'000 lies far above.
    for (const int count : {599, 20'000}) {
        Values values(count);
        for (int i = 0; i < count; ++i) values[i] = 50 + i % 7 * 0.1;
        const Plot plot;
        LineLayer* layer = plot.add(kStraight, values);
        layer->setXData(0, 5);
        layer->setFastLineMode();
        plot.chart->layout();

        const auto points = static_cast<MultiLine*>(layer->getLine())->points();
        // Once thinned, the line may have two corners in each of the pixel columns 0 to 200, and
        // two more.
        if (count < 3 * 200)
            EXPECT_EQ(std::ssize(points), count);
        else
            EXPECT_LE(points.size(), 2 * 201 + 2);
        // The number of areas follows the width and not the data: one for about 6 pixels, and 200
        // / 6 is 33 in whole numbers.
        EXPECT_NEAR(test::parseImageMap(plot.chart->getHTMLImageMap("link")).size(), 200 / 6, 2);
    }
}

TEST(SplineLayer, KeepsTheMonotonicityOfItsFirstCurve) {
    const Values stairs{10, 11, 60, 61};
    for (const bool zigzagFirst : {false, true}) {
        const Plot plot;
        // The first data set sets the rule for the layer: {10, 20, 10} turns back, so later curves
        // may overshoot, while {10, 5} keeps its direction and binds them to theirs.
        LineLayer* layer = plot.add(kSpline, zigzagFirst ? Values{10, 20, 10} : Values{10, 5});
        layer->addDataSet(kel::view(stairs));
        plot.chart->layout();
        // getY counts from the top left of the plot, so value 10 lies at 200 - 2 * 10 = 180, and a
        // larger y is below it. x = 25 is between 10 and 11, where a free curve dips before it
        // climbs to 60.
        const bool undershoots = layer->getLine(1)->getY(25) > 200 - 2 * 10;
        EXPECT_EQ(undershoots, zigzagFirst);
    }
}

TEST(ScatterLayer, SizesSymbolsAndTheirHotSpots) {
    // A scale given for one direction sizes both: 7.4 rounds to 7, and -14.5 counts by its
    // magnitude as 15. In axis units, 2 of x are 80 pixels and 10 of y are 20, and they change
    // places with the axes. Without scales the symbol keeps its size of 9.
    const struct {
        Values zx, zy;
        ScaleType xType, yType;
        bool swapped;
        Size expected;
    } cases[] = {
        {{}, {}, kPixelScale, kPixelScale, false, {9, 9}},
        {{7.4}, {}, kPixelScale, kPixelScale, false, {7, 7}},
        {{}, {-14.5}, kPixelScale, kPixelScale, false, {15, 15}},
        {{2}, {10}, kXAxisScale, kYAxisScale, false, {80, 20}},
        {{2}, {10}, kXAxisScale, kYAxisScale, true, {20, 80}},
    };
    for (const auto& c : cases) {
        const Plot plot;
        plot.chart->swapXY(c.swapped);
        LineLayer* layer = plot.chart->addScatterLayer(kel::view(Values{2.5}), kel::view(Values{50}), nullptr,
                                                       kSquareSymbol, 9, kRed, kRed);
        layer->setSymbolScale(kel::view(c.zx), c.xType, kel::view(c.zy), c.yType);
        // The point lies at (150, 150): 2.5 is 50 + 100 across, and 50 is 250 - 100 down.
        const Point corner{150 - c.expected.width / 2, 150 - c.expected.height / 2};
        EXPECT_EQ(plot.extentOf(kRed), Rect::at(corner, c.expected));
        // The hot spot shares the symbol's top left corner and is one pixel wider and taller.
        EXPECT_EQ(plot.hotSpot(layer, 0, 0).bounds(), Rect::at(corner, {c.expected.width + 1, c.expected.height + 1}));
    }
}

TEST(ScatterLayer, TemplatesShowTheTrimmedScaleValues) {
    const Plot plot;
    // Trimming takes item 0 from the data and from both scales alike, leaving the values 10, 20
    // and 30, the x scale 4 and the y scales 6 and 8.
    plot.chart->setTrimData(1);
    LineLayer* layer = plot.chart->addScatterLayer({}, kel::view(Values{0, 10, 20, 30}));
    layer->setSymbolScale(kel::view(Values{0, 4}), kPixelScale, kel::view(Values{0, 6, 8}));
    plot.chart->layout();
    std::vector<std::string> links;
    for (const auto& area : test::parseImageMap(layer->getHTMLImageMap("a", "{z}_{zx}_{zy}")))
        links.push_back(area.href);
    // The areas come last item first. The last item has no scale value left and shows zeros. The
    // middle one has just a y scale, and {z} falls back to it, 8; for the first, {z} takes the x
    // scale, 4.
    EXPECT_EQ(links, (std::vector<std::string>{"a?0_0_0", "a?8_0_8", "a?4_4_6"}));
}

TEST(LineLayer, LabelsClearTheirSymbolAndTurnInwardsAtTheEnds) {
    const auto labelBox = [](int item, int alignment, int symbolSize) {
        const Plot plot;
        LineLayer* layer = plot.add(kStraight, Values(6, 50));
        if (symbolSize > 0) layer->getDataSet(0)->setDataSymbol(kSquareSymbol, symbolSize);
        TextBox* label = layer->addCustomDataLabel(0, item, "{value}");
        label->setBackground(kBlue);
        label->setAlignment(alignment);
        return plot.extentOf(kBlue);
    };
    // A symbol of 21 reaches 10 pixels from its point, and the label moves by as much: up when its
    // bottom edge is at the point, down when its top edge is, left when its right edge is.
    EXPECT_EQ(labelBox(2, kBottom, 21), labelBox(2, kBottom, 0).moved({0, -10}));
    EXPECT_EQ(labelBox(2, kTopLeft, 21), labelBox(2, kTopLeft, 0).moved({0, 10}));
    EXPECT_EQ(labelBox(2, kRight, 21), labelBox(2, kRight, 0).moved({-10, 0}));
    // At the last item, a label centred above the point ends at the point instead. Its box is that
    // of item 2 aligned so, three items or 120 pixels further on.
    EXPECT_EQ(labelBox(5, kBottom, 0), labelBox(2, kBottomRight, 0).moved({120, 0}));
    // At the first item, a label that should end at the point starts there, 80 pixels before the
    // one at item 2.
    EXPECT_EQ(labelBox(0, kTopRight, 0).right, labelBox(2, kTopLeft, 0).right - 80);
}

TEST(LineLayer, LegendKeyShowsTheLineAndTheSymbol) {
    const Plot plot;
    plot.chart->addLegend(0, 0);
    // The data set is empty, so any red or blue on the chart belongs to the legend key.
    DataSet* dataSet = plot.chart->addLineLayer()->addDataSet({}, kRed, "Name");
    dataSet->setLineWidth(3);
    dataSet->setDataSymbol(kSquareSymbol, 7, kBlue, kBlue);
    EXPECT_EQ(plot.extentOf(kRed).height(), 3);
    EXPECT_EQ(plot.extentOf(kBlue).width(), 7);
}

TEST(InterLineLayer, FillsByWhichLineIsAboveAndByGaps) {
    const struct {
        int color21, gapColor, below, inGap;
    } cases[] = {
        {kBlue, kAutoColor, kBlue, kBlue}, {kAutoColor, kGreen, kRed, kGreen}, {kBlue, kTransparent, kBlue, kPaper}};
    for (const auto& c : cases) {
        const Plot plot;
        LineLayer* lines = plot.add(kStraight, {80, 80, 20, NoValue, 20}, 0);
        lines->addDataSet(kel::view(Values(6, 50)), 0);
        InterLineLayer* fill = plot.chart->addInterLineLayer(lines->getLine(0), lines->getLine(1), kRed, c.color21);
        if (c.gapColor != kAutoColor) fill->setGapColor(c.gapColor);
        // There is no third data set. A fill that refers to its line must not cover the other one.
        plot.chart->addInterLineLayer(lines->getLine(2), lines->getLine(0), kGreen);

        EXPECT_EQ(plot.pixel(70, 120), kRed);
        EXPECT_EQ(plot.pixel(125, 165), c.below);
        EXPECT_EQ(plot.pixel(170, 180), c.inGap);
        EXPECT_EQ(plot.pixel(230, 180), kPaper);
    }
}

TEST(LineLayer, SurvivesWildDataAndSettings) {
    const Values wild{1e300, -HUGE_VAL, 3, NAN, -1e12, 50, 50, HUGE_VAL, 1, -1.7e308, 1e9, 2};
    // After the wild set of the layer itself come one without items, one with a single item, one
    // of gaps, a level one and the wild one again.
    const Values series[] = {{}, {1}, Values(4, NoValue), {5, 5, 5, 5}, wild};
    for (const Kind kind : {kStraight, kSpline, kStep}) {
        // The bits of variant swap the axes (1), add depth (2), add x values and lighting (4) and
        // apply extreme settings (8). With 8, the depth becomes INT_MAX, and a spline's tension
        // becomes NaN together with 4 and -1e9 without it.
        for (int variant = 0; variant < 16; ++variant) {
            const Plot plot;
            plot.chart->enableVectorOutput();
            plot.chart->swapXY(variant & 1);
            LineLayer* layer = plot.add(kind, wild);
            for (const Values& values : series) layer->addDataSet(kel::view(values))->setDataSymbol(kCircleSymbol, 5);
            layer->setDataLabelFormat("{z}");
            plot.chart->addInterLineLayer(layer->getLine(0), layer->getLine(4), kBlue);
            if (variant & 2) layer->set3D(variant & 8 ? INT_MAX : 30);
            if (variant & 4) {
                // Stops one short of the end, so there are 11 unsorted positions for 12 items.
                layer->setXData(kel::view(Values(wild.rbegin(), wild.rend() - 1)));
                layer->setBorderColor(0, phongLighting());
            }
            if (variant & 8) {
                layer->setImageMapWidth(INT_MAX);
                layer->setGapColor(kGreen, INT_MIN);
                layer->setSymbolScale(kel::view(wild), kYAxisScale);
                if (auto* spline = dynamic_cast<SplineLayer*>(layer)) spline->setTension(variant & 4 ? NAN : -1e9);
            }
            EXPECT_TRUE(isSoundSvg(plot.chart->makeChart(kSVG)));

            // The chart has been laid out and drawn by now. A further data set and a longer first
            // one are unknown to that layout, and the image map must cope with them.
            layer->addDataSet(kel::view(wild));
            layer->getDataSet(0)->setData(kel::view(Values(20, 1)));
            // An area that equals its own intersection with the canvas lies wholly within it.
            for (const auto& area : test::parseImageMap(plot.chart->getHTMLImageMap("link")))
                EXPECT_EQ(area.bounds().intersected({0, 0, 300, 300}), area.bounds());
        }
    }
}

TEST(LineLayer, WritesTheMarksOfMorePointsThanPixelsAsOneImage) {
    // A symbol that is itself a drawing of another.
    Owned<DrawArea> inner(DrawArea::create()), symbol(DrawArea::create());
    for (DrawArea* canvas : {inner.get(), symbol.get()}) {
        canvas->enableVectorOutput();
        canvas->setSize(9, 9, kTransparent);
    }
    inner->circle(4, 4, 3, 3, kBlue, kGreen);
    symbol->merge(inner.get(), 0, 0, kTopLeft, 0);
    // Across a plot of 200 pixels, 20,000 points are about 100 to a pixel, and 3,340 are about 17.
    const struct {
        const char* name;
        int count;
        std::function<void(LineLayer&)> mark;
    } cases[] = {
        {"labels", 20'000, [](LineLayer& layer) { layer.setDataLabelFormat("{value|1}"); }},
        {"symbols", 20'000, [](LineLayer& layer) { layer.getDataSet(0)->setDataSymbol(kCircleSymbol, 7); }},
        {"a drawing as the symbol", 3'340, [&](LineLayer& layer) { layer.getDataSet(0)->setDataSymbol(symbol.get()); }},
    };
    for (const auto& c : cases) {
        const Owned<XYChart> chart(XYChart::create(300, 300, kPaper));
        chart->setPlotArea(50, 50, 200, 200);
        chart->enableVectorOutput();
        Values values(static_cast<std::size_t>(c.count));
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = 50 + 40 * std::sin(i / 500.0) + i % 7;
        c.mark(*chart->addLineLayer(kel::view(values), kRed));
        const MemBlock svg = chart->makeChart(kSVG);
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        // Drawn as elements, they would be one or more a point.
        const std::string text(svg.data, static_cast<std::size_t>(svg.len));
        // The limit leaves room for the axes, their labels and the line around the image.
        EXPECT_LT(std::ranges::count(text, '<'), 300) << c.name;
        EXPECT_LE(test::likenessOf(*chart->makeChart(), svg).blocksApart, 0.8) << c.name;
    }
}

TEST(LineLayer, KeepsMarksAsShapesWhileThoseOnTheAxisStandAPixelApart) {
    // The plot is 200 pixels across.
    const struct {
        // 150 points stand 1.3 pixels apart, and 400 stand 0.5. From 900 to 1,000, neighbours are
        // 2 pixels apart however many lie outside. From -2,000 to 2,000 a unit is 0.05 pixels, so
        // all 150 share 7.5 pixels.
        int count;
        double from, to;  ///< Of the x axis; none for its own scale.
        bool asImage;
    } cases[] = {
        {150, 0, 0, false},
        {400, 0, 0, true},
        {2'000, 900, 1'000, false},  // a zoomed axis shows a hundred of them
        {150, -2'000, 2'000, true},  // and a wide one crowds them into a few pixels
    };
    for (const auto& c : cases) {
        const Owned<XYChart> chart(XYChart::create(300, 300, kPaper));
        chart->setPlotArea(50, 50, 200, 200);
        chart->enableVectorOutput();
        Values values(static_cast<std::size_t>(c.count));
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = 50 + 40 * std::sin(i / 30.0) + i % 7;
        chart->addLineLayer(kel::view(values), kRed)->getDataSet(0)->setDataSymbol(kCircleSymbol, 7);
        if (c.from != c.to) chart->xAxis()->setLinearScale(c.from, c.to);
        const MemBlock svg = chart->makeChart(kSVG);
        const std::string text(svg.data, static_cast<std::size_t>(svg.len));
        EXPECT_EQ(text.find("<image") != std::string::npos, c.asImage) << c.count << " over " << c.from;
        EXPECT_LE(test::likenessOf(*chart->makeChart(), svg).blocksApart, 0.8) << c.count << " over " << c.from;
    }
}

TEST(LineLayer, LeavesOutOfItsSvgTheTurnedLabelsOfPointsPastTheCanvas) {
    // Each turned label is a canvas of its own; of 5,000 points the axis shows about the first fifty.
    Values xs(5'000), ys(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        xs[i] = static_cast<double>(i);
        ys[i] = 50 + 30 * std::sin(i / 7.0);
    }
    // Draws the chart with or without labels; the plain one shows how much of the SVG the line and
    // the axes take.
    const auto draw = [&](bool labelled) {
        Owned<XYChart> chart(XYChart::create(300, 200, kPaper));
        chart->setPlotArea(40, 20, 220, 150);
        chart->enableVectorOutput();
        // 50 units over 220 pixels put points 4.4 pixels apart, so item 100 would already stand at
        // x = 480, well past the canvas of 300.
        chart->xAxis()->setLinearScale(0, 50);
        LineLayer* layer = chart->addLineLayer(kel::view(ys), kRed);
        layer->setXData(kel::view(xs));
        if (labelled) layer->setDataLabelStyle(nullptr, 8, kTextColor, 180);
        return chart;
    };
    const Owned<XYChart> chart = draw(true);
    const MemBlock svg = chart->makeChart(kSVG);
    EXPECT_TRUE(isSoundSvg(svg));
    // A label takes about 600 bytes: the hundred that reach the canvas fit in 100,000, all would take 3 MB.
    EXPECT_LT(svg.len, draw(false)->makeChart(kSVG).len + 100'000);
    // Shows that nothing visible was lost with the labels left out.
    EXPECT_LE(test::likenessOf(*chart->makeChart(), svg).blocksApart, 0.8);
}

TEST(LineLayer, WritesLabelsWhoseBoxesCoverTheCanvasManyTimesOverAsTheirImage) {
    // Thirty labels in boxes larger than the canvas, each with a raised edge a tenth of its shorter side deep: as
    // shapes, each box would write a hundred rings or more. Small boxes stay shapes.
    const struct {
        int margin;
        bool asImage;
        std::ptrdiff_t mostElements;
    } cases[] = {{2, false, 2'000}, {500, true, 300}};
    Values ys(30);
    for (std::size_t i = 0; i < ys.size(); ++i) ys[i] = 20 + 10 * std::sin(i / 3.0);
    for (const auto& c : cases) {
        Owned<XYChart> chart(XYChart::create(240, 160, kPaper));
        chart->setPlotArea(30, 20, 180, 120);
        chart->enableVectorOutput();
        LineLayer* layer = chart->addLineLayer(kel::view(ys), kRed);
        TextBox* style = layer->setDataLabelStyle(nullptr, 8, kTextColor);
        style->setBackground(0xC0D0E0, kLineColor, Chart::softLighting(kTop, 10));
        style->setMargin(c.margin);
        const MemBlock svg = chart->makeChart(kSVG);
        const std::string text(svg.data, static_cast<std::size_t>(svg.len));
        EXPECT_TRUE(isSoundSvg(svg)) << c.margin;
        EXPECT_EQ(text.find("<image") != std::string::npos, c.asImage) << c.margin;
        // 2,000 allows the small boxes some 66 tags for each of the 30 labels; as an image, the
        // large ones have to fit in 300 with all the rest of the chart.
        EXPECT_LT(std::ranges::count(text, '<'), c.mostElements) << c.margin;
        EXPECT_LE(test::likenessOf(*chart->makeChart(), svg).blocksApart, 0.8) << c.margin;
    }
}

}  // namespace
}  // namespace zovella
