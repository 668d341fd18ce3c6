/*
 * Checks surface charts from the inside out: the box and its walls, the axes, the grid laid out
 * from the data, the painting order, the hiding of lines, and at last the pixels and SVG of whole
 * charts. makeChart and makePlainChart set up a box of 100 pixels whose colours and positions can
 * be worked out by hand, and gridOf runs the layout of the grid without drawing. Scales, view and
 * marks are set before makeChart or layout, which fix ticks and positions. Vector output has to be
 * enabled before an SVG is asked for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zovella/coloraxis.h>
#include <zovella/mark.h>
#include <zovella/surfacechart.h>
#include <zovella/threedscatterchart.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <span>

#include "engine/kel/views.h"
#include "engine/threed/surfacegrid.h"
#include "engine/threed/surfacemesh.h"
#include "engine/threed/zmap.h"
#include "tests/support/picture.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"

namespace zovella {
namespace {

using Values = std::vector<double>;
// Without a transparency byte these are opaque, so pixels can be compared with them directly.
constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

/// A chart whose box is 100 pixels each way around (100, 100), seen without perspective.
Owned<SurfaceChart> makeChart(const SurfaceData& data = {}) {
    // The default data is empty, which is enough for tests that look at the box and the axes
    // alone.
    Owned<SurfaceChart> chart(SurfaceChart::create(200, 200, 0xFFFFFF));
    chart->setPlotRegion(100, 100, 100, 100, 100);
    chart->setPerspective(0);
    chart->setData(kel::view(data.x), kel::view(data.y), kel::view(data.z));
    return chart;
}

/// The same without walls and shadows, with z from 0 to 10 in two bands: red below 5 and blue above.
Owned<SurfaceChart> makePlainChart(const SurfaceData& data, double elevation, double rotation = 0) {
    Owned<SurfaceChart> chart = makeChart(data);
    chart->setViewAngle(elevation, rotation);
    chart->setWallVisibility(false, false, false);
    // Ambient light of 1 and no other light leaves colours as they are, so the bands show as pure
    // red and blue.
    chart->setLighting(1, 0, 0, 0);
    // The scales end where the data ends. With data from 0 to 10, a value x seen from above lies
    // at pixel 50 + 10 * x.
    chart->xAxis()->setRounding(false, false);
    chart->yAxis()->setRounding(false, false);
    chart->zAxis()->setLinearScale(0, 10, 5);
    constexpr int colors[] = {kRed, kBlue};
    // The first argument asks for steps in place of a smooth blend, which gives one colour for
    // each of the two bands.
    chart->colorAxis()->setColorGradient(false, kel::view(colors));
    return chart;
}

// Makes the chart anew at each call, so settings changed between two calls are taken into account.
auto countPixels(SurfaceChart& chart, int color) {
    return std::ranges::count(test::pixelsOf(*chart.makeChart()), static_cast<Color>(color));
}

/// Rises from 0 to 10 along x.
const SurfaceData kRamp{{0, 10}, {0, 10}, {0, 10, 0, 10}};

// Lays the data out on a floor of 400 by 200 pixels. The chart just lends its axes and is gone on
// return, so it must stay alive until layoutSurface has finished.
SurfaceGrid gridOf(const SurfaceData& data, const Interpolation& interpolation = {},
                   const std::function<void(SurfaceChart&)>& prepare = {}) {
    const Owned<SurfaceChart> chart = makeChart();
    const ThreeDAxes axes{*chart->xAxis(), *chart->yAxis(), *chart->zAxis(), *chart->colorAxis()};
    axes.x.setLength(400);
    axes.y.setLength(200);
    // Runs before the layout so that scales fixed here decide which nodes are kept. The default is
    // an empty function, which would throw if it were called.
    if (prepare) prepare(*chart);
    return layoutSurface(data, interpolation, {{}, 400, 200, 100}, axes);
}

// The walls meet in the corner farthest from the eye, given as width, height and depth. Each
// quarter turn moves it on to the next corner of the floor, and a view from below moves it up to
// height 10.
TEST(PlotBox, PutsTheWallsAtTheFarCorner) {
    const struct {
        double elevation, rotation;
        Point3D far;
    } cases[] = {{30, 45, {0, 0, 0}},    {-30, 45, {0, 10, 0}}, {30, 135, {0, 0, 20}},
                 {30, 225, {30, 0, 20}}, {30, 315, {30, 0, 0}}, {90, 225, {30, 0, 20}}};
    for (const auto& c : cases)
        EXPECT_EQ(PlotBox({{}, 30, 20, 10}, {c.elevation, c.rotation}).corner(), c.far) << c.rotation;
    // 25 is half the diagonal of the floor, since a floor of 30 by 40 has a diagonal of 50.
    EXPECT_DOUBLE_EQ(PlotBox({{}, 30, 40, 10}, {}).engine().getPerspective(), 25 * 1.12 / 0.12);
}

TEST(PlotBox, PutsTheZAxisOnTheChosenEdgeFromEverySide) {
    const Owned<SurfaceChart> chart = makeChart();
    // One rotation for each corner that can be the farthest.
    for (const double rotation : {20, 110, 200, 290}) {
        const PlotBox box({{}, 100, 100, 100}, {30, rotation});
        // placeZAxis tells which of two corners has received the axis, and the position of that
        // corner in the view is what counts: left must end up left of right, and bottom nearer
        // than top by z, from each side.
        const auto foot = [&](int position) {
            return box.cornerInView(box.placeZAxis(*chart->zAxis(), position) ? kWide : kDeep);
        };
        EXPECT_LT(foot(kLeft).x, foot(kRight).x) << rotation;
        EXPECT_LT(foot(kBottom).z, foot(kTop).z) << rotation;
    }
}

TEST(ThreeDChart, ColoursAndHidesEachWall) {
    const Owned<SurfaceChart> chart = makeChart();
    chart->setWallColor(kRed, kGreen);
    // The middle flag hides one of the upright walls, so the white background shows at (65, 80),
    // while the floor is red and the other upright wall green.
    chart->setWallVisibility(true, false, true);
    const DrawArea* canvas = chart->makeChart();
    EXPECT_EQ(canvas->getPixel(100, 140), kRed);
    EXPECT_EQ(canvas->getPixel(65, 80), 0xFFFFFF);
    EXPECT_EQ(canvas->getPixel(135, 80), kGreen);
    EXPECT_EQ(canvas->getPixel(174, 100), 0x008C00) << "the thickness of the zx wall";
}

TEST(ThreeDChart, KeepsAxisTitlesOffTheFloorOfATwistedBox) {
    // 70 is just under half the diagonal of a square of 100 pixels, 70.7. The distance is taken
    // from the middle of the box, and the titles have their places once the chart has been made.
    for (const double twist : {0, 25, -40}) {
        const Owned<SurfaceChart> chart = makeChart(kRamp);
        chart->setViewAngle(30, 30, twist);
        const TextBox* titles[] = {chart->xAxis()->setTitle("x"), chart->yAxis()->setTitle("y")};
        chart->makeChart();
        for (const TextBox* title : titles)
            EXPECT_GT(std::hypot(title->getLeftX() - 100, title->getTopY() - 100), 70) << twist;
    }
}

TEST(ThreeDChart, GivesTheColorAxisTheScaleSetOnItOrElseTheScaleOfTheAxisItFollows) {
    const Values x{0, 10}, y{0, 10}, z{0, 50, 50, 100};
    // Both makers return the base class, so the same cases run on either kind of chart. In both
    // the z values span 0 to 100 and the x values 0 to 10.
    const auto surface = [&]() -> Owned<ThreeDChart> {
        SurfaceChart* chart = SurfaceChart::create(200, 200);
        chart->setData(kel::view(x), kel::view(y), kel::view(z));
        return Owned<ThreeDChart>(chart);
    };
    const auto scatter = [&]() -> Owned<ThreeDChart> {
        ThreeDScatterChart* chart = ThreeDScatterChart::create(200, 200);
        chart->addScatterGroup(kel::view(x), kel::view(y), kel::view(Values{0, 100}));
        return Owned<ThreeDChart>(chart);
    };
    // The z axis of 100 pixels ticks every 20, the x axis of 100 pixels every 5, and a colour axis of 200 pixels that
    // scales itself asks for 10 intervals.
    using Chart = ThreeDChart;
    const Values tens{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, fives{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
    // Where followed is set, the ticks are read from that axis after the layout rather than
    // written out here.
    const struct {
        const char* scale;
        std::function<void(Chart&, Axis&)> set;
        bool logarithmic;
        Values ticks;
        Axis* (Chart::*followed)() = nullptr;  ///< Whose ticks are expected in place of `ticks`.
    } cases[] = {
        {"none", [](Chart&, Axis&) {}, false, {}, &Chart::zAxis},
        {"linear", [](Chart&, Axis& a) { a.setLinearScale(0, 50, 10); }, false, {0, 10, 20, 30, 40, 50}},
        {"logarithmic", [](Chart&, Axis& a) { a.setLogScale(1, 100); }, true, {1, 2, 5, 10, 20, 50, 100}},
        {"between fixed ends", [](Chart&, Axis& a) { a.setLinearScale(0, 50); }, false, fives},
        {"automatic", [](Chart&, Axis& a) { a.setAutoScale(0, 0, 0); }, false, tens},
        // Only picks the kind of an automatic scale, which the following leaves out.
        {"kind logarithmic", [](Chart&, Axis& a) { a.setLogScale(true); }, false, {}, &Chart::zAxis},
        {"synchronised with x", [](Chart& chart, Axis& a) { a.syncAxis(chart.xAxis()); }, false, {}, &Chart::xAxis},
        {"copy of x", [](Chart& chart, Axis& a) { a.copyAxis(chart.xAxis()); }, false, {}, &Chart::xAxis},
    };
    for (const auto& c : cases) {
        // The first pair fixes the element type of the list, so the second lambda is converted to
        // the same std::function.
        for (const auto& [kind, make] : {std::pair{"surface", std::function(surface)}, {"scatter", scatter}}) {
            SCOPED_TRACE(std::string(kind) + ", scale " + c.scale);
            const Owned<ThreeDChart> chart = make();
            ColorAxis* colors = chart->setColorAxis(150, 0, kTopLeft, 200, kRight);
            c.set(*chart, *colors);
            // Computes the scales without drawing. It has to come after the setting and before any
            // ticks are read.
            chart->layout();
            const Values ticks = c.followed ? kel::toVector((chart.get()->*c.followed)()->getTicks()) : c.ticks;
            // front and back below need at least one tick, and two empty lists would match each
            // other without proving anything.
            ASSERT_GT(ticks.size(), 1u);
            // Logarithmic steps are products, a rounding away from the round numbers.
            const auto matchesTicks = testing::Pointwise(testing::DoubleNear(1e-12), ticks);
            EXPECT_THAT(kel::toVector(colors->getTicks()), matchesTicks);
            EXPECT_THAT(kel::toVector(colors->getThresholds()), matchesTicks);
            EXPECT_EQ(colors->isLogScale(), c.logarithmic);
            EXPECT_EQ(colors->getMinValue(), ticks.front());
            EXPECT_EQ(colors->getMaxValue(), ticks.back());
        }
    }
}

TEST(SurfaceGrid, TakesItsSizeFromTheDataOrTheSamples) {
    const Values twelve{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // A single missing value in the second row means that the grid is no longer complete.
    Values holed = twelve;
    holed[5] = NoValue;
    // With as many z values as x and y values, the data is read as separate points instead of a
    // grid.
    const SurfaceData grid{{1, 2, 3, 4}, {1, 2, 3}, twelve}, scattered{{0, 9, 4, 1}, {0, 1, 9, 5}, {1, 2, 3, 4}};
    // A sample count of 1 cannot span an axis. On the complete grid {1, 40} falls back to the 4 by
    // 3 of the data, but with a hole the 40 rows are used and just the columns fall back. If x or
    // y is left out, its length is the number of z values divided by the other length, 12 / 4 = 3.
    // Separate points get a node for every 8 pixels: 400 / 8 = 50 and 200 / 8 = 25. Lengths that
    // do not fit together give an empty grid.
    const struct {
        SurfaceData data;
        Interpolation interpolation;
        Size expected;
    } cases[] = {
        {grid, {}, {4, 3}},
        {grid, {30, 20}, {30, 20}},
        {grid, {1, 40}, {4, 3}},
        {{grid.x, grid.y, holed}, {1, 40}, {4, 40}},
        {{{}, grid.x, twelve}, {}, {3, 4}},
        {{grid.x, {}, twelve}, {}, {4, 3}},
        {scattered, {}, {50, 25}},
        {{grid.x, {1}, twelve}, {}, {0, 0}},
        {{grid.x, grid.y, {1, 2}}, {}, {0, 0}},
    };
    for (const auto& c : cases) {
        const SurfaceGrid made = gridOf(c.data, c.interpolation);
        EXPECT_EQ((Size{made.columnCount(), made.rowCount()}), c.expected) << &c - cases;
    }
}

// The column at x = 12 lies off the scale and is dropped, and the other two are sorted, so x = 0
// comes to pixel 0 and x = 10 to pixel 400. The z of 15 stays but is cut to 10. The row of y = 1
// therefore reads 6, 10 and that of y = 0 reads 3, 1.
TEST(SurfaceGrid, DropsXAndClampsZBeyondFixedScales) {
    const SurfaceGrid grid = gridOf({{10, 12, 0}, {0, 1}, {1, 2, 3, 15, 5, 6}}, {}, [](SurfaceChart& chart) {
        chart.xAxis()->setLinearScale(0, 10, 5);
        chart.zAxis()->setLinearScale(0, 10, 5);
    });
    EXPECT_EQ(grid.columns, (Values{0, 400}));
    EXPECT_EQ(grid.rows, (Values{0, 200}));
    EXPECT_EQ(grid.values, (Values{6, 10, 3, 1})) << "the row of the largest y comes first";

    // No x value lies between 100 and 200, so no node is left and the grid is empty.
    const auto elsewhere = [](SurfaceChart& chart) { chart.xAxis()->setLinearScale(100, 200, 50); };
    EXPECT_EQ(gridOf({{0, 9, 4}, {0, 1, 9}, {1, 2, 3}}, {}, elsewhere).nodeCount(), 0u);
}

// The ramp is one cell, and z = 5 falls in its middle at pixel 100. At 98 z is 4.8 and at 102 it
// is 5.2, so the colour has to change inside the triangles and not from one to the next.
TEST(SurfaceChart, ColoursByHeightWithinATriangle) {
    for (const int shading : {kSmoothShading, kTriangularShading, kRectangularShading}) {
        const Owned<SurfaceChart> chart = makePlainChart(kRamp, 90);
        chart->setShadingMode(shading);
        const DrawArea* canvas = chart->makeChart();
        for (const int y : {55, 100, 145}) {
            EXPECT_EQ(canvas->getPixel(98, y), kRed);
            EXPECT_EQ(canvas->getPixel(102, y), kBlue);
        }
    }
}

TEST(SurfaceChart, FramesDrawOnlyEdges) {
    for (const int shading : {kTriangularFrame, kRectangularFrame}) {
        const Owned<SurfaceChart> chart = makePlainChart(kRamp, 90);
        chart->setShadingMode(shading, 3);
        // Frames leave contours out: the line for z = 5 would run through (100, 75), which must
        // stay white.
        chart->setContourColor(kGreen);
        const DrawArea* canvas = chart->makeChart();
        EXPECT_EQ(canvas->getPixel(50, 100), kRed);
        EXPECT_EQ(canvas->getPixel(150, 100), kBlue);
        EXPECT_EQ(canvas->getPixel(75, 150), kRed);
        EXPECT_EQ(canvas->getPixel(125, 50), kBlue);
        // The cell's diagonal passes here. A triangular frame draws it, and at z = 2.5 it is red;
        // a rectangular frame has no line here.
        EXPECT_EQ(canvas->getPixel(75, 75), shading == kTriangularFrame ? kRed : 0xFFFFFF);
        EXPECT_EQ(canvas->getPixel(100, 75), 0xFFFFFF);
    }
}

// A flat surface at z = 2 lies in the red band and is seen from straight below. By default it has
// half the brightness, 0x7F. Lighting of 0.25 ambient and 0.5 diffuse adds up to 0.75 here and
// gives 0xBF. A negative ambient value leaves the plain brightness in force, so 0.25 gives 0x3F. A
// colour of its own, here the palette entry 2, shows undimmed.
TEST(SurfaceChart, ShowsTheUndersideInItsOwnLight) {
    const struct {
        std::function<void(SurfaceChart&)> set;
        int expected;
    } cases[] = {
        {[](SurfaceChart&) {}, 0x7F0000},
        {[](SurfaceChart& c) { c.setBackSideBrightness(0); }, 0},
        {[](SurfaceChart& c) { c.setBackSideColor(kTextColor), c.setColor(2, kGreen); }, kGreen},
        {[](SurfaceChart& c) { c.setBackSideLighting(0.25, 0.5, 0, 8); }, 0xBF0000},
        {[](SurfaceChart& c) { c.setBackSideBrightness(0.25), c.setBackSideLighting(-1, 0, 0, 8); }, 0x3F0000},
    };
    for (const auto& c : cases) {
        const Owned<SurfaceChart> chart = makePlainChart({{0, 10}, {0, 10}, {2, 2, 2, 2}}, -90);
        c.set(*chart);
        EXPECT_EQ(chart->makeChart()->getPixel(80, 110), c.expected) << &c - cases;
    }
}

TEST(SurfaceChart, LinesOnTheUndersideTakeItsLight) {
    // The front is lit by ambient light 1 alone; a lit underside dims its lines by the ratio of the two lights at a
    // typical slant, 0.7 diffuse + ambient.
    const struct {
        std::function<void(SurfaceChart&)> set;
        double brightness;
    } cases[] = {
        {[](SurfaceChart&) {}, 0.5},
        {[](SurfaceChart& c) { c.setBackSideBrightness(0.25); }, 0.25},
        {[](SurfaceChart& c) { c.setBackSideLighting(0.25, 0.5, 0, 8); }, 0.6},
        {[](SurfaceChart& c) { c.setBackSideLighting(1, 0, 0, 8); }, 1},
        {[](SurfaceChart& c) { c.setBackSideLighting(0, 0, 1, 8); }, 0},
    };
    for (const auto& c : cases) {
        const Owned<SurfaceChart> chart = makePlainChart({{0, 10}, {0, 10}, {2, 2, 2, 2}}, -90);
        chart->xAxis()->addMark(5, kGreen);
        c.set(*chart);
        DrawArea* canvas = chart->makeChart();
        // The canvas dims the green itself, so the expected colour is rounded in the same way as
        // the drawn one.
        EXPECT_EQ(canvas->getPixel(100, 110), canvas->adjustBrightness(kGreen, c.brightness)) << &c - cases;
    }
    // An underside with a colour of its own hides the lines completely.
    const Owned<SurfaceChart> chart = makePlainChart({{0, 10}, {0, 10}, {2, 2, 2, 2}}, -90);
    chart->xAxis()->addMark(5, kGreen);
    chart->setBackSideColor(kBlue);
    EXPECT_EQ(countPixels(*chart, kGreen), 0);
}

TEST(SurfaceChart, PaintsNearerCellsOverFartherOnesFromEverySide) {
    // A cone whose far slopes show their undersides, and must all be covered by the near ones.
    SurfaceData cone;
    // 17 nodes each way. The cone falls from 10 to 0 within a radius of 5, that is 100 pixels of
    // height over about 31 of width. This is far steeper than the view of 25 degrees, so its far
    // slopes do turn their undersides to the eye.
    for (int i = -8; i <= 8; ++i) cone.x.push_back(i);
    cone.y = cone.x;
    for (const double y : cone.y)
        for (const double x : cone.x) cone.z.push_back(std::max(0.0, 10 - 2 * std::hypot(x, y)));
    for (int rotation = 0; rotation < 360; rotation += 30) {
        const Owned<SurfaceChart> chart = makePlainChart(cone, 25, rotation);
        // The remainder is 0 or 30 in turn, which covers views with and without perspective.
        chart->setPerspective(rotation % 60);
        chart->setBackSideColor(kGreen);
        EXPECT_EQ(countPixels(*chart, kGreen), 0) << rotation;
        // Makes sure that the tip was drawn at all; an empty picture would also have no green.
        EXPECT_GT(countPixels(*chart, kBlue), 300) << rotation;
    }
}

TEST(PaintOrder, SeesAParallelViewFromInfinitelyFar) {
    // Columns 200 / 3 apart and rows 100 apart on a floor 200 wide and deep. Seen from elevation 30, the way to the eye
    // runs along (cos 30 sin r, cos 30 cos r), so the eye lies far off beyond the corner (200, 200) for rotation 0.1
    // and beyond (0, 0) for 180.1. Cells go by the squared distance of their corner (i, j) from that corner, the
    // farthest first, and in each cell the triangle that holds the farther of the corners (i, j + 1) and (i + 1, j)
    // goes first.
    const SurfaceGrid grid{{0, 200.0 / 3, 400.0 / 3, 200}, {0, 100, 200}, Values(12, 0.0)};
    using Cells = std::vector<std::pair<int, int>>;
    const struct {
        // The small 0.1 keeps the view off the axis. At exactly 0 the eye would have no sideways
        // share, and neither side would be the nearer one.
        double rotation;
        Cells order;
        CellHalf first;
    } cases[] = {
        // 80000, 57778, 50000, 44444, 27778, 14444 from (200, 200); (i, j + 1) is the nearer corner.
        {0.1, {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {2, 1}}, kNextColumnHalf},
        // 27778, 17778, 14444, 10000, 4444, 0 from (0, 0); (i + 1, j) is the nearer corner.
        {180.1, {{2, 1}, {2, 0}, {1, 1}, {0, 1}, {1, 0}, {0, 0}}, kNextRowHalf},
    };
    // The 4 by 3 nodes make 3 by 2 cells, so each order lists six. Comparing the whole list also
    // shows that no cell is missing or painted twice.
    for (const auto& c : cases) {
        const PlotBox box({{}, 200, 200, 100}, {.elevation = 30, .rotation = c.rotation, .perspective = 0});
        const PaintOrder order(grid, box);
        Cells cells;
        for (const GridIndex cell : order.cells()) {
            cells.emplace_back(cell.column, cell.row);
            EXPECT_EQ(order.fartherHalf(cell), c.first) << c.rotation;
        }
        EXPECT_EQ(cells, c.order) << c.rotation;
    }
}

TEST(SurfaceChart, DrawsLinesOnTheSurfaceAtTheirValues) {
    // z equals x here, and seen from above x lies at 50 + 10 * x and y at 150 - 10 * y. The
    // contour at z = 5 is therefore at 100, the data column x = 4 at 90, the axis line x = 8 at
    // 130, the z mark 7 at 120 and the y mark 1 at 140. On the reversed axis the x mark 1 is at
    // 150 - 10 = 140.
    const SurfaceData ramp{{0, 4, 10}, {0, 5, 10}, {0, 4, 10, 0, 4, 10, 0, 4, 10}};
    const struct {
        std::function<void(SurfaceChart&)> set;
        Point on;
    } cases[] = {
        {[](SurfaceChart& c) { c.setContourColor(0); }, {100, 70}},
        {[](SurfaceChart& c) { c.setSurfaceDataGrid(0, kTransparent); }, {90, 70}},
        {[](SurfaceChart& c) { c.xAxis()->setLinearScale(0, 10, 2), c.setSurfaceAxisGrid(0, kTransparent); },
         {130, 70}},
        {[](SurfaceChart& c) { c.zAxis()->addMark(7, 0); }, {120, 70}},
        {[](SurfaceChart& c) { c.yAxis()->addMark(1, 0); }, {70, 140}},
        {[](SurfaceChart& c) { c.xAxis()->setReverse(), c.xAxis()->addMark(1, 0); }, {140, 70}},
    };
    for (const auto& c : cases) {
        const Owned<SurfaceChart> chart = makePlainChart(ramp, 90);
        c.set(*chart);
        const DrawArea* canvas = chart->makeChart();
        EXPECT_EQ(canvas->getPixel(c.on.x, c.on.y), 0) << &c - cases;
        // A point 3 pixels aside must have the colour of the surface, so that a surface painted
        // black all over does not pass.
        EXPECT_NE(canvas->getPixel(c.on.x + 3, c.on.y + 3), 0) << &c - cases;
    }
}

TEST(SurfaceChart, HidesLinesBehindARidge) {
    for (const double rotation : {0, 180}) {
        const Owned<SurfaceChart> chart =
            makePlainChart({{0, 10}, {0, 4, 5, 6, 10}, {0, 0, 0, 0, 10, 10, 0, 0, 0, 0}}, 20, rotation);
        chart->yAxis()->addMark(8, kGreen)->setLineWidth(3);
        EXPECT_EQ(countPixels(*chart, kGreen) > 100, rotation == 180);
        // Only the ends of a hidden line may peep out beside the ridge.
        EXPECT_EQ(countPixels(*chart, kGreen) < 10, rotation == 0);
    }
}

TEST(ZMap, CutsASegmentAPixelShortOfLaterTriangles) {
    ZMap map({30, 30});
    // The 5 is the triangle's place in the painting order. The segment below has place 4, so this
    // triangle is painted later and covers it.
    map.record({{{10, 0}, {10, 20}, {20, 10}}}, 5);
    std::vector<ZMap::Piece> pieces;
    // At y = 10 the triangle reaches from x = 10 to its tip at 20. The start at 40 lies off the
    // map of 30 pixels and is cut back to 29, and the piece at the far end of the segment comes
    // first in the list.
    map.findVisiblePieces({40, 10}, {2.5, 10}, 4, pieces);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].from, (PointF{8, 10}));
    EXPECT_EQ(pieces[0].to, (PointF{2.5, 10}));
    EXPECT_EQ(pieces[1].from, (PointF{29, 10}));
    EXPECT_EQ(pieces[1].to, (PointF{21, 10}));
    // A segment of the same place is not cut by the triangle. The count of 1 also shows that the
    // call replaces the pieces of the call before.
    map.findVisiblePieces({40, 10}, {2.5, 10}, 5, pieces);
    EXPECT_EQ(pieces.size(), 1u);
}

// Each data set meets each setting. Nothing is expected of the look; the chart has to be made
// without failing and its SVG has to be well formed.
TEST(SurfaceChart, SurvivesDegenerateDataAndSettings) {
    const SurfaceData data[] = {
        kRamp,
        {{1, 2, 3}, {1}, {1, 2, 3}},
        {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {{1, 1, 1}, {2, 2, 2}, {3, 4, 5}},
        {{1, 1}, {2, 2}, {3, 3, 3, 3, 3}},
        {{1, 2}, {1, 2}, {NAN, NAN, NoValue, NoValue}},
        {{1, 2, HUGE_VAL}, {-1e308, 1e308}, {1, -HUGE_VAL, 1e308, -1e308, HUGE_VAL, 0}},
    };
    const std::function<void(SurfaceChart&)> settings[] = {
        [](SurfaceChart& c) { c.setInterpolation(5); },
        [](SurfaceChart& c) { c.setPlotRegion(INT_MIN, INT_MAX, INT_MAX, INT_MIN, 0); },
        [](SurfaceChart& c) { c.setPlotRegion(0, 0, 0, 0, -50), c.setViewAngle(NAN, 1e300, HUGE_VAL); },
        [](SurfaceChart& c) { c.setPerspective(-100), c.setWallThickness(INT_MAX), c.setBackSideBrightness(NAN); },
        [](SurfaceChart& c) { c.setPerspective(1e300), c.setShadingMode(kTriangularFrame, INT_MAX); },
        [](SurfaceChart& c) { c.zAxis()->setLogScale(), c.setLighting(1e308, HUGE_VAL, NAN, 0); },
    };
    for (const SurfaceData& values : data) {
        for (const auto& set : settings) {
            const Owned<SurfaceChart> chart = makeChart(values);
            chart->enableVectorOutput();
            // Contours, both grids and a colour axis are on, so the odd values reach these too.
            // The setting under test comes last and overrides what is set here.
            chart->setContourColor(0);
            chart->setSurfaceAxisGrid(0);
            chart->setSurfaceDataGrid(0);
            chart->setColorAxis(180, 100, kLeft, -1, kRight);
            set(*chart);
            EXPECT_TRUE(isSoundSvg(chart->makeChart(kSVG))) << &values - data << ", " << &set - settings;
        }
    }
}

// The surface drops 100 pixels over a depth of 100, a slope of about 141 pixels. At 60 degrees it
// shows 141 * sin 15, about 37 pixels high, but at 45.05 it is 141 * sin 0.05, about 0.12, too
// thin for a gradient.
TEST(SurfaceChart, GivesSliversNoGradientInSvg) {
    // The ramp is edge-on from 45 degrees.
    const auto hasGradient = [](double elevation) {
        const Owned<SurfaceChart> chart = makePlainChart({{0, 10}, {0, 10}, {10, 10, 0, 0}}, elevation);
        chart->enableVectorOutput();
        const MemBlock svg = chart->makeChart(kSVG);
        return std::string_view(svg.data, svg.len).find("gradientTransform") != std::string_view::npos;
    };
    EXPECT_TRUE(hasGradient(60));
    EXPECT_FALSE(hasGradient(45.05));
}

TEST(SurfaceChart, ShowsATranslucentSmoothSurfaceInSvgAsItsPicture) {
    SurfaceData data;
    // 15 nodes evenly spaced from -3 to 3, both ends included, matching the fixed scales below.
    for (int i = 0; i < 15; ++i) data.x.push_back(-3 + 6.0 * i / 14);
    data.y = data.x;
    for (const double y : data.y)
        for (const double x : data.x) data.z.push_back(10 * std::sin(x) * std::cos(0.7 * y));
    const auto likenessWith = [&](std::span<const int> colors) {
        Owned<SurfaceChart> chart(SurfaceChart::create(400, 300));
        chart->setPlotRegion(200, 150, 180, 180, 120);
        chart->setViewAngle(30, 35);
        chart->setData(kel::view(data.x), kel::view(data.y), kel::view(data.z));
        chart->xAxis()->setLinearScale(-3, 3, 1);
        chart->yAxis()->setLinearScale(-3, 3, 1);
        // The first argument asks for a smooth blend, so colour varies within the faces, and
        // transparency too where the colours differ in it.
        chart->colorAxis()->setColorGradient(true, kel::view(colors));
        chart->enableVectorOutput();
        const MemBlock svg = chart->makeChart(kSVG);
        return test::likenessOf(*chart->makeChart(), svg);
    };
    // With veils at full strength over translucent faces, these came to 2.4 and 0.4 %, and to 2.7 and 1.4 %.
    const int shared[] = {0x600000FF, 0x6000FF00, 0x60FF0000};
    // Transparency rises with height from 0x20 to 0xA0. The last literal is too large for an int,
    // and braces forbid the narrowing, hence the cast.
    const int varying[] = {0x200000FF, 0x6000FF00, static_cast<int>(0xA0FF0000)};
    for (const std::span<const int> colors : {std::span<const int>(shared), std::span<const int>(varying)}) {
        const test::Likeness likeness = likenessWith(colors);
        EXPECT_LT(likeness.meanDifference, 1.6) << likeness;
        EXPECT_LT(likeness.blocksApart, 0.2) << likeness;
    }
}

TEST(SurfaceChart, RecordsADenseSurfaceInSvgAsTheImageOfItsPixels) {
    const auto surface = [](int nodes) {
        // Fills nodes by nodes values, a row of x for each y. The box stays at 100 pixels, so more
        // nodes mean smaller cells.
        SurfaceData data;
        for (int i = 0; i < nodes; ++i) data.x.push_back(i);
        data.y = data.x;
        for (const double y : data.y)
            for (const double x : data.x) data.z.push_back(std::sin(x / nodes * 6) * std::cos(y / nodes * 4));
        Owned<SurfaceChart> chart = makeChart(data);
        chart->setViewAngle(30, 35);
        chart->setSurfaceAxisGrid(0x000000);
        chart->enableVectorOutput();
        return chart;
    };
    const auto count = [](std::string_view svg, std::string_view part) {
        int found = 0;
        // Moves on by one character after each match until find reports npos.
        for (std::size_t at = svg.find(part); at != svg.npos; at = svg.find(part, at + 1)) ++found;
        return found;
    };

    // 10 x 10 pixels a cell or more.
    const Owned<SurfaceChart> sparse = surface(8);
    const MemBlock sparseSvg = sparse->makeChart(kSVG);
    const std::string_view sparseText(sparseSvg.data, sparseSvg.len);
    EXPECT_EQ(count(sparseText, "<image"), 0);
    // 8 nodes make 7 by 7 cells of two triangles each, so there must be more than 98 paths.
    EXPECT_GT(count(sparseText, "<path"), 2 * 7 * 7);

    // 59 cells across 100 pixels are under 2 pixels each. As vector shapes the 59 * 59 = 3481
    // cells would need thousands of paths, far beyond the 200 allowed below.
    const Owned<SurfaceChart> dense = surface(60);
    const MemBlock denseSvg = dense->makeChart(kSVG);
    const std::string_view denseText(denseSvg.data, denseSvg.len);
    EXPECT_TRUE(isSoundSvg(denseSvg));
    EXPECT_EQ(count(denseText, "<image"), 1);
    // The box and the lines on the surface stay vector shapes, laid over the image.
    EXPECT_LT(count(denseText, "<path"), 200);
    EXPECT_GT(denseText.rfind("<polyline"), denseText.find("<image"));
    const test::Likeness likeness = test::likenessOf(*dense->makeChart(), denseSvg);
    EXPECT_LT(likeness.blocksApart, 0.1) << likeness;
}

}  // namespace
}  // namespace zovella
