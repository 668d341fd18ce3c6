/*
 * Builds polar charts through the public interface and checks what comes out: coordinates, painted
 * pixels, image map areas and SVG text. Most tests share a fixture whose geometry is simple enough
 * to work out expected pixels by hand. A test adds layers to the fixture's chart, and pixel() or
 * extentOf() then asks makeChart() for the picture, so a setting must be made before the read it
 * should affect. Fixture tests that run through a table of cases call reset() for a case, so
 * nothing carries over, and take new layer pointers from the new chart.
 */
#include <gtest/gtest.h>
#include <zovella/angularaxis.h>
#include <zovella/axis.h>
#include <zovella/chart.h>
#include <zovella/drawarea.h>
#include <zovella/legendbox.h>
#include <zovella/owned.h>
#include <zovella/polarchart.h>
#include <zovella/polarlayer.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "engine/kel/views.h"
#include "engine/polar/polarchartimpl.h"
#include "engine/polar/polarpath.h"
#include "tests/support/areas.h"
#include "tests/support/bytes.h"
#include "tests/support/picture.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"

namespace zovella {
namespace {

using Values = std::vector<double>;
using kel::view;
constexpr int kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

/// A plot around (120, 120) with one pixel to a radial unit, four spokes, and nothing drawn but the layers.
class PolarChartTest : public testing::Test {
protected:
    PolarChartTest() { reset(); }

    // Replaces the chart with a new one in the same plain state. Layer, axis and legend pointers
    // taken from the previous chart must not be used afterwards.
    void reset() {
        chart.reset(PolarChart::create(240, 240));
        // Without smoothing, a painted pixel has exactly the colour of its layer, which the exact
        // colour comparisons in pixel() and extentOf() rely on.
        chart->setAntiAlias(false, 0);
        chart->setPlotArea(120, 120, 100);
        chart->setGridColor(kTransparent, 1, kTransparent, 1);
        chart->radialAxis()->setLinearScale(0, 100, 50);
        chart->radialAxis()->setColors(kTransparent, kTransparent);
        chart->radialAxis()->setLabelStyle(nullptr, 8, kTransparent)->setBackground(kTransparent, kTransparent);
        // Four labels divide the circle into quarter turns, so angle 1 is 90 degrees from the
        // start and 0.5 is 45. A layer without angles of its own puts its points at 0, 1, 2 and so
        // on.
        const char* const labels[] = {"N", "E", "S", "W"};
        chart->angularAxis()->setLabels(StringArray{4, labels})->setFontColor(kTransparent);
    }
    int pixel(int x, int y) { return chart->makeChart()->getPixel(x, y); }
    /// The box around the pixels of one colour.
    Rect extentOf(int color) { return test::extentOf(*chart->makeChart(), color); }

