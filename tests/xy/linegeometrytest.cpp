/*
 * Checks the geometry beneath the line layers against outlines worked out by hand and against
 * sampled points: reading a line's height, making steps, flattening splines, thinning dense points
 * by pixel column, clipping polygons, and outlining wide lines and ribbons in depth. A line is a
 * list of corners, and a gap mark belongs to the stretch that follows its corner. The helpers
 * convert between plain points and such lines, and measure results by distance and containment
 * without using the code under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/xy/columnreducer.h"
#include "engine/xy/linebands.h"
#include "engine/xy/multiline.h"
#include "engine/xy/polygons.h"
#include "engine/xy/spline.h"
#include "engine/xy/stepper.h"

namespace zovella {
namespace {

using Points = std::vector<PointF>;

std::vector<XYPoint> lineOf(const Points& points) {
    std::vector<XYPoint> line;
    for (const PointF p : points) line.push_back({p});
    return line;
}

// Drops the gap marks, so comparisons see positions alone.
Points cornersOf(std::span<const XYPoint> line) { return {line.begin(), line.end()}; }

// Lets expected outlines be written in whole pixels although mitres and cuts fall between them.
Points rounded(Points points) {
    for (PointF& p : points) p = {std::round(p.x), std::round(p.y)};
    return points;
}

// Counts the edges that a ray to the right of p crosses; an odd count is inside. Parts covered
// twice cancel out, so an outline that overlaps itself shows up as wrong. The polygon must not be
// empty, as the first edge starts at its last corner.
bool contains(const Points& polygon, PointF p) {
    bool inside = false;
    PointF a = polygon.back();
    for (const PointF b : polygon) {
        // Testing both ends with > gives a corner on the ray to one edge alone, and skips level
        // edges before the division by b.y - a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
        a = b;
    }
    return inside;
}

// Gives HUGE_VAL for a line of fewer than two points.
double distanceTo(std::span<const XYPoint> line, PointF p) {
    double nearest = HUGE_VAL;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const PointF from = line[i - 1], step = line[i] - from;
        // p is projected onto the segment and held between its ends. A repeated point gives 0 / 0,
        // and since NaN is never less, std::min then returns its first argument, nearest.
        nearest =
            std::min(nearest, length(from + step * std::clamp(dot(p - from, step) / dot(step, step), 0.0, 1.0) - p));
    }
    return nearest;
}

TEST(MultiLine, InterpolatesWithinItsRangeInEitherDirection) {
    for (const Points& points : {Points{{100, 0}, {110, 20}, {130, 0}}, Points{{130, 0}, {110, 20}, {100, 0}}}) {
        MultiLine line;
        // getY takes x and returns y as seen from the origin: 25 means x = 125, where the line
        // from (110, 20) to (130, 0) is at 5, less 1 gives 4.
        line.setOrigin({100, 1});
        line.addGap();
        line.addPoint(points[0]);
        line.addGap();
        line.addPoint(points[1]);
        line.addPoint(points[2]);

        const PointF cases[] = {{-1, NoValue}, {0, -1}, {5, 9}, {10, 19}, {25, 4}, {30, -1}, {31, NoValue}};
        for (const PointF c : cases) EXPECT_EQ(line.getY(c.x), c.y) << c.x;
        line.getY(5);
        // inGap speaks of the x asked for last. 105 lies on the stretch after the second addGap
        // when the line starts at 100, and on the unbroken last stretch when it starts at 130.
        EXPECT_EQ(line.inGap(), points[0].x == 100);
    }
}

TEST(StepLine, PutsEachPointAtTheStartMiddleOrEndOfItsStep) {
    const auto line = lineOf({{0.4, 9.5}, {10, 20}, {20, 20}, {30, 5}});
    const Points atEnd{{0, 10}, {0, 20}, {10, 20}, {10, 20}, {20, 20}, {20, 5}, {30, 5}};
    // The tread of (10, 20) runs from 10 to 20 at the start, from 5 to 15 in the middle and from 0
    // to 10 at the end. Corners are in whole pixels, and equal heights leave a corner twice, as
    // (20, 20) shows.
    const std::pair<int, Points> cases[] = {
        {kLeft, {{0, 10}, {10, 10}, {10, 20}, {20, 20}, {20, 20}, {30, 20}, {30, 5}}},
        {kTop, {{0, 10}, {5, 10}, {5, 20}, {15, 20}, {15, 20}, {25, 20}, {25, 5}, {30, 5}}},
        {kRight, atEnd},
        {0, atEnd},
    };
    for (const auto& [alignment, expected] : cases)
        EXPECT_EQ(cornersOf(makeSteps(line, stepPlaceOf(alignment))), expected) << alignment;
}

TEST(StepLine, BridgesAGapWithTheWholeStepAndRunsNoTreadOnAcrossIt) {
    std::vector<XYPoint> line = lineOf({{0, 10}, {10, 20}, {20, 20}, {30, 5}});
    line[1].gap = true;
    const std::vector<XYPoint> steps = makeSteps(line, StepPlace::kMiddle);
    // The points (10, 20) and (20, 20) become corners of their own, so the half treads outside
    // them stay part of the line.
    EXPECT_EQ(cornersOf(steps),
              (Points{{0, 10}, {5, 10}, {5, 20}, {10, 20}, {15, 20}, {15, 20}, {20, 20}, {25, 20}, {25, 5}, {30, 5}}));
    std::vector<std::size_t> gaps;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].gap) gaps.push_back(i);
    EXPECT_EQ(gaps, (std::vector<std::size_t>{3, 4, 5}));
    const std::vector<XYPoint> atStart = makeSteps(line, StepPlace::kStart);
    // With steps at the start, the tread and the riser both belong to the gap, which ends at
    // corner 4, the third point.
    EXPECT_TRUE(atStart[2].gap && atStart[3].gap && !atStart[4].gap);
}

TEST(Spline, FollowsCatmullRomToHalfAPixel) {
    const Points p{{10, 200}, {90, 20}, {300, 280}, {150, 250}, {390, 40}};
    auto controls = lineOf(p);
    controls[1].gap = true;
    const FlatSpline curve = flattenSpline(controls, {.canvas = {400, 300}});

    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(curve.points[curve.knots[i]], controls[i]);
    for (int i = 0; i < std::ssize(curve.points); ++i)
        EXPECT_EQ(curve.points[i].gap, i >= curve.knots[1] && i < curve.knots[2]);
    // The formula needs a control point beyond each end of a span, so the two inner spans are
    // compared.
    for (const int i : {1, 2}) {
        for (double t = 0; t < 1; t += 0.01) {
            const PointF a = p[i - 1], b = p[i], c = p[i + 1], d = p[i + 2];
            const PointF exact = b + ((c - a) + (a * 2 - b * 5 + c * 4 - d + (b * 3 - a - c * 3 + d) * t) * t) * t / 2;
            EXPECT_LE(distanceTo(curve.points, exact), 0.5);
        }
    }
}

TEST(Spline, OvershootsOnlyWhereItsMonotonicityAllows) {
    const auto controls = lineOf({{0, 0}, {5, 200}, {200, 205}, {210, 205}, {215, 290}});
    ASSERT_EQ(monotonicityOf(controls), kMonotonicXY);
    for (const Monotonicity mode : {kMonotonicNone, kMonotonicX, kMonotonicY, kMonotonicXY})
        EXPECT_EQ(monotonicityOf(flattenSpline(controls, {0, mode, {400, 300}}).points) & mode, mode);
    // Without this the loop would also pass if no curve ever overshot.
    EXPECT_EQ(monotonicityOf(flattenSpline(controls, {0, kMonotonicNone, {400, 300}}).points), kMonotonicNone);
}

TEST(Spline, SpendsNoPointsOffTheCanvas) {
    const auto controls = lineOf({{0, 1e6}, {100, 2e6}, {200, 1e6}});
    // The canvas ends at y = 300 and the curve stays near a million, so the controls alone are
    // left.
    EXPECT_EQ(flattenSpline(controls, {.canvas = {400, 300}}).points, controls);
}

TEST(Spline, HotSpotStretchReachesHalfWayByLength) {
    const Points line{{0, 0}, {2, 0}, {20, 0}, {20, 8}};
    // From corner 0 to 2 the line is 20 long, half of it 10; from 2 to 3 it is 8 long, half of it
    // 4.
    EXPECT_EQ(rounded(stretchAround(line, 0, 2, 3)), (Points{{10, 0}, {20, 0}, {20, 4}}));
}

TEST(ColumnReducer, KeepsExtremesAndTheEndsOfRuns) {
    struct Recorder {
        void addPoint(PointF, int position) { positions.push_back(position); }
        // Positions start at 0, so -1 can stand for a gap.
        void addGap() { positions.push_back(-1); }
        std::vector<int> positions;
    } recorder;
    // Two adjacent columns, one apart from them, a gap, and a single point.
    const Points points{{0, 5}, {0, 9}, {0, 6}, {0, 1}, {0, 4}, {1, 4},       {1, 2},
                        {1, 8}, {1, 7}, {3, 0}, {3, 1}, {3, 2}, {0, NoValue}, {4, 3}};
    ColumnReducer reducer(recorder);
    for (int i = 0; i < std::ssize(points); ++i)
        points[i].y == NoValue ? reducer.addGap() : reducer.addPoint(points[i], i);
    // No later point closes the last column, so it is closed here.
    reducer.finish();
    // Column 0 keeps its first point and its extremes 9 and 1, but not its last, as column 1
    // adjoins. Column 1 keeps 2 and 8 and its last point, because the run ends there. In column 3
    // the ends are the extremes.
    EXPECT_EQ(recorder.positions, (std::vector{0, 1, 3, 6, 7, 8, 9, 11, -1, 13}));
}

TEST(Polygons, AreCutAtEachSide) {
    const std::pair<Points, Points> cases[] = {
        {{{5, -3}, {13, 5}, {5, 13}, {-3, 5}}, {{8, 0}, {10, 2}, {10, 8}, {8, 10}, {2, 10}, {0, 8}, {0, 2}, {2, 0}}},
        {{{0, 2}, {-5, 5}, {0, 8}, {4, 5}}, {{0, 2}, {0, 8}, {4, 5}}},
        {{{11, 0}, {20, 0}, {20, 5}}, {}},
    };
    // Copied, as the polygon is cut in place.
    for (auto [polygon, expected] : cases) {
        Points scratch;
        clipPolygon(polygon, {0, 0, 10, 10}, scratch);
        EXPECT_EQ(polygon, expected);
    }
}

TEST(LineBand, IsMitredBevelledOrCutOff) {
    // With a half width of 5, a right angle keeps its outer mitre. At 143 degrees the tip is cut
    // off across the bisector, 5 pixels from the joint. The arm to (-8, 6) is 10 long, shorter
    // than the inner mitre's 15, so its end edge from (-5, 10) to (-11, 2) stops where it meets
    // the bisector, near (-10, 3.3).
    const std::pair<LineJoint, Points> cases[] = {
        {{{-20, 0}, {0, 0}, {20, 0}}, {{-20, -5}, {0, -5}, {20, -5}, {20, 5}, {0, 5}, {-20, 5}}},
        {{{-20, 0}, {0, 0}, {0, 20}}, {{-20, -5}, {5, -5}, {5, 20}, {-5, 20}, {-5, 5}, {-20, 5}}},
        {{{-20, 0}, {0, 0}, {0, -20}}, {{-20, 5}, {5, 5}, {5, -20}, {-5, -20}, {-5, -5}, {-20, -5}}},
        // A turn of 143 degrees, whose inner mitre lies 15 pixels back.
        {{{-40, 0}, {0, 0}, {-32, 24}}, {{-40, -5}, {4, -5}, {6, 2}, {-29, 28}, {-35, 20}, {-15, 5}, {-40, 5}}},
        {{{-40, 0}, {0, 0}, {-8, 6}}, {{-40, -5}, {4, -5}, {6, 2}, {-5, 10}, {-10, 3}, {-15, 5}, {-40, 5}}},
        // The first point of a line, and a line that turns straight back.
        {{{0, 0}, {0, 0}, {20, 0}}, {{-5, -5}, {-5, 5}, {20, 5}, {20, -5}}},
        {{{20, 0}, {0, 0}, {10, 0}}, {{-5, -5}, {-5, 5}, {20, 5}, {20, -5}}},
    };
    for (const auto& [joint, expected] : cases) {
        Points outline;
        outlineBand(outline, joint, 5);
        EXPECT_EQ(rounded(outline), expected) << joint.after.x << ", " << joint.after.y;
    }
}

TEST(LineBand, AlongACurveHasASideWhereTheDirectionIsUndefined) {
    Points reversing, still;
    outlineBand(reversing, Points{{0, 0}, {0, 9}, {0, 4}}, 2);
    // At (0, 9) the two directions cancel out and the earlier one holds, so the first side stays
    // at x = -2. At the last point the line runs back, and the sides change places.
    EXPECT_EQ(reversing, (Points{{-2, 0}, {-2, 9}, {2, 4}, {-2, 4}, {2, 9}, {2, 0}}));
    outlineBand(still, Points{{3, 3}, {3, 3}}, 2);
    // A line without length is treated as running to the right, with its sides at y = 5 and y = 1.
    EXPECT_EQ(still, (Points{{3, 5}, {3, 5}, {3, 1}, {3, 1}}));
}

TEST(LineRibbon, CoversExactlyItsFaces) {
    // The fixed seed, the plain remainder and the braces around the two calls below, which fix
    // their order, make the curves repeatable.
    std::mt19937 random(1);
    const auto between = [&](int low, int high) { return double(low + int(random() % (high - low + 1))); };
    const PointF depth{6, -6};
    for (int round = 0; round < 200; ++round) {
        // Small steps make shared corners, collinear edges and pieces that are seen edge on.
        Points curve{{0, 0}};
        const bool isJoint = round % 2 == 0;
        for (int i = isJoint ? 2 : 5; i > 0; --i)
            curve.push_back(curve.back() + PointF{between(0, 4), between(-6, 6)} * 2);

        Points outline;
        if (isJoint)
            outlineRibbon(outline, LineJoint{curve[0], curve[1], curve[2]}, depth);
        else
            outlineRibbon(outline, curve, depth);

        // These samples keep clear of every edge.
        int wrong = 0;
        // Five steps of at most 8 by 12 pixels and the depth reach from x = 0 to 46 and from y =
        // -66 to 60; the samples have to span that.
        for (double x = -2 + 1.0 / 13; x < 48; ++x) {
            for (double y = -66.5; y < 60; ++y) {
                // A point is on the ribbon when the curve passes in front of it.
                bool covered = false;
                for (std::size_t i = 1; i < curve.size(); ++i) {
                    // p is split into a share of the step and a share of the depth. A piece
                    // parallel to the depth divides by 0, and the infinities or NaN fail the range
                    // tests, so seen edge on it covers nothing.
                    const PointF step = curve[i] - curve[i - 1], p = PointF{x, y} - curve[i - 1];
                    const double along = cross(p, depth) / cross(step, depth),
                                 back = cross(step, p) / cross(step, depth);
                    covered |= along >= 0 && along <= 1 && back >= 0 && back <= 1;
                }
                wrong += covered != contains(outline, {x, y});
            }
        }
        EXPECT_EQ(wrong, 0) << "round " << round;
    }
}

}  // namespace
}  // namespace zovella
