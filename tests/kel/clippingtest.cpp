/*
 * Tests the clipping of segments and polygons to a rectangle, above all with coordinates around
 * 1e300, where subtracting or multiplying carelessly loses the small end or overflows. Segments
 * come back as an optional pair of ends in their original direction. Polygons are clipped in place
 * with the help of a scratch vector, and the expected corners are worked out from the slopes of
 * the edges.
 */
#include "engine/kel/clipping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zovella {
namespace {

TEST(ClipSegment, KeepsThePartWithinTheRectangleInItsDirection) {
    const Rect bounds{0, 0, 100, 50};
    using Ends = std::optional<std::pair<PointF, PointF>>;
    // "In and out" falls 75 over a run of 300, so it meets x = 0 at y = 25 and y = 0 at x = 100.
    // "From a far corner" has slope 1 and must still end at exactly (60, 40), which puts its entry
    // at (20, 0). "Between far corners" touches the rectangle in one point and yields a segment of
    // no length, not nullopt.
    const struct {
        const char* name;
        PointF from, to;
        Ends expected;
    } cases[] = {
        {"inside", {10, 10}, {90, 40}, std::pair{PointF{10, 10}, PointF{90, 40}}},
        {"out through one side", {50, 25}, {250, 25}, std::pair{PointF{50, 25}, PointF{100, 25}}},
        {"in and out", {-100, 50}, {200, -25}, std::pair{PointF{0, 25}, PointF{100, 0}}},
        {"far off at a slant", {0, 10}, {1e300, 1e298}, std::pair{PointF{0, 10}, PointF{100, 11}}},
        {"far off at both ends", {-1e300, 0}, {1e300, 50}, std::pair{PointF{0, 25}, PointF{100, 25}}},
        {"far off at both ends, steep", {60, 1e300}, {40, -1e300}, std::pair{PointF{50, 50}, PointF{50, 0}}},
        {"from a far corner", {-1e300, -1e300}, {60, 40}, std::pair{PointF{20, 0}, PointF{60, 40}}},
        {"between far corners", {1e300, -1e300}, {-1e300, 1e300}, std::pair{PointF{0, 0}, PointF{0, 0}}},
        {"from a denormal beside a side to far off",
         {-5e-324, 30},
         {60, -1e300},
         std::pair{PointF{0, 30}, PointF{0, 0}}},
        {"between far corners, aside", {-1e300, -1e300 + 2e284}, {1e300, 1e300 + 2e284}, std::nullopt},
        {"beside", {-10, -10}, {-10, 60}, std::nullopt},
        {"past a corner", {90, -20}, {120, 10}, std::nullopt},
        {"to infinity", {10, 10}, {INFINITY, 10}, std::nullopt},
        {"from nowhere", {NAN, 10}, {10, 10}, std::nullopt},
    };
    for (const auto& c : cases) {
        const Ends clipped = clipSegment(c.from, c.to, bounds);
        ASSERT_EQ(clipped.has_value(), c.expected.has_value()) << c.name;
        // The assertion above has shown that both optionals agree, so past this line both hold a
        // pair.
        if (!clipped) continue;
        EXPECT_NEAR(clipped->first.x, c.expected->first.x, 1e-9) << c.name;
        EXPECT_NEAR(clipped->first.y, c.expected->first.y, 1e-9) << c.name;
        EXPECT_NEAR(clipped->second.x, c.expected->second.x, 1e-9) << c.name;
        EXPECT_NEAR(clipped->second.y, c.expected->second.y, 1e-9) << c.name;
    }
}

TEST(ClipPolygon, KeepsWhereEdgesBetweenFarCornersCross) {
    // A triangle whose sides from (40, 10) go straight down and up to the left at 45 degrees, and whose third side
    // joins their far ends a long way to the left.
    std::vector<PointF> polygon = {{40, 10}, {40, 1e300}, {-1e300, -1e300}}, scratch;
    clipPolygon(polygon, {0, 0, 100, 50}, scratch);
    // The side going up to the left follows y = x - 30 and so enters at (30, 0). The third side
    // passes far to the left, which leaves the rectangle's two left corners inside.
    const PointF expected[] = {{0, 0}, {30, 0}, {40, 10}, {40, 50}, {0, 50}};
    // Matching in both directions leaves the starting corner, the order and repeated corners open.
    for (const PointF corner : expected) {
        EXPECT_TRUE(std::ranges::any_of(polygon, [&](PointF p) { return length(p - corner) < 1e-9; }))
            << corner.x << ',' << corner.y;
    }
    for (const PointF p : polygon) {
        EXPECT_TRUE(std::ranges::any_of(expected, [&](PointF corner) { return length(p - corner) < 1e-9; }))
            << p.x << ',' << p.y;
    }
}

TEST(ClipPolygon, CutsEdgesToCornersFarOffWhereTheyCross) {
    // A triangle with a corner far up and to the right: its edges run at 45 degrees from the other two corners.
    constexpr int kLimit = (1 << 30) - 1;
    std::vector<PointF> polygon = {{40, 70}, {1e300, -1e300}, {190, 50}}, scratch;
    clipPolygon(polygon, {-kLimit, -kLimit, kLimit, kLimit}, scratch);
    // The far corner gives way to two crossings with the right side: from (40, 70) down at 45
    // degrees, y at kLimit is 70 - (kLimit - 40) = 110 - kLimit.
    const std::vector<PointF> expected = {{40, 70}, {kLimit, 110.0 - kLimit}, {kLimit, 240.0 - kLimit}, {190, 50}};
    ASSERT_EQ(polygon.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Near 2^30 neighbouring doubles lie about 1.2e-7 apart, so for the far corners this
        // tolerance demands the exact value.
        EXPECT_NEAR(polygon[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(polygon[i].y, expected[i].y, 1e-9) << i;
    }
}

}  // namespace
}  // namespace zovella
