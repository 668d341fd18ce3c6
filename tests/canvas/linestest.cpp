#include <gtest/gtest.h>
#include <zovella/constants.h>

#include <cmath>
#include <random>

#include "engine/kel/geometry.h"
#include "tests/support/picture.h"

namespace zovella::test {
namespace {

TEST(PlainLine, HasTheNearestPixelOfEachColumnFromEitherEnd) {
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        const int dx = 1 + random() % 15, dy = random() % (dx + 1);
        const auto expected = makeCanvas(16, 16), forward = plainCanvas(16, 16), backward = plainCanvas(16, 16);
        for (int x = 0; x <= dx; ++x) expected->pixel(x, (2 * x * dy + dx) / (2 * dx), 0);
        forward->line(0, 0, dx, dy, 0, 1);
        backward->line(dx, dy, 0, 0, 0, 1);
        ASSERT_EQ(picture(*forward), picture(*expected));
        ASSERT_EQ(picture(*backward), picture(*expected));
    }
}

TEST(PlainLine, RoundsHalvesUpAndIsCutAtTheCanvas) {
    const auto canvas = plainCanvas(5, 4);
    canvas->line(2.5, -1e12, 2.5, 1e12, 0xFF0000, 1);
    canvas->line(-6, -1, 2, 3, 0, 1);
    canvas->line(-5, 0, -0.1, 3, 0x0000FF, 9);
    EXPECT_EQ(picture(*canvas), Picture({"...R.", "...R.", "#..R.", ".##R."}));
}

TEST(Line, PutsTheLargerHalfOfAnEvenWidthLeftOfItsDirection) {
    for (const bool antiAlias : {false, true}) {
        const auto canvas = makeCanvas(9, 4);
        canvas->setAntiAlias(antiAlias, kAutoAntiAlias);
        canvas->line(0, 1, 1, 1, 0xFF0000, 2);
        canvas->line(3, 1, 2, 1, 0x0000FF, 2);
        canvas->line(6, 0, 6, 1, 0xFF0000, 2);
        canvas->line(6, 3, 6, 2, 0x0000FF, 2);
        EXPECT_EQ(picture(*canvas), Picture({"RR....RR.", "RRBB..RR.", "..BB.BB..", ".....BB.."}));
    }
}

TEST(Line, StartsItsDashesAtTheFirstPointAndCarriesThemAcrossJoints) {
    for (const bool antiAlias : {false, true}) {
        const auto canvas = makeCanvas(10, 3);
        canvas->setAntiAlias(antiAlias, kAutoAntiAlias);
        constexpr int kThreeOnTwoOff = 0x0302;
        canvas->line(9, 0, 0, 0, canvas->dashLineColor(0, kThreeOnTwoOff), 1);
        const int dash = canvas->dashLineColor(0, kThreeOnTwoOff);
        canvas->initLineTo();
        canvas->lineTo(0, 2, 4, 2, dash, 1);
        canvas->lineTo(4, 2, 9, 2, dash, 1);
        EXPECT_EQ(picture(*canvas), Picture({"..###..###", "..........", "###..###.."}));
    }
}

TEST(SmoothLine, SharesItselfBetweenRowsAndLightensItsEnds) {
    const auto canvas = makeCanvas(5, 4, kTransparent);
    canvas->line(0, 1.5, 4, 1.5, 0, 1);
    EXPECT_EQ(picture(*canvas, {{127u << 24, '+'}, {180u << 24, '-'}}), Picture({"     ", "-+++-", "-+++-", "     "}));
}

TEST(SmoothLine, WeightsPixelsByTheirDistanceFromTheLine) {
    const PointF lines[][2] = {{{1.2, 3.3}, {18.4, 12.9}}, {{15.5, 18}, {9.1, 1}}, {{-30, 25}, {40, -3}}};
    for (const auto& [a, b] : lines) {
        const auto canvas = makeCanvas(20, 20, kTransparent);
        canvas->line(a.x, a.y, b.x, b.y, 0, 1);
        for (int y = 5; y < 15; ++y) {
            for (int x = 3; x < 17; ++x) {
                const double distance =
                    std::abs((x - a.x) * (b.y - a.y) - (y - a.y) * (b.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
                EXPECT_NEAR(transparencyOf(canvas->getPixel(x, y)), 255 * std::min(distance, 1.0), 9) << x << ',' << y;
            }
        }
    }
}

TEST(SmoothLine, LeavesWholeDiagonalsCrisp) {
    const auto canvas = makeCanvas(3, 3);
    canvas->line(0, 2, 2, 0, 0, 1);
    EXPECT_EQ(picture(*canvas), Picture({"..#", ".#.", "#.."}));
}

TEST(Polyline, BevelsTheCornerOfSegmentsThatJoin) {
    const Picture joined{"#####...", "######..", "#######.", "#######.", "...####."};
    const Picture notched{"#####...", "#####...", "#######.", "#######.", "...####."};
    const auto turnDown = [](auto between) {
        const auto canvas = plainCanvas(8, 5);
        canvas->initLineTo();
        canvas->lineTo(0, 2, 4, 2, 0, 4);
        between(*canvas);
        canvas->lineTo(4, 2, 4, 4, 0, 4);
        return picture(*canvas);
    };
    EXPECT_EQ(turnDown([](DrawArea&) {}), joined);
    EXPECT_EQ(turnDown([](DrawArea& d) { d.lineTo(0, 0, 1, 1, kTransparent, 4); }), joined);
    EXPECT_EQ(turnDown([](DrawArea& d) { d.initLineTo(0, 2.2, 3.6, 2.2, 4); }), joined);
    EXPECT_EQ(turnDown([](DrawArea& d) { d.initLineTo(); }), notched);
    EXPECT_EQ(turnDown([](DrawArea& d) { d.initLineTo(0, 2, 4, 2, 3); }), notched);
}

}  // namespace
}  // namespace zovella::test