    Owned<PolarChart> chart;
};

// Radius 50 at angle 1 lies a quarter turn from the top, at (170, 120); starting at 90 degrees
// moves it to (120, 170). A negative radius goes to the opposite side. At angle 0.5, radius 100
// shifts by 100 * sin(45) = 70.7 both ways, so (190.7, 49.3) rounds to (191, 49).
TEST_F(PolarChartTest, MapsValuesFromTheStartAngleInEitherDirection) {
    const struct {
        double start;
        bool clockwise;
        double r, a;
        Point expected;
    } cases[] = {{0, true, 100, 0, {120, 20}},  {0, true, 50, 1, {170, 120}}, {0, false, 50, 1, {70, 120}},
                 {90, true, 50, 1, {120, 170}}, {0, true, -50, 1, {70, 120}}, {0, true, 100, 0.5, {191, 49}}};
    for (const auto& c : cases) {
        reset();
        chart->setStartAngle(c.start, c.clockwise);
        chart->layout();
        EXPECT_EQ((Point{chart->getXCoor(c.r, c.a), chart->getYCoor(c.r, c.a)}), c.expected) << c.r << " " << c.a;
    }
}

// Radii count by magnitude, so -80 gives the maximum 80 and 30 is the minimum, while NoValue and
// NAN are left out. The area layer has no usable value at all and must not disturb the axis, which
// begins at 0 rather than at the smallest radius.
TEST(PolarChart, ScalesFromZeroToTheLargestMagnitude) {
    const Owned<PolarChart> chart(PolarChart::create(300, 200));
    PolarLayer* layer = chart->addLineLayer(view(Values{30, -80, NoValue, NAN}));
    chart->addAreaLayer(view(Values{NoValue}));
    chart->layout();
    EXPECT_EQ(layer->getMinR(), 30);
    EXPECT_EQ(layer->getMaxR(), 80);
    EXPECT_EQ(chart->radialAxis()->getMinValue(), 0);
    EXPECT_GE(chart->radialAxis()->getMaxValue(), 80);
    EXPECT_LE(chart->radialAxis()->getMaxValue(), 100);
}

// In a polygon with four spokes a point's ring follows from |dx| + |dy|, with ring edges at 50 and
// 100. (130, 110) gives 20 and is in the inner ring, (160, 80) gives 80 and is in the outer one,
// and (180, 60) gives 120 and is outside.
TEST_F(PolarChartTest, BackgroundAlternatesByRingsOrSectors) {
    chart->setPlotAreaBg(kRed, kBlue, true);
    EXPECT_EQ(pixel(130, 110), kRed);
    EXPECT_EQ(pixel(160, 80), kBlue);
    EXPECT_EQ(pixel(180, 60), kWhite) << "outside the polygon, though inside the circle";

    for (const bool polygon : {true, false}) {
        for (const bool clockwise : {true, false}) {
            reset();
            chart->setPlotAreaBg(kRed, kBlue, false);
            chart->setGridStyle(polygon);
            chart->setStartAngle(0, clockwise);
            // The first colour goes to the sector between labels 0 and 1. That is the north-east
            // quarter when the angles run clockwise and the north-west one when they run the other
            // way.
            EXPECT_EQ(pixel(150, 90), clockwise ? kRed : kBlue);
            EXPECT_EQ(pixel(90, 90), clockwise ? kBlue : kRed);
            // The point is about 85 pixels from the centre, so a round background of radius 100
            // covers it and the polygon does not.
            EXPECT_EQ(pixel(180, 60) == kWhite, polygon);
        }
    }
}

// Neighbouring z values on both sides of a boundary show where a layer of the picture begins:
// background between 4095 and 4096, lower grid between 8191 and 8192, upper grid between 65534 and
// 65535. With the grid on top, the black spoke also covers the area at x = 140, which is why 0 is
// expected there until the line rises above the grid.
TEST_F(PolarChartTest, DrawObjectsAndGridTakeTheirPlacesAroundTheLayers) {
    // The line crosses the background at x = 110, the eastern spoke at 195, and the area at 140.
    const struct {
        int z;
        bool gridOnTop;
        int overBackground, overSpoke, overArea;
    } cases[] = {{4095, true, kBlue, 0, 0},      {4096, false, kGreen, 0, kRed},
                 {8191, false, kGreen, 0, kRed}, {8192, false, kGreen, kGreen, kRed},
                 {65534, true, kGreen, 0, 0},    {65535, true, kGreen, kGreen, kGreen}};
    for (const auto& c : cases) {
        reset();
        chart->setPlotAreaBg(kBlue);
        chart->setGridColor(0, 1, kTransparent, 1);
        chart->setGridStyle(true, c.gridOnTop);
        // The eastern radius 40 reaches x = 160, so the sample at 140 is inside the area and the
        // one at 195 is not. The western radius 5 keeps the area away from x = 100.
        chart->addAreaLayer(view(Values{30, 40, 30, 5}), kRed);
        chart->addLine(90, 120, 210, 120, kGreen, 5)->setZOrder(c.z);
        // One row below the western spoke, so the grid cannot hide the result; the line is 5 wide
        // and still covers this row.
        EXPECT_EQ(pixel(100, 121), c.overBackground) << c.z;
        EXPECT_EQ(pixel(195, 120), c.overSpoke) << c.z;
        EXPECT_EQ(pixel(140, 120), c.overArea) << c.z;
    }
}

// At radius 80 the points are (120, 40), (200, 120), (120, 200) and (40, 120). The first three
// samples are the midpoints of sides between neighbours. A bridge from north to south passes both
// (120, 100) and the centre, while one from west to east passes the centre alone, so the two blue
// columns tell which points were joined.
TEST_F(PolarChartTest, LinesBridgeMissingPointsInTheGapColour) {
    const struct {
        Values data;
        bool closed;
        int northEast, southWest, northWest, acrossNorthSouth, center;
        Values angles = {};
    } cases[] = {
        {{80, 80, 80, 80}, true, kRed, kRed, kRed, kWhite, kWhite},
        {{80, 80, 80, 80}, false, kRed, kRed, kWhite, kWhite, kWhite},
        {{80, NoValue, 80, 80}, true, kWhite, kRed, kRed, kBlue, kBlue},
        {{80, 80, 80, NAN}, true, kRed, kWhite, kWhite, kBlue, kBlue},
        {{NoValue, 80, 80, 80}, true, kWhite, kRed, kWhite, kWhite, kBlue},
        // Without an angle the last radius has no place, so the way back from the third point bridges it.
        {{80, 80, 80, 80}, true, kRed, kWhite, kWhite, kBlue, kBlue, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        for (const bool spline : {false, true}) {
            reset();
            PolarLineLayer* layer;
            if (spline) {
                PolarSplineLineLayer* curve = chart->addSplineLineLayer(view(c.data), kRed);
                // At tension 1 the curve follows the straight sides, so the same expected pixels
                // serve both kinds of layer.
                curve->setTension(1);
                layer = curve;
            } else {
                layer = chart->addLineLayer(view(c.data), kRed);
            }
            layer->setLineWidth(3);
            layer->setGapColor(kBlue, 3);
            layer->setCloseLoop(c.closed);
            if (!c.angles.empty()) layer->setAngles(view(c.angles));
            EXPECT_EQ(pixel(160, 80), c.northEast);
            EXPECT_EQ(pixel(80, 160), c.southWest);
            EXPECT_EQ(pixel(80, 80), c.northWest);
            EXPECT_EQ(pixel(120, 100), c.acrossNorthSouth);
            EXPECT_EQ(pixel(120, 120), c.center);
        }
    }
}

TEST_F(PolarChartTest, LongLinesJoinTheirPointsInOrderAcrossMissingOnes) {
    // Enough points for the line to place them a block at a time, some missing where blocks meet; the picture is that
    // of the segments between the points as the chart places them, drawn one after another, in pens that the canvas
    // resolves at each segment: palette, dashed, metal and translucent colours, and widths whose corners join. So is
    // the vector document, but for the numbers in its ids. They are fewer than the 628 pixels round the rim, which
    // keeps them shapes in the document.
    constexpr int kCount = 600;
    Values radii(kCount), angles(kCount);
    for (int i = 0; i < kCount; ++i) {
        radii[i] = 50 + 40 * std::sin(i * 0.37);
        angles[i] = 360.0 * i / kCount;
    }
    // 255 and 256 make a gap of two points. 511 and 513 leave 512 standing alone, with a gap
    // segment on either side of it.
    for (const int missing : {255, 256, 511, 513}) radii[missing] = NoValue;
    // The indexes of the points that have a radius, in order. Comparing with NoValue is enough
    // because the computed radii contain no NAN.
    const auto plotted = [&](Values r) {
        std::vector<int> items;
        for (int i = 0; i < kCount; ++i)
            if (r[i] != NoValue) items.push_back(i);
        return items;
    };
    // Pens are kept as kinds, not as colours, because a dashed colour has to be obtained from the
    // chart that uses it, and draw() makes a new chart for each picture.
    enum Ink { kRedInk, kBlueInk, kPaletteInk, kDashedInk, kMetalInk, kTranslucentInk };
    const struct {
        Ink pen, gapPen;
        int width;
        bool vector;
    } pens[] = {{kRedInk, kBlueInk, 1, false},
                {kDashedInk, kPaletteInk, 2, false},
                {kPaletteInk, kDashedInk, 3, false},
                {kMetalInk, kDashedInk, 1, true},
                {kTranslucentInk, kMetalInk, 2, true}};
    for (const auto& [pen, gapPen, width, vector] : pens) {
        for (const bool closed : {false, true}) {
            for (const bool firstMissing : {false, true}) {
                Values r = radii;
                if (firstMissing) r.front() = NoValue;
                // Makes one picture in two ways. With byLayer the layer paints itself; otherwise
                // it is transparent and the segments are drawn by hand on the finished canvas.
                // Both results hold the pixels, and for vector pens also the SVG text.
                const auto draw = [&](bool byLayer) {
                    reset();
                    if (vector) chart->enableVectorOutput();
                    chart->setAntiAlias(true, 0);
                    const auto colorOf = [&](Ink ink) {
                        switch (ink) {
                            case kDashedInk: return chart->dashLineColor(kGreen, kDotLine);
                            case kPaletteInk: return kDataColor + 2;
                            case kMetalInk: return Chart::metalColor(kGreen);
                            case kTranslucentInk: return 0x40FF0000;
                            case kRedInk: return kRed;
                            case kBlueInk: break;
                        }
                        return kBlue;
                    };
                    const int color = colorOf(pen), gapColor = colorOf(gapPen);
                    // The layer is added in both runs, so scale and placement agree and the
                    // colours are the sole difference.
                    PolarLineLayer* layer = chart->addLineLayer(view(r), byLayer ? color : kTransparent);
                    layer->setAngles(view(angles));
                    layer->setLineWidth(width);
                    layer->setGapColor(byLayer ? gapColor : kTransparent, width);
                    layer->setCloseLoop(closed);
                    DrawArea* canvas = chart->makeChart();
                    if (!byLayer) {
                        // Taken after makeChart(), when the chart is laid out. The cast to a
                        // reference throws std::bad_cast if the chart is of another class, so a
                        // mismatch cannot pass unnoticed.
                        const PolarPlacement placement = dynamic_cast<PolarChartImpl&>(*chart).placement();
                        const std::vector<int> items = plotted(r);
                        std::vector<int> path = items;
                        // Closing repeats the first plotted point, which makes path one longer
                        // than items. The test for gaps below recognises the closing segment by
                        // that.
                        if (closed) path.push_back(items.front());
                        canvas->initLineTo();
                        for (std::size_t k = 1; k < path.size(); ++k) {
                            const int a = path[k - 1], b = path[k];
                            // Within the line, a segment is a gap when it skips an index, as from
                            // 254 to 257. The closing segment, where k equals items.size(), is an
                            // ordinary one only if it joins the very last point to point 0; with
                            // the first point missing it arrives at point 1 and takes the gap pen.
                            const bool gap = k < items.size() ? b != a + 1 : !(items.front() == 0 && a == kCount - 1);
                            const PointF from = placement.at(r[a], angles[a]), to = placement.at(r[b], angles[b]);
                            canvas->lineTo(from.x, from.y, to.x, to.y, gap ? gapColor : color, width);
                        }
                    }
                    return std::pair{test::pixelsOf(*canvas),
                                     vector ? renumberIds(test::bytesOf(canvas->outSVG())) : std::string()};
                };
                EXPECT_EQ(draw(true), draw(false))
                    << "pens " << pen << "/" << gapPen << ", width " << width << (closed ? ", closed" : ", open")
                    << (firstMissing ? ", first missing" : "");
            }
        }
    }
}

TEST(PolarSpline, IsCatmullRomWithTheEndsAsNeighbours) {
    const PolarPoint square[] = {{{0, 0}}, {{16, 0}, true}, {{16, 16}}, {{0, 16}}};
    // An open curve still takes the far end as the neighbour of its first point. Halfway along the
    // first segment, y is (-16 + 0 + 0 - 16) / 16 = -2, where the first -16 comes from the last
    // point (0, 16). The 25 points are three segments of eight steps and the end.
    const std::vector<PolarPoint> open = splineThrough(square, 0, false, {});
    ASSERT_EQ(open.size(), 25u);
    // Halfway, a Catmull-Rom segment is at (-p0 + 9 p1 + 9 p2 - p3) / 16.
    EXPECT_EQ(open[4].at, (PointF{8, -2}));
    // Second segment, with (0, 0) and (0, 16) as outer neighbours: x = (144 + 144) / 16 = 18 and y
    // = (144 - 16) / 16 = 8.
    EXPECT_EQ(open[12].at, (PointF{18, 8}));
    EXPECT_EQ(open.back().at, square[3].at);
    // The flag on the second point belongs to the segment that starts there, and its eight steps,
    // 8 to 15, all carry it.
    for (std::size_t k = 0; k < 24; ++k) EXPECT_EQ(open[k].gap, k / 8 == 1);
    EXPECT_EQ(splineThrough(square, 0, true, {}).back().at, square[0].at);

    const PolarPoint far[] = {{{0, 0}}, {{1e9, 0}}, {{1e9, 1}}};
    // The number of points must stay bounded however long a segment is, or a distance of 1e9 would
    // exhaust memory. A smaller drawing size lowers the number further.
    EXPECT_EQ(splineThrough(far, 0, false, {INT_MAX, INT_MAX}).size(), 65536u + 2);
    EXPECT_LT(splineThrough(far, 0, false, {500, 500}).size(), 5000u);
}

// A pixel scale counts by magnitude, so -20 gives 20. NoValue, NAN and 3e9, which no int can hold,
// fall back to the symbol's own size 13. On the radial axis 30 units are 30 pixels, and on the
// angular axis 0.2 of a 90-degree step gives 18 in either direction of turning.
TEST_F(PolarChartTest, HotSpotsFollowTheSymbolScale) {
    const struct {
        double scale;
        ScaleType type;
        bool clockwise;
        int side;
    } cases[] = {{-20, kPixelScale, true, 20},       {0, kPixelScale, true, 7},
                 {NoValue, kPixelScale, true, 13},   {3e9, kPixelScale, true, 13},
                 {NAN, kAngularAxisScale, true, 13}, {30, kRadialAxisScale, true, 30},
                 {0.2, kAngularAxisScale, true, 18}, {0.2, kAngularAxisScale, false, 18}};
    for (const auto& c : cases) {
        reset();
        chart->setStartAngle(0, c.clockwise);
        PolarLayer* layer = chart->addLineLayer(view(Values{50}), kRed);
        layer->setDataSymbol(kSquareSymbol, 13, kBlue, kBlue);
        layer->setSymbolScale(view(Values{c.scale}), c.type);
        layer->setImageMapWidth(7);
        const Rect painted = extentOf(kBlue);
        // The point is at (120, 70). An odd side puts the extra pixel to the right and below: 13
        // spans 114 to 127, while 20 spans 110 to 130.
        const Rect expected{120 - c.side / 2, 70 - c.side / 2, 120 + (c.side + 1) / 2, 70 + (c.side + 1) / 2};
        EXPECT_EQ(test::parseImageCoor(layer->getImageCoor(0)).bounds(), expected) << c.scale;
        // A symbol scaled to nothing paints nothing, yet its hot spot remains, with the image map
        // width 7 as its side.
        if (c.scale == 0)
            EXPECT_TRUE(painted.empty());
        else
            EXPECT_EQ(painted, Rect::at({expected.left, expected.top}, {c.side, c.side})) << c.scale;
    }
}

// Three areas are expected: the first layer opts out with {disable}, the line contributes points 0
// and 2, and the arrow layer its single point.
TEST_F(PolarChartTest, ImageMapFillsTemplatesForThePlottedPoints) {
    chart->addExtraField(view(Values{7, 8, 9}));
    chart->addAreaLayer(view(Values{1, 2, 3}))->setHTMLImageMap("{disable}");
    PolarLayer* layer = chart->addLineLayer(view(Values{10, 20, 30, 40}), kRed, "A&B");
    // Point 1 has an unusable angle and point 3 has none, so neither can be placed.
    layer->setAngles(view(Values{3, NAN, 1}));
    chart->addVectorLayer(view(Values{5}), {}, view(Values{12}), view(Values{45}));
    chart->makeChart();

    const auto areas = test::parseImageMap(
        chart->getHTMLImageMap("u", nullptr, "title='{i} {radius} {value1} {z} {field0} {dsField0}'", 100, 200));
    ASSERT_EQ(areas.size(), 3u);
    // Point 2 is at (150, 120). The offsets 100 and 200 move it to (250, 320), and the hot spot
    // reaches 5 pixels to every side.
    EXPECT_EQ(areas[1].bounds(), (Rect{245, 315, 255, 325}));
    EXPECT_EQ(areas[1].href, "u?x=1&label=E&name=A%26B&value=30");
    // {value1} reads item 1 of the layer, 20, even though that point is not plotted. {field0}
    // takes the extra field by point, giving 9 for point 2, while {dsField0} takes it by layer,
    // giving 8 for layer 1.
    EXPECT_EQ(areas[1].attributes.at("title"), "2 30 20 0 9 8");
    EXPECT_EQ(areas[2].href, "u?x=0&label=N&name=&value=5&dir=45&len=12");
    for (const int missing : {-1, 1, 3, INT_MAX}) EXPECT_EQ(layer->getImageCoor(missing), nullptr);
}

TEST_F(PolarChartTest, LabelsStandBesideTheSymbolOnTheAlignedSide) {
    PolarLayer* layer = chart->addLineLayer(view(Values{60, 60, 60}), kTransparent);
    layer->setDataSymbol(kSquareSymbol, 21, kTransparent, kTransparent);
    // Points 1 and 2 get custom labels below, which replace the general one. The red box is
    // therefore that of point 0 at (120, 60), ending about 10 pixels higher, at the upper edge of
    // the 21-pixel symbol.
    layer->setDataLabelStyle()->setBackground(kRed);
    TextBox* custom = layer->addCustomDataLabel(1, "{label}");
    custom->setBackground(kBlue);
    // Left alignment sets the box's left edge against the right side of the symbol: 180 for the
    // point, 10 for half the symbol and 5 for the offset.
    custom->setAlignment(kLeft);
    custom->setPos(5, 0);
    // A transparent font colour hides the whole label, its background included.
    layer->addCustomDataLabel(2, "hidden", nullptr, 8, kTransparent)->setBackground(kGreen);
    EXPECT_NEAR(extentOf(kRed).bottom, 60 - 10, 1);
    EXPECT_EQ(extentOf(kBlue).left, 180 + 10 + 5);
    EXPECT_TRUE(extentOf(kGreen).empty());

    reset();
    layer = chart->addLineLayer(view(Values{60, 60, 60}), kTransparent);
    layer->setDataSymbol(kSquareSymbol, 21, kTransparent, kTransparent);
    custom = layer->addCustomDataLabel(1, "{label}");
    custom->setBackground(kBlue);
    custom->setAlignment(kRight);
    custom->setPos(-5, 0);
    EXPECT_EQ(extentOf(kBlue).right, 180 - 10 - 5);

    // A custom label shows where nothing else marks the points.
    reset();
    layer = chart->addLineLayer(view(Values{60, 60, 60}), kTransparent);
    custom = layer->addCustomDataLabel(1, "{label}");
    custom->setBackground(kBlue);
    custom->setAlignment(kRight);
    custom->setPos(-5, 0);
    EXPECT_EQ(extentOf(kBlue).right, 180 - 5);
}

// One length for two points leaves the second without an arrow. A negative length turns the arrow
// round, and kTop lets it end where kBottom lets it start. Centred, 20 pixels span 160 to 180, and
// a margin of 3 at both ends leaves 163 to 177. With kEndPoints the two arrays give the end's
// radius and angle; when they are empty, the arrow runs to the next point.
TEST_F(PolarChartTest, ArrowsTakeTheirLengthDirectionAndPlace) {
    // The first point is (170, 120), the second (70, 120).
    const struct {
        Values lengths, directions;
        int scale, alignment;
        double margin;
        Rect expected;
    } cases[] = {
        {{20}, {0}, kPixelScale, kBottom, 0, {170, 100, 170, 120}},
        {{-20}, {0}, kPixelScale, kBottom, 0, {170, 120, 170, 140}},
        {{20}, {0}, kPixelScale, kTop, 0, {170, 120, 170, 140}},
        {{20}, {90}, kPixelScale, kCenter, 3, {163, 120, 177, 120}},
        {{10}, {180}, kRadialAxisScale, kBottom, 0, {170, 120, 170, 140}},
        {{40}, {1}, kEndPoints, kBottom, 0, {170, 120, 200, 120}},
        {{}, {}, kEndPoints, kBottom, 0, {70, 120, 170, 120}},
    };
    for (const auto& c : cases) {
        reset();
        // One unit now takes two pixels, so length 10 in radial units is 20 pixels, and an end
        // radius of 40 lies at x = 120 + 80 = 200.
        chart->radialAxis()->setLinearScale(0, 50, 25);
        PolarVectorLayer* layer = chart->addVectorLayer(view(Values{25, 25}), view(Values{1, 3}), view(c.lengths),
                                                        view(c.directions), c.scale, kRed);
        // Without a head, the painted box is that of the shaft alone.
        layer->setArrowHead(0);
        layer->setArrowAlignment(c.alignment);
        layer->setVectorMargin(c.margin);
        EXPECT_EQ(extentOf(kRed), c.expected) << &c - cases;
    }
}

// The layers hold no data, so red pixels can come from the legend key alone. The unnamed area
// layer gets no entry, which leaves two links.
TEST_F(PolarChartTest, LegendListsNamedLayersAndKeepsAReplacedSymbol) {
    LegendBox* legend = chart->addLegend(0, 0);
    PolarLayer* first = chart->addLineLayer({}, kRed, "first");
    first->setDataSymbol(kSquareSymbol, 9);
    chart->addAreaLayer({}, kGreen);
    chart->addVectorLayer({}, {}, {}, {}, kPixelScale, kBlue, "third");
    chart->layout();
    // The symbol is replaced between layout() and drawing, so the legend has to cope with a symbol
    // other than the one it was laid out with.
    first->setDataSymbol(kCircleSymbol, 5);
    EXPECT_EQ(extentOf(kRed).height(), 7);
    const auto areas = test::parseImageMap(legend->getHTMLImageMap("u", "{name}"));
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].href, "u?first");
    EXPECT_EQ(areas[1].href, "u?third");
}

TEST_F(PolarChartTest, AreaKeysAreFilledBoxesBesideASymbol) {
    // Beside a symbol the keys widen to make room for lines, but an area's stays as high as when it is alone.
    int heightAlone[2] = {};
    // The run without a symbol must come first, since it records the heights that the second run
    // compares with.
    for (const bool withSymbol : {false, true}) {
        reset();
        chart->addLegend(0, 0)->setBackground(kTransparent, kTransparent);
        if (withSymbol) chart->addLineLayer({}, kRed, "line")->setDataSymbol(kCircleSymbol, 6);
        chart->addAreaLayer({}, kGreen, "area");
        chart->addSplineAreaLayer({}, kBlue, "spline area");
        for (int i = 0; i < 2; ++i) {
            const Rect key = extentOf(i == 0 ? kGreen : kBlue);
            if (!withSymbol) heightAlone[i] = key.height();
            EXPECT_GT(key.height(), 4) << i;
            EXPECT_EQ(key.height(), heightAlone[i]) << i;
            EXPECT_GE(key.width(), key.height()) << i;
        }
    }
}

TEST(PolarChart, WritesLayersOfMorePointsThanItsRimHasPixelsAsOneImage) {
    // The rim is 628 pixels round. Points at random radii make a line that crosses itself at nearly every point.
    const struct {
        const char* name;
        int count;
        std::function<void(PolarChart&, DoubleArray)> add;
        bool asImage;
    } cases[] = {
        {"a line with symbols", 20'000,
         [](PolarChart& chart, DoubleArray r) { chart.addLineLayer(r, kRed)->setDataSymbol(kCircleSymbol, 5, kBlue); },
         true},
        {"a labelled area", 2'000,
         [](PolarChart& chart, DoubleArray r) { chart.addAreaLayer(r, 0x80FF0000)->setDataLabelFormat("{value|0}"); },
         true},
        {"arrows", 2'000,
         [](PolarChart& chart, DoubleArray r) { chart.addVectorLayer(r, {}, r, r, kPixelScale, kRed); }, true},
        {"a line of few points", 300, [](PolarChart& chart, DoubleArray r) { chart.addLineLayer(r, kRed); }, false},
    };
    for (const auto& c : cases) {
        const Owned<PolarChart> chart(PolarChart::create(240, 240));
        chart->setPlotArea(120, 120, 100);
        chart->enableVectorOutput();
        Values radii(static_cast<std::size_t>(c.count));
        // Fixed values that jump about: 7919 % 100 is 19, so the radii run 0, 19, 38, 57, 76, 95,
        // 14 and visit all of 0 to 99 before they repeat.
        for (std::size_t i = 0; i < radii.size(); ++i) radii[i] = (i * 7919) % 100;
        c.add(*chart, view(radii));
        const MemBlock svg = chart->makeChart(kSVG);
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        const std::string text(svg.data, static_cast<std::size_t>(svg.len));
        EXPECT_EQ(text.find("<image") != std::string::npos, c.asImage) << c.name;
        if (c.asImage) {
            // Thousands of points in fewer than 200 tags show that the shapes were not written
            // beside the image as well.
            EXPECT_LT(std::ranges::count(text, '<'), 200) << c.name;
        }
        EXPECT_LE(test::likenessOf(*chart->makeChart(), svg).blocksApart, 0.8) << c.name;
    }
}

// There is no expected picture here. It is enough that a PNG of some length comes out and that the
// image map can be parsed, whatever the data and sizes.
TEST(PolarChart, SurvivesExtremeValues) {
    const Values extremes[] = {
        {}, {0, 0, 0}, {NoValue, NAN, NoValue}, {1, 1e15, 2, -1e300}, {1e308, 1, -1e308}, {INFINITY, 1, -INFINITY, 2}};
    for (const Values& values : extremes) {
        // Used as position, radius, edge width, hot spot width and map offset at once, so
        // arithmetic on any of them meets the limits of int.
        for (const int measure : {INT_MIN, 80, INT_MAX}) {
            const Owned<PolarChart> chart(PolarChart::create(120, 120));
            const DoubleArray data = view(values);
            chart->addLegend(0, 0);
            chart->setPlotArea(60, measure, measure, kRed, kBlue, measure);
            chart->setPlotAreaBg(kRed, kGreen, measure == 80);
            chart->angularAxis()->setLinearScale(0, 4, 1);
            // With a fixed scale of 0 to 2 the large values lie far outside the plot; in the other
            // runs the axis has to find a scale for them itself.
            if (measure == 80) chart->radialAxis()->setLinearScale(0, 2, 1);
            PolarLayer* layers[] = {chart->addAreaLayer(data), chart->addSplineLineLayer(data),
                                    chart->addVectorLayer(data, data, data, data, kRadialAxisScale, kRed, "arrows")};
            for (PolarLayer* layer : layers) {
                layer->setDataSymbol(kCircleSymbol);
                layer->setSymbolScale(data, kRadialAxisScale);
                layer->setDataLabelFormat("{value}");
                layer->setImageMapWidth(measure);
            }
            EXPECT_GT(chart->makeChart(kPNG).len, 0);
            EXPECT_NO_THROW(test::parseImageMap(chart->getHTMLImageMap("u", nullptr, nullptr, measure, measure)));
        }
    }
}

}  // namespace
}  // namespace zovella
