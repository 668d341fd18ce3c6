/*
 * Draws shapes on small canvases and compares them with letter pictures, single pixels, covered
 * areas or recorded SVG. `plainCanvas` serves the exact pixel patterns and `makeCanvas` the
 * smoothed ones, unless a test switches anti-aliasing itself. The last tests pass far, infinite
 * and random arguments, for which the fill must still lie where geometry puts it and nothing may
 * leave the clip.
 */
#include <gtest/gtest.h>
#include <zovella/constants.h>

#include <climits>
#include <cmath>
#include <random>

#include "engine/canvas/raster/ellipseruns.h"
#include "engine/kel/views.h"
#include "tests/support/picture.h"

namespace zovella::test {
namespace {

constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kHalfBlack = static_cast<int>(0x80000000);
// Half-transparent black on white gives 0x808080. A pixel painted twice would be 0x404040 and so
// not an 'o'.
const std::map<Color, char> kOneCoat{{0x808080, 'o'}};

void polygon(DrawArea& canvas, std::vector<double> x, std::vector<double> y, int edge, int fill) {
    canvas.polygon(kel::view(x), kel::view(y), edge, fill);
}

TEST(PlainPolygon, PaintsEachOutlinePixelOnceAndFillsStrictlyBetweenItsSides) {
    const auto canvas = plainCanvas(15, 4);
    polygon(*canvas, {0, 3, 3, 0}, {0, 0, 3, 3}, kHalfBlack, kTransparent);
    polygon(*canvas, {5, 8, 8, 5}, {0, 0, 3, 3}, kTransparent, kRed);
    // The fifth x has no y to go with it and must be ignored.
    polygon(*canvas, {10, 13, 13, 10, 99}, {0, 0, 3, 3}, 0, kRed);
    EXPECT_EQ(picture(*canvas, kOneCoat),
              Picture({"oooo..RR..####.", "o..o..RR..#RR#.", "o..o..RR..#RR#.", "oooo......####."}));
}

TEST(PlainPolygon, FillsByTheEvenOddRule) {
    const auto canvas = plainCanvas(7, 7);
    // The outline crosses itself at (3, 3): the triangles left and right of there are inside,
    // those above and below it outside.
    polygon(*canvas, {0, 6, 6, 0}, {0, 6, 0, 6}, 0, kRed);
    EXPECT_EQ(picture(*canvas), Picture({"#.....#", "##...##", "#R#.#R#", "#RR#RR#", "#R#.#R#", "##...##", "#.....#"}));
}

TEST(SmoothPolygon, HalvesColumnsOnItsSidesAndKeepsHorizontalEdgesHard) {
    const auto canvas = makeCanvas(6, 4);
    // Sides at x = 1 and x = 4 run through pixel centres and cover half of each column, while rows
    // 1 and 2 are covered whole and row 3 not at all. A top edge that slopes by 0.0005 still
    // counts as horizontal.
    polygon(*canvas, {1, 4, 4, 1}, {1.0005, 1, 3, 3}, kTransparent, 0);
    EXPECT_EQ(picture(*canvas, kOneCoat), Picture({"......", ".o##o.", ".o##o.", "......"}));
}

TEST(SmoothShapes, CoverTheirGeometricArea) {
    // A sector whose end is the smaller angle runs on through the top: 200 to 130 spans 130 - 200
    // + 360 = 290 degrees. The cylinder and the surface cover width times depth, since a curved
    // rim or a slant moves the area without adding to it.
    const struct {
        void (*draw)(DrawArea&);
        double area;
    } cases[] = {
        {[](DrawArea& d) {
             polygon(d, {5.2, 90.7, 30.1}, {4.4, 30.3, 95.6}, kTransparent, 0);
         },
         3576.3},
        {[](DrawArea& d) { d.circle(50, 50, 45, 30, kTransparent, 0); }, M_PI * 45 * 30},
        {[](DrawArea& d) { d.ring(50, 50, 20, 20, 45, 45, kTransparent, 0); }, M_PI * (45 * 45 - 20 * 20)},
        {[](DrawArea& d) { d.sector(50, 50, 45, 45, 200, 130, kTransparent, 0); }, M_PI * 45 * 45 * 290 / 360},
        {[](DrawArea& d) { d.sector(50, 50, 45, 45, 300, 200, kTransparent, 0); }, M_PI * 45 * 45 * 260 / 360},
        {[](DrawArea& d) { d.cylinder(50, 30, 40, 20, 90, 270, 0, 35, kTransparent, 0); }, 80 * 35},
        {[](DrawArea& d) { d.surface(10, 60, 60, 60, 25, 40, kTransparent, 0); }, 50 * 40},
    };
    for (const auto& c : cases) {
        const auto canvas = makeCanvas(100, 100);
        c.draw(*canvas);
        double covered = 0;
        // Black on white makes the blue level a measure of coverage: a pixel at 128 adds about a
        // half.
        for (const Color pixel : pixelsOf(*canvas)) covered += 1 - blueOf(pixel) / 255.0;
        EXPECT_NEAR(covered, c.area, c.area / 100);
    }
}

TEST(PolygonEx, TurnsClockwiseWithYUpAndSnapsNearlyWholeCorners) {
    const int corners[] = {0, 0, 20, 0, 0, 10, 99};
    const auto placed = makeCanvas(30, 30), expected = makeCanvas(30, 30);
    // The corner (20, 0) is halved to (10, 0) and turns to point down, at 19.85; (0, 10) turns to
    // point right, at 19.95, which snaps to 20 as 9.95 does to 10. 9.85 is too far from a whole
    // number to snap, and the seventh value, half a corner, is dropped.
    placed->polygonEx({7, corners}, 9.95, 9.85, 90, 0.5, 1, 0, kRed);
    polygon(*expected, {10, 10, 20}, {9.85, 19.85, 9.85}, 0, kRed);
    EXPECT_EQ(pixelsOf(*placed), pixelsOf(*expected));
}

TEST(PlainEllipse, PaintsEachOutlinePixelOnce) {
    const auto canvas = plainCanvas(15, 7);
    canvas->circle(3, 3, 3, 3, kHalfBlack, kTransparent);
    canvas->circle(11, 3, 3, 1, 0, kRed);
    EXPECT_EQ(picture(*canvas, kOneCoat), Picture({
                                              "..ooo..........",
                                              ".o...o.........",
                                              "o.....o..#####.",
                                              "o.....o.#RRRRR#",
                                              "o.....o..#####.",
                                              ".o...o.........",
                                              "..ooo..........",
                                          }));
}

TEST(PlainEllipse, ThinAndHugeOnesStayOnTheirCurve) {
    for (const auto& [rx, ry] : {std::pair{0, 3}, {1, 15}, {0, 0}, {30000, 20000}, {50000, 40000}}) {
        const EllipseRuns runs(rx, ry);
        // Takes about fifty rows of a tall ellipse. A height of 0 runs no round, which keeps the
        // division by `ry` below from zero; there only the construction is tested.
        for (int row = 0; row < ry; row += 1 + ry / 50) {
            const double x = rx * std::sqrt(1 - static_cast<double>(row) * row / ry / ry);
            EXPECT_GE(runs.at(row).first, 0);
            // The run must come within a pixel of the curve's x from both sides; for `rx` = 0 that
            // holds its start to 0 or 1.
            EXPECT_LE(runs.at(row).first, x + 1) << rx << ' ' << row;
            EXPECT_GE(runs.at(row).last, x - 1) << rx << ' ' << row;
        }
    }
}

TEST(Arc, RunsClockwiseFromTheTopWithoutItsLastPixel) {
    const auto canvas = plainCanvas(7, 7);
    // This paints (3, 0), (4, 0), (5, 1) and (6, 2); (6, 3), where the arc ends at 90 degrees,
    // stays white.
    canvas->arc(3, 3, 3, 3, 0, 90, kRed);
    canvas->arc(3, 3, 3, 3, -180, -90, kBlue);
    canvas->setAntiAlias(true, kAutoAntiAlias);
    canvas->arc(3, 3, 2, 2, 0, 360, 0);
    EXPECT_EQ(picture(*canvas), Picture({"...RR..", ".....R.", "......R", ".......", "B......", ".B.....", "..BB..."}));
}

TEST(Ring, ColoursItsBordersByWidth) {
    const std::pair<int, const char*> cases[] = {
        {0, ".....GGGGGGGG."}, {1, ".....BGGGGGGR."}, {2, ".....RRRGGRRR."}, {4, ".....RRRRRRRR."}};
    for (const auto& [width, row] : cases) {
        const auto canvas = plainCanvas(14, 1);
        // The row through the centre shows the ring from column 5 to 12. At width 1 the inner
        // border has its own blue; at 2 and 4 both borders are in the outer red, and at 4 they
        // leave no room for green.
        canvas->ringEx(0, 0, 12, 12, 5, 5, kRed, kBlue, width, kGreen, false);
        EXPECT_EQ(picture(*canvas), Picture({row})) << width;
    }
}

TEST(RingSector, GivesEachThinSideItsOwnColour) {
    const auto canvas = makeCanvas(41, 41);
    // The four colours go to the start side, the end side, the outer arc and the inner arc, in
    // that order.
    canvas->ringSectorEx(20, 20, 20, 20, 10, 10, 0, 180, kRed, kGreen, kBlue, 0, 1, 0x123456);
    EXPECT_EQ(canvas->getPixel(20, 5), kRed);
    EXPECT_EQ(canvas->getPixel(20, 35), kGreen);
    EXPECT_EQ(canvas->getPixel(40, 20), kBlue);
    EXPECT_EQ(canvas->getPixel(30, 20), 0);
    EXPECT_EQ(canvas->getPixel(35, 20), 0x123456);
}

TEST(RingSector, ThickOutlineLeavesTheFillWhereAllSidesAreFarEnough) {
    // Along the bisector of sectors of radius 100 with an outline of 10, the fill runs from `fillStart` to 90.
    const struct {
        int innerRadius;
        // A point on the bisector lies 10 from both sides at 10 / sin(span / 2), which is 57.6 for
        // 20 degrees. Past a half turn the nearest point of a side is the centre, so the fill
        // starts at 10. An inner radius of 30 holds the start to 40 or more. 200 stands for no
        // fill, as 10 / sin(5°) = 114.7 and 85 + 10 both lie past 90.
        double span, fillStart;
    } cases[] = {{0, 20, 57.6}, {0, 320, 10}, {30, 20, 57.6}, {30, 120, 40}, {0, 10, 200}, {85, 120, 200}};
    for (const auto& c : cases) {
        const auto canvas = makeCanvas(100, 1);
        canvas->ringSectorEx(0, 0, 100, 100, c.innerRadius, c.innerRadius, 90 - c.span / 2, 90 + c.span / 2, kBlue,
                             kBlue, kRed, kBlue, 10, kGreen);
        for (int x = c.innerRadius + 6; x < 99; ++x) {
            const bool blurred = (x > c.fillStart - 2 && x < c.fillStart + 7) || std::abs(x - 90) < 2;
            if (blurred) continue;
            EXPECT_EQ(canvas->getPixel(x, 0), x > c.fillStart && x < 90 ? kGreen : kRed) << c.span << " at " << x;
        }
    }
}

TEST(DepthFace, ShearsABrushAlongTheDepthAndReleasesIt) {
    for (const bool followDepth : {false, true}) {
        const auto canvas = makeCanvas(80, 30);
        const int gradient = canvas->gradientColor(0, 0, 79, 0, 0, kBlue);
        canvas->surfaceEx(0, 20, 50, 20, 20, 10, gradient, gradient, followDepth);
        // Row 15 lies 5 rows up the face. Following a depth of 20 across by 10 up, that is 10
        // columns, so the colour comes from x = 20; otherwise the shear is one column a row and it
        // comes from 25.
        EXPECT_EQ(canvas->getPixel(30, 15), canvas->getARGBColor(gradient, followDepth ? 20 : 25, 20));
        // The next brush gets the number after `gradient`, so a sheared one made for the face no
        // longer holds it.
        EXPECT_EQ(canvas->gradientColor(0, 0, 9, 0, 0, kRed), gradient + 1);
    }
}

TEST(Shapes, ReachTheRecorderWithSharpEdgesWhereTheRasterHasThem) {
    const struct {
        void (*draw)(DrawArea&);
        // Smoothed even with anti-aliasing off, so never marked crisp.
        bool smoothAlways;
    } cases[] = {
        {[](DrawArea& d) {
             polygon(d, {1, 9, 5}, {1, 1, 9}, 0, 0x123456);
         },
         false},
        {[](DrawArea& d) { d.circle(5, 5, 4, 4, 0, 0x123456); }, false},
        {[](DrawArea& d) { d.arc(5, 5, 4, 4, 0, 90, 0x123456); }, false},
        {[](DrawArea& d) { d.cylinder(5, 5, 4, 2, 0, 180, 0, 3, 0, 0x123456); }, false},
        {[](DrawArea& d) { d.roundedRect(1, 1, 8, 8, 2, 2, 2, 2, 0, 0x123456, 0); }, false},
        {[](DrawArea& d) { d.line(1, 1, 9, 4, 0x123456, 1); }, false},
        {[](DrawArea& d) { d.lineTo(1, 1, 9, 4, 0x123456, 1); }, false},
        {[](DrawArea& d) { d.sector(5, 5, 4, 4, 0, 90, 0, 0x123456); }, true},
        {[](DrawArea& d) { d.gouraudShading(1, 1, 1, 9, 1, 1, 5, 9, 1, 0x123456); }, false},
        {[](DrawArea& d) { d.gouraudShading(1, 1, 0.5, 9, 1, 1, 5, 9, 1.5, 0x123456); }, false},
    };
    for (const auto& c : cases) {
        for (const bool antiAlias : {false, true}) {
            const auto canvas = makeCanvas(10, 10);
            canvas->enableVectorOutput();
            canvas->setAntiAlias(antiAlias, kAutoAntiAlias);
            c.draw(*canvas);
            const MemBlock block = canvas->outSVG();
            const std::string_view svg(block.data, block.len);
            // The colour proves that the shape was recorded, so a missing `crispEdges` below means
            // smooth edges and not a missing shape.
            EXPECT_NE(svg.find("#123456"), svg.npos) << "case " << &c - cases;
            EXPECT_EQ(svg.find("crispEdges") != svg.npos, !antiAlias && !c.smoothAlways) << "case " << &c - cases;
        }
    }
}

TEST(Shapes, FarCornersAndHugeRadiiStillCoverTheCanvas) {
    for (const bool antiAlias : {false, true}) {
        const auto canvas = makeCanvas(4, 2);
        canvas->setAntiAlias(antiAlias, kAutoAntiAlias);
        polygon(*canvas, {-1e12, 1e12, 0}, {-1e12, -1e12, 1e12}, 0, kRed);
        EXPECT_EQ(picture(*canvas), Picture({"RRRR", "RRRR"}));
        canvas->circle(0, 0, INT_MAX, INT_MAX, 0, kBlue);
        EXPECT_EQ(picture(*canvas), Picture({"BBBB", "BBBB"}));
    }
}

TEST(Shapes, FillTowardsAnInfiniteCornerAsTowardsTheFarthestPointThatTheyReach) {
    // Each shape has one pixel to fill and one to leave white. The first fills between x + y = 0
    // and x + y = 8, so (1, 1) is in and (6, 6) out; the last fills between y = x and y = x + 4.
    const struct {
        const char* name;
        std::vector<double> x, y;
        Point inside, outside;
    } cases[] = {
        // The edge between the corners runs through the canvas's origin, so the fill reaches to the top left.
        {"between opposite corners", {4, INFINITY, -INFINITY}, {4, -INFINITY, INFINITY}, {1, 1}, {6, 6}},
        {"far right on a row", {2, INFINITY, 2}, {2, 5, 5}, {7, 4}, {1, 4}},
        {"far down the diagonal", {2, INFINITY, 2}, {2, INFINITY, 6}, {4, 6}, {6, 3}},
    };
    for (const auto& c : cases) {
        for (const bool antiAlias : {false, true}) {
            const auto canvas = makeCanvas(8, 8);
            canvas->setAntiAlias(antiAlias, kAutoAntiAlias);
            polygon(*canvas, c.x, c.y, kTransparent, kRed);
            EXPECT_EQ(canvas->getPixel(c.inside.x, c.inside.y), kRed) << c.name << ", anti-aliased " << antiAlias;
            EXPECT_EQ(canvas->getPixel(c.outside.x, c.outside.y), 0xFFFFFF) << c.name << ", anti-aliased " << antiAlias;
        }
    }
}

TEST(Shapes, FillAlongASideBetweenFarCornersWhereThatSidePasses) {
    // The side from the corner at -1e300 runs along the diagonal far below the canvas, so the fill lies below and left
    // of the near corner's diagonal side.
    for (const bool antiAlias : {false, true}) {
        const auto canvas = makeCanvas(8, 8);
        canvas->setAntiAlias(antiAlias, kAutoAntiAlias);
        polygon(*canvas, {-1e300, 8, 7}, {-1e300, 2 + 2147483648.0, 2}, kTransparent, kRed);
        // The near corner (7, 2) puts its diagonal side on y = x - 5, so (1, 5) lies below it. At
        // x = 6 the side passes y = 1, a row below (6, 0).
        EXPECT_EQ(canvas->getPixel(1, 5), kRed) << "anti-aliased " << antiAlias;
        EXPECT_EQ(canvas->getPixel(6, 0), 0xFFFFFF) << "anti-aliased " << antiAlias;
    }
}

TEST(Shapes, SurviveAnyArgumentsAndKeepToTheClip) {
    const int ints[] = {0, 1, -1, 3, 7, 12, 500, 1 << 24, INT_MAX, INT_MIN};
    const double reals[] = {0, 1e-300, -1, 2.5, 7, 11.3, 180, 1e9, -1e12, 1e200, NoValue, -NoValue, INFINITY, NAN};
    // The seed is fixed, so a failure comes back on the next run of the same build. The order of
    // the calls within one argument list is up to the compiler.
    std::mt19937 random(1);
    const auto i = [&] { return ints[random() % std::size(ints)]; };
    const auto r = [&] { return reals[random() % std::size(reals)]; };

    const auto canvas = makeCanvas(12, 12);
    const int colors[] = {
        kRed, kHalfBlack, kTransparent, kLineColor, static_cast<int>(kDynamicBase + 99), canvas->dashLineColor(0, 0)};
    const auto c = [&] { return colors[random() % std::size(colors)]; };
    canvas->setClipRect(1, 1, 10, 10);
    for (int round = 0; round < 4000; ++round) {
        canvas->setAntiAlias(round % 2 == 0, kAutoAntiAlias);
        const double x[] = {r(), r(), r(), r()}, y[] = {r(), r(), r(), r()};
        const int width = i();
        canvas->lineTo(x[0], y[0], x[1], y[1], c(), width);
        canvas->lineTo(x[1], y[1], x[2], y[2], c(), width);
        canvas->polygon(DoubleArray{4, x}, DoubleArray{4, y}, c(), c());
        canvas->polygonEx({10, ints}, r(), r(), r(), r(), r(), c(), c());
        canvas->arc(i(), i(), i(), i(), r(), r(), c());
        canvas->ringEx(i(), i(), i(), i(), i(), i(), c(), c(), i(), c(), round % 3 == 0);
        canvas->ringSectorEx(i(), i(), i(), i(), i(), i(), r(), r(), c(), c(), c(), c(), i(), c());
        canvas->cylinder(i(), i(), i(), i(), r(), r(), i(), i(), c(), c());
        canvas->surfaceEx(r(), r(), r(), r(), i(), i(), c(), c(), true);
        canvas->gouraudShading(r(), r(), r(), r(), r(), r(), r(), r(), r(), c());
        canvas->fill(i(), i(), c(), c());
    }
    // Pending smoothed pixels must land before the white box; committed after it, they would show
    // on it as a difference.
    canvas->commitAllSuperPixels();
    // Whitens the clip, columns and rows 1 to 10, so what still differs from a new canvas lies in
    // the one-pixel frame outside it.
    canvas->rect(1, 1, 10, 10, 0xFFFFFF, 0xFFFFFF, 0);
    EXPECT_EQ(picture(*canvas), picture(*makeCanvas(12, 12)));
}

}  // namespace
}  // namespace zovella::test
