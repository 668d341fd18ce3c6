/*
 * Feeds loose segments to the curve tracer and small grids to the contour tracer, and compares the
 * joined curves point by point. The order of curves, their direction and their starting points are
 * mostly part of the expected result, so a change in how segments are joined shows up here even if
 * the drawn picture stays the same. Grids are listed row by row, and a sample's column and row are
 * its coordinates.
 */
#include <gtest/gtest.h>
#include <zovella/constants.h>

#include <algorithm>
#include <random>

#include "engine/threed/contourtracer.h"
#include "tests/support/picture.h"

namespace zovella {
namespace {

using Curve = std::vector<PointF>;
using Curves = std::vector<Curve>;
using test::Picture;

TEST(CurveTracer, JoinsSegmentsInAnyOrderAndDirection) {
    constexpr int kCorners = 40;
    // The corners lie on a parabola, so no two coincide. Corner 40 wraps round to corner 0, so 39
    // segments leave the curve open and 40 close it.
    const auto corner = [](int i) { return PointF{double(i % kCorners), double(i % kCorners * (i % kCorners))}; };
    std::mt19937 random(1);
    for (const int segments : {kCorners - 1, kCorners}) {
        std::vector<int> order(segments);
        for (int i = 0; i < segments; ++i) order[i] = i;
        std::ranges::shuffle(order, random);
        CurveTracer tracer;
        // Even segments run forwards and odd ones backwards, so neighbours always point in
        // opposite directions: 0 to 1, then 2 to 1.
        for (const int i : order) tracer.addSegment(corner(i + i % 2), corner(i + 1 - i % 2));

        const Curves curves = tracer.curves();
        ASSERT_EQ(curves.size(), 1u);
        const Curve& curve = curves[0];
        ASSERT_EQ(std::ssize(curve), segments + 1);
        EXPECT_EQ(curve.front() == curve.back(), segments == kCorners);
        for (int i = 0; i < segments; ++i) {
            const double step = std::abs(curve[i + 1].x - curve[i].x);
            // Only the segment that closes the curve spans 39 columns.
            EXPECT_TRUE(step == 1 || step == kCorners - 1);
        }
    }
}

TEST(CurveTracer, KeepsTheOrderAndDirectionOfCurves) {
    const struct {
        const char* what;
        Curves segments, expected;
    } cases[] = {
        {"ends meet at sixteenths", {{{0, 0}, {1.02, 0}}, {{0.98, 0}, {2, 0}}}, {{{0, 0}, {1, 0}, {2, 0}}}},
        {"but not across a rounding",
         {{{0, 0}, {1.031, 0}}, {{1.032, 0}, {2, 0}}},
         {{{0, 0}, {1, 0}}, {{1.0625, 0}, {2, 0}}}},
        {"a third segment starts a curve",
         {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{1, 0}, {1, 1}}},
         {{{0, 0}, {1, 0}, {2, 0}}, {{1, 0}, {1, 1}}}},
        {"the longer curve stays",
         {{{0, 0}, {1, 0}}, {{9, 9}, {8, 8}}, {{4, 0}, {3, 0}}, {{3, 0}, {2, 0}}, {{1, 0}, {2, 0}}},
         {{{9, 9}, {8, 8}}, {{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}}},
        {"a lone point grows both ways",
         {{{1, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{0, 0}, {1, 0}}, {{5, 5}, {5, 5}}},
         {{{2, 0}, {1, 0}, {0, 0}}}},
    };
    // Ends are rounded to sixteenths: 1.02 and 0.98 both become 1, but 1.031 becomes 1 and 1.032
    // becomes 1.0625. When a segment joins two curves, the longer keeps its place and direction
    // and the shorter is added to it, reversed if need be. A segment of no length can start a
    // curve, but is not reported if nothing joins it.
    for (const auto& c : cases) {
        CurveTracer tracer;
        for (const Curve& segment : c.segments) tracer.addSegment(segment[0], segment[1]);
        EXPECT_EQ(tracer.curves(), c.expected) << c.what;
    }
}

TEST(CurveTracer, PlacesAndColorsCurves) {
    CurveTracer tracer;
    tracer.addSegment(0, 0, 2, 0);
    auto canvas = test::makeCanvas(4, 4);
    // The offset comes before the swap: (0, 0) to (2, 0) moves to (1, 2) to (3, 2) and is drawn as
    // column 2, rows 1 to 3. Swapping first would give column 1.
    tracer.render(*canvas, 0, 1, {.offset = {1, 2}, .swapXY = true});
    EXPECT_EQ(test::picture(*canvas), Picture({"....", "..#.", "..#.", "..#."}));

    tracer.addSegment(5000001, 2, 5000003, 2);
    canvas = test::makeCanvas(4, 3);
    // The first segment is still in the tracer and keeps its place in the first colour. The far
    // one is shifted back by 5000000 to columns 1 to 3 and takes the second colour.
    tracer.renderContour(*canvas, 0xFF0000, 0x0000FF, 1, 3000000, 5000000);
    EXPECT_EQ(test::picture(*canvas), Picture({"RRR.", "....", ".BBB"}));
}

Curves trace(const std::vector<double>& grid, int width, double level, PlateauEdges edges = PlateauEdges::kAll) {
    ContourTracer tracer(grid, width);
    tracer.traceContour(level, edges);
    return tracer.curves();
}

TEST(ContourTracer, FindsCirclesAcrossBlocks) {
    constexpr int kSide = 50;
    std::vector<double> bowl;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) bowl.push_back((x - 24) * (x - 24) + (y - 24) * (y - 24));
    // The circles of radius 5 and 20 pass exactly through samples.
    for (const double radius : {5.0, 8.3, 20.0, 23.5}) {
        const Curves curves = trace(bowl, kSide, radius * radius);
        ASSERT_EQ(curves.size(), 1u) << radius;
        EXPECT_EQ(curves[0].front(), curves[0].back());
        // Linear interpolation of the squares is off by at most 0.25 in value, or 0.25 / (2 x 5) =
        // 0.025 in the smallest radius, and rounding to sixteenths adds up to 0.03.
        for (const PointF p : curves[0]) EXPECT_NEAR(length(p - PointF{24, 24}), radius, 0.08);
    }
}

TEST(ContourTracer, TracesSpecialCells) {
    const struct {
        const char* what;
        std::vector<double> grid;
        Curves expected;
    } cases[] = {
        {"a saddle", {9, 1, 1, 9}, {{{0.5, 1}, {0.5, 0}}, {{0, 0.5}, {1, 0.5}}}},
        {"a touched corner", {5, 7, 7, 7}, {}},
        {"through a corner", {5, 7, 3, 7}, {{{0.5, 1}, {0, 0}}}},
        {"past a corner", {5, 7, 7, 3}, {{{1, 0.5}, {0.5, 1}}}},
        {"a level edge, with the borders", {5, 5, 3, 7}, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0.5, 1}, {0.5, 0}}}},
        {"a level left edge", {5, 7, 5, 3}, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{0, 0.5}, {1, 0.5}}}},
        {"a level bottom edge", {7, 3, 5, 5}, {{{0.5, 1}, {0.5, 0}}, {{0, 1}, {1, 1}, {1, 0}}}},
        {"a level right edge", {3, 5, 7, 5}, {{{0, 0.5}, {1, 0.5}}, {{0, 1}, {1, 1}, {1, 0}}}},
        {"a missing corner", {9, 1, 1, NoValue}, {}},
        {"a single row", {1, 9}, {}},
    };
    // The four numbers are the top left, top right, bottom left and bottom right samples. A
    // contour crosses between 9 and 1 halfway, as (9 - 5) / 8 = 0.5. A corner at the level is
    // joined only if the contour leaves through an opposite side, and a cell with a missing corner
    // draws nothing.
    for (const auto& c : cases) EXPECT_EQ(trace(c.grid, 2, 5), c.expected) << c.what;
}

TEST(ContourTracer, OutlinesAPlateauTowardsTheChosenSide) {
    std::vector<double> terrace;
    for (int row = 0; row < 5; ++row) terrace.insert(terrace.end(), {0, 0, 5, 5, 5, 9, 9});
    const auto columnsOutlined = [&](PlateauEdges edges) {
        std::vector<double> columns;
        // Only the middle row is looked at, away from the borders of the grid. The plateau covers
        // columns 2 to 4, with lower ground before it and higher ground behind.
        for (const Curve& curve : trace(terrace, 7, 5, edges))
            for (const PointF p : curve)
                if (p.y == 2) columns.push_back(p.x);
        std::ranges::sort(columns);
        return columns;
    };
    EXPECT_EQ(columnsOutlined(PlateauEdges::kTowardsLower), std::vector<double>({2}));
    EXPECT_EQ(columnsOutlined(PlateauEdges::kTowardsHigher), std::vector<double>({4}));
    EXPECT_EQ(columnsOutlined(PlateauEdges::kAll), std::vector<double>({2, 4}));
}

}  // namespace
}  // namespace zovella
