#include <gtest/gtest.h>
#include <zovella/constants.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "engine/canvas/compositing.h"
#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/raster/coveredpixels.h"
#include "engine/canvas/raster/linepainter.h"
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
    const PointF lines[][2] = {
        {{1.2, 3.3}, {18.4, 12.9}}, {{15.5, 18}, {9.1, 1}}, {{-30, 25}, {40, -3}}, {{-1e300, 3}, {1e300, 16}}};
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

TEST(SmoothLine, PaintsALineFromFarOffAsTheSameLineFromNearBy) {
    const struct {
        PointF from, to, nearFrom, nearTo;
        int width;
    } cases[] = {
        {{-1e300, 3}, {1e300, 14}, {-50, 8.5}, {80, 8.5}, 3},
        {{12.6, 1e300}, {12.6, -1e300}, {12.6, 50}, {12.6, -50}, 2},
        // An infinite end gives the line its direction.
        {{INFINITY, 5.7}, {3, 9.2}, {80, 9.2}, {3, 9.2}, 1},
    };
    for (const auto& c : cases) {
        const auto far = makeCanvas(30, 20), near = makeCanvas(30, 20);
        far->line(c.from.x, c.from.y, c.to.x, c.to.y, 0x0000FF, c.width);
        near->line(c.nearFrom.x, c.nearFrom.y, c.nearTo.x, c.nearTo.y, 0x0000FF, c.width);
        EXPECT_EQ(pixelsOf(*far), pixelsOf(*near)) << c.from.x << ',' << c.from.y;
    }
}

TEST(SmoothLine, RoundsEachPixelsCoverageToSixteenthsUpToOnePixelAway) {
    // A line along a row or a column, `offset` past a pixel centre: the transparencies of the pixel before it, the
    // centre and the pixel after it, halfway along.
    const struct {
        double offset;
        int before, centre, after;
    } cases[] = {{0, 255, 0, 255}, {0.16, 255, 47, 207}, {0.22, 255, 63, 191}, {0.45, 255, 111, 143}};
    for (const auto& c : cases) {
        for (const bool steep : {false, true}) {
            const auto canvas = makeCanvas(10, 10, kTransparent);
            const double across = 3 + c.offset;
            if (steep)
                canvas->line(across, 0, across, 9, 0, 1);
            else
                canvas->line(0, across, 9, across, 0, 1);
            const auto at = [&](int step) {
                return transparencyOf(steep ? canvas->getPixel(3 + step, 5) : canvas->getPixel(5, 3 + step));
            };
            EXPECT_EQ((std::array{at(-1), at(0), at(1)}), (std::array{c.before, c.centre, c.after}))
                << c.offset << (steep ? " steep" : "");
        }
    }
}

TEST(Line, PaintsTheEdgeRowsAndColumnsAsAnyOther) {
    // Lines along the canvas's first or last row or column, or just beyond it but near enough to paint on it, drawn on
    // a 20 x 10 canvas and again 5 pixels in from the edges of a 30 x 20 one. A thin line that hugs the edge from a
    // hair beyond it paints nothing past the edge, yet its walk passes there and must not look beyond the pixels.
    const struct {
        PointF from, to;
        int width;
    } lines[] = {
        {{2, 9}, {17, 9.4}, 1},      {{17, 9.45}, {2, 8.7}, 1},     {{1, -0.4}, {18, 0.2}, 1},
        {{18, -0.5}, {1, -0.1}, 1},  {{0.3, 1}, {-0.45, 8}, 1},     {{-0.2, 9}, {0, 0}, 1},
        {{19.4, 1}, {19, 8}, 1},     {{19.2, 8}, {19.4, 2}, 1},     {{2, 10.2}, {17, 9.7}, 1},
        {{1, -1.4}, {18, -0.8}, 3},  {{-1.3, 1}, {-0.6, 8}, 2},     {{20.1, 8}, {20.4, 1}, 3},
        {{-1.5, 9}, {-0.2, 0.5}, 4}, {{-0.01, 0.2}, {-0.01, 8}, 1}, {{1, -0.02}, {18, -0.01}, 1},
    };
    for (const bool antiAlias : {false, true}) {
        for (const auto& [from, to, width] : lines) {
            const auto edge = makeCanvas(20, 10), inside = makeCanvas(30, 20);
            edge->setAntiAlias(antiAlias, kAutoAntiAlias);
            inside->setAntiAlias(antiAlias, kAutoAntiAlias);
            edge->line(from.x, from.y, to.x, to.y, 0x0000FF, width);
            inside->line(from.x + 5, from.y + 5, to.x + 5, to.y + 5, 0x0000FF, width);
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 20; ++x)
                    ASSERT_EQ(edge->getPixel(x, y), inside->getPixel(x + 5, y + 5))
                        << from.x << ',' << from.y << " to " << to.x << ',' << to.y << " at " << x << ',' << y;
        }
    }
}

/// A colour that a brush gives to every pixel that it is asked for, which makes a line find each pixel's coverage on
/// its own rather than share it along the line.
int everyPixel(DrawArea& canvas, int color) {
    constexpr int kOneOnNoneOff = 0x0100;
    return canvas.dashLineColor(color, kOneOnNoneOff);
}

TEST(SmoothLine, SharesCoverageAlongItselfWithoutChangingAPixel) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> position(-20, 140);
    // Lines close to an axis keep their coverage longest, and step across only now and then; others change both often.
    constexpr double kAcross[] = {0.013, -0.05, 0.2, -0.7, 1.5, -3, 40, -90};
    for (const Color color : {0x00FF3333u, 0x80336699u}) {
        const auto draw = [&](bool shared) {
            std::mt19937 again = random;
            const auto canvas = makeCanvas(120, 120);
            for (int y = 0; y < 120; y += 7) canvas->hline(0, 119, y, 0x40C0C0C0);
            canvas->setClipRect(3, 2, 110, 115);
            const int ink = shared ? int(color) : everyPixel(*canvas, int(color));
            for (int i = 0; i < 400; ++i) {
                const double x = position(again), y = position(again), far = position(again);
                const double across = kAcross[i % std::size(kAcross)];
                if (i % 2 == 0)
                    canvas->line(x, y, x + across, far, ink, 1);
                else
                    canvas->line(x, y, far, y + across, ink, 1);
            }
            return pixelsOf(*canvas);
        };
        EXPECT_EQ(draw(true), draw(false)) << std::hex << color;
    }
}

TEST(SmoothLine, PaintsShortLinesInEveryDirectionAsEachPixelAlone) {
    // Short lines turning all the way round, some of them brushing the clip, as a dense curve draws them.
    for (const Color color : {0x00FF3333u, 0x80336699u}) {
        const auto draw = [&](bool plain) {
            const auto canvas = makeCanvas(60, 60);
            canvas->setClipRect(10, 10, 49, 49);
            const int ink = plain ? int(color) : everyPixel(*canvas, int(color));
            for (int i = 0; i < 600; ++i) {
                const double angle = i * 0.37, radius = 8 + i % 23, length = 0.3 + i % 17;
                const double x = 30 + radius * std::cos(angle), y = 30 + radius * std::sin(angle * 1.1);
                canvas->line(x, y, x + length * std::cos(angle * 3), y + length * std::sin(angle * 3), ink, 1);
            }
            return pixelsOf(*canvas);
        };
        EXPECT_EQ(draw(true), draw(false)) << std::hex << color;
    }
}

TEST(SmoothLine, PaintsDenseLinesOverTheirOwnColourAsEachPixelAlone) {
    // Lines zigzagging across a ring, as a long noisy curve draws them: soon most of them lie over pixels that their
    // colour holds already, or nearly holds, and some cross the clip. Half of the canvas starts in the colour. In a
    // run, most of them lie close beside one found over the colour already; now and then one in another colour, a
    // brush or a thick one paints over the ring. The short lines cross a few pixels each; the long ones jump across
    // a wide ring, nearly along its radius, as a rough polar line's do, and hundreds lie within each pixel's turn.
    const struct {
        const char* name;
        int side;
        double radius, noise, turn;
    } rings[] = {{"short", 60, 20, 4, 0.004}, {"long", 120, 36, 22, 0.0001}};
    enum Painted { kPlain, kInRun, kByBrush };
    for (const auto& ring : rings)
        for (const Color color : {0x00FF3333u, 0x80336699u}) {
            const auto draw = [&](Painted painted) {
                std::mt19937 random(5);
                std::uniform_real_distribution<double> noise(-ring.noise, ring.noise);
                const int side = ring.side;
                const double centre = side / 2.0;
                const auto canvas = makeCanvas(side, side);
                canvas->rect(0, 0, side / 2 - 1, side - 1, int(rgbOf(color)), int(rgbOf(color)));
                canvas->setClipRect(10, 10, side - 11, side - 11);
                const int ink = painted == kByBrush ? everyPixel(*canvas, int(color)) : int(color);
                const int dash = canvas->dashLineColor(0x00CC00);
                // A run of as many lines as it takes for the painter to ask.
                const LineRun run(DrawAreaImpl::of(*canvas).lines(),
                                  painted == kInRun ? 4 * std::size_t(side) * std::size_t(side) : 0);
                canvas->initLineTo();
                PointF from{centre + ring.radius, centre};
                for (int i = 1; i <= 3000; ++i) {
                    const double angle = i * ring.turn, radius = ring.radius + noise(random);
                    const PointF to{centre + radius * std::cos(angle), centre + radius * std::sin(angle)};
                    const int other = i % 997 == 0 ? 0x0000FF : i % 1499 == 0 ? dash : ink;
                    canvas->lineTo(from.x, from.y, to.x, to.y, other, i % 1201 == 0 ? 3 : 1);
                    from = to;
                }
                return pixelsOf(*canvas);
            };
            const auto alone = draw(kByBrush);
            EXPECT_EQ(draw(kPlain), alone) << ring.name << " " << std::hex << color;
            EXPECT_EQ(draw(kInRun), alone) << ring.name << " " << std::hex << color;
        }
}

TEST(SmoothLine, PaintsTheOnePixelOfEachColumnThatLacksItsColour) {
    // A line over its own colour but for one pixel, at each place across the column nearest its middle: the top, the
    // middle or the bottom of a column three pixels across (steeper than about a quarter), or of one two across. Short
    // alone, long in a run, which remembers it.
    const struct {
        const char* name;
        double slope;
        int across;
    } cases[] = {{"three across, bottom", 0.5, 1},
                 {"three across, middle", 0.5, 0},
                 {"three across, top", 0.5, -1},
                 {"two across, bottom", 0.1, 1},
                 {"two across, top", 0.1, 0}};
    for (const auto& c : cases)
        for (const double length : {3.0, 40.0}) {
            const auto draw = [&](bool plain) {
                const auto canvas = makeCanvas(60, 60, 0x336699);
                const int ink = plain ? 0x336699 : everyPixel(*canvas, 0x336699);
                // Through (30, 35.05), which the top pixel of a steep column lies just within.
                const double x = 30 - length / 2, y = 35.05 - c.slope * length / 2;
                canvas->pixel(30, 35 + c.across, 0xFFCC00);
                const LineRun run(DrawAreaImpl::of(*canvas).lines(), length > 4 ? 4 * 60 * 60 : 0);
                canvas->initLineTo();
                canvas->lineTo(x, y, x + length, y + c.slope * length, ink, 1);
                return pixelsOf(*canvas);
            };
            EXPECT_EQ(draw(true), draw(false)) << c.name << " " << length;
        }
}

TEST(SmoothLine, PaintsAPixelThatLacksItsColourJustWithinItsReachAcrossTheColumn) {
    // A line over its own colour but for one pixel, whose centre lies across its column a hair nearer than the line
    // paints: 31/32 of a pixel from it, times the secant of its angle. Short alone, long in a run, at slopes from level
    // to diagonal, where the secant's bound 1 + slope² / 2 lies farthest from it.
    for (const double slope : {0.0, 0.3, 0.7, 1.0})
        for (const double length : {4.0, 40.0}) {
            const auto draw = [&](bool plain) {
                const auto canvas = makeCanvas(60, 60, 0x336699);
                const int ink = plain ? 0x336699 : everyPixel(*canvas, 0x336699);
                const double y = 31 - (31.0 / 32 * std::sqrt(1 + slope * slope) - 1e-7);
                canvas->pixel(30, 31, 0xFFCC00);
                const LineRun run(DrawAreaImpl::of(*canvas).lines(), length > 4 ? 4 * 60 * 60 : 0);
                canvas->initLineTo();
                canvas->lineTo(30 - length / 2, y - slope * length / 2, 30 + length / 2, y + slope * length / 2, ink,
                               1);
                return pixelsOf(*canvas);
            };
            const auto alone = draw(false);
            EXPECT_NE(alone[31 * 60 + 30], 0xFFCC00u) << slope << " " << length;
            EXPECT_EQ(draw(true), alone) << slope << " " << length;
        }
}

TEST(SmoothLine, PaintsAsItsBrushDoesAHairWithinOrBeyondItsReachAcrossTheColumn) {
    // The canvas holds the line's colour but for one pixel, which the line passes a hair within or beyond its reach
    // across the pixel's column, 31/32 of a pixel times the secant of its angle: level to diagonal, either way across
    // and along, steep or not, from a point to tens of columns, in a clip that ends at the pixel or leaves it out,
    // opaque or translucent. First a line close beside it passes the pixel just out of reach, so that in a run the
    // line that comes back over it lies beside one found over its colour.
    constexpr int kSide = 60, kU = 30, kV = 31;
    const auto reach = [](double slope) { return 31.0 / 32 * std::sqrt(1 + slope * slope); };
    std::mt19937 random(11);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    enum Painted { kPlain, kInRun, kByBrush };
    int reachable = 0, reached = 0;
    for (const double magnitude : {0.0, 0.05, 0.3, 0.5, 0.7, 0.95, 0.999, 1.0})
        for (const double sign : {1.0, -1.0})
            for (const bool steep : {false, true})
                for (const double hair : {-1e-4, -1e-9, 1e-9, 1e-4})
                    for (const int side : {1, -1})
                        for (int draw = 0; draw < 4; ++draw) {
                            const double slope = sign * magnitude;
                            const double length = std::array{0.0, 0.4, 1.0, 2.0, 3.0, 12.0, 40.0}[random() % 7];
                            const double before = length * std::array{0.0, 0.5, 1.0, uniform(0, 1)}[random() % 4];
                            const bool reversed = random() % 2 != 0;
                            const int clip = int(random() % 4);  // none, ending at the pixel across or along, past it
                            const Color color = random() % 2 ? 0x00336699 : 0x80336699;
                            const double firstSlope = std::clamp(slope + uniform(-0.05, 0.05), -1.0, 1.0);
                            const double gap = uniform(0.001, 0.05);
                            // In the line's frame: u along, v across, the pixel at (kU, kV).
                            const auto vAt = [&](double s, double beyond, double u) {
                                return kV - side * (reach(s) + beyond) + s * (u - kU);
                            };
                            const auto point = [&](double u, double v) { return steep ? PointF{v, u} : PointF{u, v}; };
                            const auto picture = [&](Painted painted) {
                                const auto canvas = makeCanvas(kSide, kSide, int(rgbOf(color)));
                                const Point odd = steep ? Point{kV, kU} : Point{kU, kV};
                                canvas->pixel(odd.x, odd.y, 0xFFCC00);
                                const int across = clip == 3 ? kV - side : kV, along = clip == 2 ? kU : kSide - 1;
                                const int vLow = clip == 0  ? 0
                                                 : side > 0 ? 0
                                                            : across,
                                          vHigh = clip == 0  ? kSide - 1
                                                  : side > 0 ? across
                                                             : kSide - 1;
                                if (steep)
                                    canvas->setClipRect(vLow, 0, vHigh, along);
                                else
                                    canvas->setClipRect(0, vLow, along, vHigh);
                                const int ink = painted == kByBrush ? everyPixel(*canvas, int(color)) : int(color);
                                const LineRun run(DrawAreaImpl::of(*canvas).lines(),
                                                  painted == kInRun ? 4 * kSide * kSide : 0);
                                canvas->initLineTo();
                                const PointF a = point(kU - 23, vAt(firstSlope, gap, kU - 23)),
                                             b = point(kU + 23, vAt(firstSlope, gap, kU + 23));
                                canvas->lineTo(a.x, a.y, b.x, b.y, ink, 1);
                                PointF from = point(kU - before, vAt(slope, hair, kU - before)),
                                       to = point(kU - before + length, vAt(slope, hair, kU - before + length));
                                if (reversed) std::swap(from, to);
                                canvas->lineTo(from.x, from.y, to.x, to.y, ink, 1);
                                return pixelsOf(*canvas);
                            };
                            const auto byBrush = picture(kByBrush);
                            const bool reaches = hair < 0 && clip < 3;
                            const double u0 = kU - before, u1 = u0 + length;
                            const bool inBody = std::lround(u0) < kU && kU < std::lround(u1);
                            const Color at = steep ? byBrush[kU * kSide + kV] : byBrush[kV * kSide + kU];
                            // Where the walk starts a pixel off the line, its three pixels across may stop short of
                            // the reach.
                            if (!reaches) {
                                ASSERT_EQ(at, 0xFFCC00u) << slope << " " << length << " " << hair;
                            }
                            reachable += reaches && inBody;
                            reached += reaches && inBody && at != 0xFFCC00u;
                            const auto where = [&] {
                                return ::testing::Message() << "slope " << slope << (steep ? " steep" : "") << " hair "
                                                            << hair << " side " << side << " length " << length
                                                            << " before " << before << (reversed ? " reversed" : "")
                                                            << " clip " << clip << std::hex << " colour " << color;
                            };
                            EXPECT_EQ(picture(kPlain), byBrush) << where();
                            EXPECT_EQ(picture(kInRun), byBrush) << where();
                        }
    // Most of the lines that reach the pixel in their body paint it, so the cases lie on the edge of the reach.
    EXPECT_GT(reached, reachable * 3 / 4) << reachable;
}

/// Columns stretched from column 2 on, so that each becomes `by`.
struct Stretch {
    double by;
    double at(double x) const { return 2 + (x - 2) * by; }
    int column(double x) const { return int(std::lround(at(x))); }
};

TEST(Polyline, RunRepaintsASegmentThatReachesPastTheLineFoundOverItsColour) {
    // Rows 0 to 5 hold the colour but for one pixel, so that the first level line along row 5 is found over it; the
    // second reaches a pixel that does not hold it, or follows a change that the first does not know of. Each case is
    // drawn a few columns long, and stretched to tens of columns, as far as a run looks.
    constexpr Color kInk = 0x00FF3333;
    using Between = void (*)(DrawArea&, const Stretch&);
    const struct {
        const char* name;
        double firstEnd;
        PointF from, to;
        Point white;
        Between between;
    } cases[] = {
        {"a little across", 9, {3, 5.25}, {9, 5.25}, {-1, -1}, [](DrawArea&, const Stretch&) {}},
        {"turned", 9, {3, 5}, {9, 5.3}, {-1, -1}, [](DrawArea&, const Stretch&) {}},
        // Steep enough, a line a hair from the one found reaches one pixel farther across its column, into row 6.
        {"steeper close beside it", 9, {4.96, 5.01}, {5.04, 5.03}, {-1, -1}, [](DrawArea&, const Stretch&) {}},
        // Found over the colour in its turn, a sloping line lies closest to row 6 at its far end.
        {"beside a sloping one",
         9,
         {3, 4.7},
         {9, 5.1},
         {-1, -1},
         [](DrawArea& d, const Stretch& x) { d.lineTo(2, 4.6, x.at(9), 5, int(kInk), 1); }},
        // The line found lies closest to row 6 at its first column, the one that the second comes closer to.
        {"beside one closest at its first column",
         9,
         {2, 5.033},
         {9, 4.633},
         {-1, -1},
         [](DrawArea& d, const Stretch& x) { d.lineTo(2, 5, x.at(9), 4.6, int(kInk), 1); }},
        {"longer", 8, {2, 5}, {10.4, 5}, {10, 5}, [](DrawArea&, const Stretch&) {}},
        {"clip widened",
         13.4,
         {2, 5},
         {13.4, 5},
         {12, 5},
         [](DrawArea& d, const Stretch& x) { d.setClipRect(0, 0, x.column(15), 9); }},
        {"another colour",
         9,
         {2, 5},
         {9, 5},
         {-1, -1},
         [](DrawArea& d, const Stretch& x) { d.lineTo(x.at(2), 5, x.at(9), 5, 0x0000FF, 1); }},
        {"thick",
         9,
         {2, 5},
         {9, 5},
         {-1, -1},
         [](DrawArea& d, const Stretch& x) { d.lineTo(x.at(2), 5, x.at(9), 5, 0x0000FF, 3); }},
        {"another colour alone",
         9,
         {2, 5},
         {9, 5},
         {-1, -1},
         [](DrawArea& d, const Stretch& x) { d.line(x.column(2), 5, x.column(9), 5, 0x0000FF, 1); }},
        {"another colour in a batch",
         9,
         {2, 5},
         {9, 5},
         {-1, -1},
         [](DrawArea& d, const Stretch& x) {
             const LineBatch batch(DrawAreaImpl::of(d).lines(), LineBatch::kWorthwhile);
             d.lineTo(x.at(2), 5, x.at(9), 5, 0x0000FF, 1);
         }},
    };
    for (const Stretch x : {Stretch{1}, Stretch{10}})
        for (const auto& c : cases) {
            const auto draw = [&](bool run) {
                const int width = x.column(15) + 1;
                const auto canvas = makeCanvas(width, 10);
                canvas->rect(0, 0, width - 1, 5, int(kInk), int(kInk));
                if (c.white.x >= 0) canvas->pixel(x.column(c.white.x), c.white.y, 0xFFFFFF);
                canvas->setClipRect(0, 0, x.column(11), 9);
                // A run of as many lines as it takes for the painter to ask.
                const std::size_t lines = std::max(LineBatch::kWorthwhile, 4 * std::size_t(width) * 10);
                const LineRun inRun(DrawAreaImpl::of(*canvas).lines(), run ? lines : 0);
                canvas->initLineTo();
                canvas->lineTo(2, 5, x.at(c.firstEnd), 5, int(kInk), 1);
                c.between(*canvas, x);
                canvas->lineTo(x.at(c.from.x), c.from.y, x.at(c.to.x), c.to.y, int(kInk), 1);
                return pixelsOf(*canvas);
            };
            const auto alone = draw(false);
            EXPECT_EQ(draw(true), alone) << c.name << ", each column " << x.by;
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

TEST(CoveredPixels, KnowsPixelsThatNoTranslucentCoatChanges) {
    // A channel of the colour, or one less, stays under every coat that lets something through; two less does not.
    for (int level = 1; level < 256; ++level) {
        const Color color = makeColor(0, level, 255 - level / 2, level / 3 + 1);
        for (int lower = 0; lower < 8; ++lower) {
            const Color near = color - ((lower & 1) << 16) - ((lower & 2) << 7) - ((lower & 4) >> 2);
            for (Color transparency = 1; transparency < 256; ++transparency) {
                ASSERT_EQ(paintOverOpaque(near, spreadChannels(color), transparency), near) << std::hex << near;
            }
        }
        if (level > 1) {
            EXPECT_NE(paintOverOpaque(color - 0x020000, spreadChannels(color), 100), color - 0x020000);
        }
    }

    CoveredPixels covered;
    const Color rgb = 0x336699;
    covered.reset({130, 70}, rgb, false);
    const struct {
        Color word;
        bool settled, inColor;
    } words[] = {{rgb, true, true}, {0x326598, true, false}, {0x316699, false, false}, {0x80336699, false, false}};
    for (const auto& w : words) {
        covered.mark(100, 20, w.word);
        EXPECT_EQ(covered.keeps({100, 20, 100, 20}, {}, true), w.settled) << std::hex << w.word;
        EXPECT_EQ(covered.keeps({100, 20, 100, 20}, {100, 20, 100, 20}, true), w.inColor) << std::hex << w.word;
        covered.forget({99, 19, 101, 21});
        EXPECT_FALSE(covered.keeps({100, 20, 100, 20}, {}, true));
    }
}

TEST(CoveredPixels, KnowsPixelsThatFaintCoatsLeaveShortOfTheColour) {
    // How far below the colour's a channel may lie and stay under each of the faint coats and every fainter one.
    constexpr int kBelow[] = {15, 7, 5, 3, 2};
    static_assert(std::size(kBelow) == CoveredPixels::kFaintCoats.size());
    for (std::size_t level = 0; level < std::size(kBelow); ++level) {
        const Color faintest = CoveredPixels::kFaintCoats[level];
        for (int colour = 0; colour < 256; ++colour) {
            const std::uint64_t over = spreadChannels(Color(colour));
            for (int below = 0; below <= std::min(colour, kBelow[level]); ++below)
                for (Color transparency = faintest; transparency < 256; ++transparency)
                    ASSERT_EQ(paintOverOpaque(Color(colour - below), over, transparency), Color(colour - below))
                        << level << ' ' << colour << ' ' << below << ' ' << transparency;
            if (colour > kBelow[level]) {
                const Color beyond = Color(colour - kBelow[level] - 1);
                EXPECT_NE(paintOverOpaque(beyond, over, faintest), beyond);
            }
            if (colour < 255) {
                EXPECT_NE(paintOverOpaque(Color(colour + 1), over, 254), Color(colour + 1));
            }
        }
    }

    CoveredPixels covered;
    const Color rgb = 0x336699;
    covered.reset({130, 70}, rgb, true);
    // The levels that keep each word: as far as the channel farthest below allows, and none for one above.
    const struct {
        Color word;
        std::size_t levels;
    } words[] = {{rgb, 5},      {0x316699, 5}, {0x336696, 4}, {0x2D6699, 2},  {0x335E99, 1},
                 {0x245A99, 1}, {0x236699, 0}, {0x336A99, 0}, {0x80336699, 0}};
    for (const auto& w : words) {
        covered.mark(100, 20, w.word);
        for (std::size_t level = 0; level < CoveredPixels::kFaintCoats.size(); ++level) {
            EXPECT_EQ(covered.faintRun(int(level), true, 100, 20, 1, 5), level < w.levels ? 1 : 0)
                << std::hex << w.word << ' ' << level;
            EXPECT_EQ(covered.faintRun(int(level), false, 20, 100, -1, 5), level < w.levels ? 1 : 0);
        }
        covered.forget({99, 19, 101, 21});
        EXPECT_EQ(covered.faintRun(0, true, 100, 20, 1, 5), 0);
    }
}

TEST(CoveredPixels, MeasuresRunsAcrossWords) {
    CoveredPixels covered;
    covered.reset({130, 70}, 0, false);
    for (int i = 0; i < 130; ++i) {
        if (i < 70 && i != 64) covered.mark(3, i, 0);
        if (i != 0 && i != 128) covered.mark(i, 69, 0);
    }
    const struct {
        bool alongColumn;
        int line, start, direction, limit, expected;
    } runs[] = {
        {true, 3, 0, 1, 100, 64},    {true, 3, 65, 1, 100, 5},       {true, 3, 69, -1, 100, 5},
        {true, 3, 63, -1, 100, 64},  {true, 3, 10, 1, 20, 20},       {true, 4, 10, 1, 20, 0},
        {false, 69, 1, 1, 200, 127}, {false, 69, 127, -1, 200, 127}, {false, 69, 129, 1, 9, 1},
        {false, 69, 129, -1, 9, 1},  {false, 69, 63, 1, 2, 2},
    };
    for (const auto& r : runs)
        EXPECT_EQ(covered.run(false, r.alongColumn, r.line, r.start, r.direction, r.limit), r.expected)
            << r.line << ' ' << r.start << ' ' << r.direction;
    // What is found around one area answers for the next ones, as far as it goes and no farther.
    for (const bool alongColumns : {true, false}) {
        EXPECT_TRUE(covered.keeps({3, 30, 3, 31}, {3, 30, 3, 30}, alongColumns));
        EXPECT_TRUE(covered.keeps({3, 0, 3, 63}, {3, 0, 3, 63}, alongColumns));
        EXPECT_FALSE(covered.keeps({3, 60, 3, 66}, {}, alongColumns));
        EXPECT_FALSE(covered.keeps({2, 30, 3, 31}, {}, alongColumns));
        EXPECT_TRUE(covered.keeps({1, 69, 127, 69}, {}, alongColumns));
        EXPECT_FALSE(covered.keeps({1, 68, 127, 69}, {}, alongColumns));
        EXPECT_FALSE(covered.keeps({0, 69, 5, 69}, {}, alongColumns));
    }
}

TEST(Polyline, PaintsTheSamePixelsWhenItsSegmentsSkipWhatTheyCovered) {
    constexpr int kWidth = 150, kHeight = 100, kPoints = 6000;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> uniform(0, 1);
    // Steep and level lines through rough data, a random walk, and both over the edges of the canvas.
    const struct {
        const char* name;
        bool level;
        double step, low, high;
    } data[] = {
        {"rough", false, 0, 5, kHeight - 5},
        {"rough across", true, 0, 5, kWidth - 5},
        {"walk", false, 0.3, 5, kHeight - 5},
        {"rough and narrow", false, 0, 45, 52},  // soon covered, so that most segments are known to change nothing
        {"over the edges", false, 0, -3, kHeight + 3},
    };
    const struct {
        Color color;
        int width;
        Rect clip;
    } pens[] = {
        {0xFF3333, 1, {0, 0, kWidth - 1, kHeight - 1}},
        {0x80336699, 1, {0, 0, kWidth - 1, kHeight - 1}},
        {0x000000, 1, {20, 10, 120, 80}},
        {0x3366CC, 2, {0, 0, kWidth - 1, kHeight - 1}},
    };
    for (const auto& d : data) {
        std::vector<PointF> points;
        double value = (d.low + d.high) / 2;
        for (int i = 0; i < kPoints; ++i) {
            value = d.step > 0 ? std::clamp(value + d.step * (2 * uniform(random) - 1), d.low, d.high)
                               : d.low + (d.high - d.low) * uniform(random);
            const double along = 2 + (d.level ? kHeight - 4 : kWidth - 4) * double(i) / kPoints;
            points.push_back(d.level ? PointF{value, along} : PointF{along, value});
        }
        for (const auto& pen : pens) {
            // The batch skips what it covered and shares coverage along each segment; the brush does neither.
            // A batch as long as the points, and one declared so dense that it follows faint coats too.
            const auto draw = [&](std::size_t lines) {
                const bool batched = lines > 0;
                const auto canvas = makeCanvas(kWidth, kHeight);
                for (int y = 0; y < kHeight; y += 9) canvas->hline(0, kWidth - 1, y, 0xC0C0C0);
                canvas->line(kWidth / 2, 0, kWidth / 2, kHeight - 1, 0x000000, 1);
                canvas->setClipRect(pen.clip.left, pen.clip.top, pen.clip.right, pen.clip.bottom);
                const int dash = canvas->dashLineColor(0x00CC00);
                const int ink = batched ? int(pen.color) : everyPixel(*canvas, int(pen.color));
                const LineBatch batch(DrawAreaImpl::of(*canvas).lines(), lines);
                canvas->initLineTo();
                for (std::size_t i = 1; i < points.size(); ++i) {
                    // Other colours, a brush among them, paint over what the line covered.
                    const int color = i % 1000 == 500 ? 0x0000FF : i % 1000 == 900 ? dash : ink;
                    const PointF a = points[i - 1], b = points[i];
                    canvas->lineTo(a.x, a.y, b.x, b.y, color, pen.width);
                }
                return pixelsOf(*canvas);
            };
            const auto alone = draw(0);
            for (const std::size_t lines : {points.size(), std::size_t(kWidth * kHeight)})
                EXPECT_EQ(draw(lines), alone)
                    << d.name << ' ' << std::hex << pen.color << ' ' << pen.width << ' ' << lines;
        }
    }
}

/// The pixels of a canvas painted in a batch of few lines, in one of lines enough to follow faint coats, and alone.
struct Batched {
    std::vector<Color> few, many, alone;
};

/// What `draw` paints on a canvas of `width` x `height`, in batches and without.
template <class Draw>
Batched batchedAndNot(int width, int height, int color, Draw draw) {
    const auto paint = [&](std::size_t lines) {
        const auto canvas = makeCanvas(width, height, color);
        const LineBatch batch(DrawAreaImpl::of(*canvas).lines(), lines);
        draw(*canvas);
        return pixelsOf(*canvas);
    };
    return {paint(LineBatch::kWorthwhile), paint(std::size_t(width) * height), paint(0)};
}

TEST(Polyline, SkipsNoPixelThatAnotherColourPaintedOver) {
    const double nan = std::nan("");
    // Rows 2 to 9 hold black, which another colour then paints over in ways that its segment alone does not tell.
    const struct {
        const char* name;
        void (*paintOver)(DrawArea&, double);
    } cases[] = {
        // Lines from far off.
        {"far off", [](DrawArea& d, double) { d.line(1, 5.4, 1e300, 5.4, 0xFF0000, 1); }},
        {"far off and steep", [](DrawArea& d, double) { d.line(10.4, 10, 10.4, -1e300, 0xFF0000, 1); }},
        // A segment that paints nothing still bevels its joint with the one before.
        {"corner",
         [](DrawArea& d, double nowhere) {
             d.initLineTo();
             d.lineTo(10, 3, 10, 6, 0, 3);
             d.lineTo(10, 6, 15, nowhere, 0xFF0000, 3);
         }},
    };
    for (const auto& c : cases) {
        const auto painted = batchedAndNot(24, 12, 0xFFFFFF, [&](DrawArea& d) {
            for (int y = 2; y <= 9; ++y) d.line(0, y, 23, y, 0, 1);
            c.paintOver(d, nan);
            for (int y = 2; y <= 9; ++y) d.line(0, y, 23, y, 0, 1);
        });
        EXPECT_EQ(painted.few, painted.alone) << c.name;
        EXPECT_EQ(painted.many, painted.alone) << c.name;
    }
}

TEST(Polyline, SkipsNoSegmentThatReachesPastTheBandItCovered) {
    // Short segments settle a band, and then segments close along its axis start and end at sub-pixel places about its
    // edges and the canvas's, where a batch tells from their ends alone whether they can change anything.
    std::mt19937 random(5);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto pick = [&](std::initializer_list<double> values) { return values.begin()[random() % values.size()]; };
    for (int round = 0; round < 200; ++round) {
        const int width = 20 + int(random() % 40), height = 10 + int(random() % 20);
        const bool steep = round % 2 == 1;
        const Color rgb = random() & 0xFFFFFF;
        const int color = int(round % 4 < 2 ? rgb : withTransparency(rgb, 1 + random() % 254));
        const double along = steep ? height : width, side = steep ? width : height;
        const double start = uniform(-2, along / 2), end = uniform(along / 2, along + 2);
        const double low = uniform(-2, side / 2), high = low + uniform(0.3, 5);
        // Each segment as a start and a change, along the band and across it.
        std::vector<std::array<double, 4>> segments;
        for (int i = 0; i < 2000; ++i) {
            const double length = uniform(-6, 6);
            segments.push_back({uniform(start, end), uniform(low, high), length, length * uniform(-1, 1) / 64});
        }
        for (int i = 0; i < 2000; ++i) {
            const double u = pick({start, end, std::round(start) + 0.5, std::round(end) - 0.5, 0, along - 1}) +
                             uniform(-1.2, 1.2) * pick({0, 1, 1e-3, 1e-9});
            // A pixel is painted up to 31/32 of a pixel away from the line.
            const double v = pick({low, high, std::round(low), std::round(high), std::round(high) + 0.5, 0,
                                   std::round(low) - 31.0 / 32, std::round(high) + 31.0 / 32}) +
                             uniform(-1.2, 1.2) * pick({0, 1, 1e-2, 1e-3, 1e-9});
            const double length = uniform(-12, 12) * pick({1, 0.05});
            const double slope = pick({0, 1.0 / 64, -1.0 / 64, std::nextafter(1.0 / 64, 0.0), 1.0 / 32, 1.0 / 16});
            segments.push_back({u, v, length, length * slope});
        }
        const auto painted = batchedAndNot(width, height, int(random() & 0xFFFFFF), [&](DrawArea& d) {
            d.initLineTo();
            for (const auto& [u, v, du, dv] : segments) {
                if (steep)
                    d.lineTo(v, u, v + dv, u + du, color, 1);
                else
                    d.lineTo(u, v, u + du, v + dv, color, 1);
            }
        });
        ASSERT_EQ(painted.few, painted.alone) << "round " << round << std::hex << " colour " << color;
        ASSERT_EQ(painted.many, painted.alone) << "round " << round << std::hex << " colour " << color;
    }
}

TEST(Polyline, SkipsNoSegmentWhoseEndsLieAThousandthPastWhereItWouldChangeAPixel) {
    // Lines along rows 5 and 6 from column 4 to 24 settle them in the colour, as a batch knows. Nearly level
    // segments then end or pass a little either side of where they start to reach the white pixels around the band,
    // in steps finer than any margin of the batch's bounds; the same for steep ones, along columns.
    constexpr Color kInk = 0x00336699;
    for (const bool steep : {false, true}) {
        for (const int color : {int(kInk), int(withTransparency(kInk, 0x60))}) {
            const auto place = [&](double u, double v) { return steep ? PointF{v, u} : PointF{u, v}; };
            const auto paint = [&](PointF from, PointF to) {
                return batchedAndNot(32, 32, 0xFFFFFF, [&](DrawArea& d) {
                    d.initLineTo();
                    for (int i = 0; i < 40; ++i) {
                        for (const double v : {5.0, 6.0, 5.5}) {
                            const PointF a = place(4, v), b = place(24, v);
                            d.lineTo(a.x, a.y, b.x, b.y, color, 1);
                        }
                    }
                    d.lineTo(from.x, from.y, to.x, to.y, color, 1);
                });
            };
            for (int step = -20; step <= 60; ++step) {
                const double off = step * 2e-4;
                for (const double slope : {0.0, 1.0 / 64, std::nextafter(1.0 / 64, 0.0)}) {
                    for (const double fraction : {0.0, 0.25, 0.5}) {
                        const double low = 8 + fraction, high = 18 + fraction, rise = (high - low) * slope;
                        // Each segment's nearest approach to the band's edge, above, below and beyond its last column.
                        const double above = 4 + 31.0 / 32 + off, below = 7 - 31.0 / 32 - off;
                        const std::pair<PointF, PointF> segments[] = {
                            {place(low, above + rise), place(high, above)},
                            {place(low, below - rise), place(high, below)},
                            {place(low, 5.5), place(24.5 + off, 5.5 + rise)},
                            {place(3.5 - off, 5.5 - rise), place(high, 5.5)},
                        };
                        for (const auto& [from, to] : segments) {
                            const auto painted = paint(from, to);
                            for (const auto* batched : {&painted.few, &painted.many})
                                ASSERT_EQ(*batched, painted.alone)
                                    << "steep " << steep << std::hex << " colour " << color << std::dec << " from "
                                    << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
                        }
                    }
                }
            }
        }
    }
}

TEST(Polyline, PaintsTheSamePixelsWithOrWithoutABatchWhateverItCrosses) {
    // Backgrounds near the line's colour, translucent or graded; clips; NaN, far and whole ends; other colours, the
    // line's own colour more transparent, a dash pattern and other widths among its segments.
    std::mt19937 random(11);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto chance = [&](double p) { return uniform(0, 1) < p; };
    const auto nearTo = [&](Color rgb) {
        for (const int shift : {0, 8, 16}) {
            const int channel = std::clamp(int(rgb >> shift & 0xFF) + int(random() % 3) - 1, 0, 255);
            rgb = (rgb & ~(0xFFu << shift)) | Color(channel) << shift;
        }
        return rgb;
    };
    // Where faint coats of the colour stop short of it.
    const auto fewBelow = [&](Color rgb) {
        for (const int shift : {0, 8, 16}) {
            const int channel = std::max(int(rgb >> shift & 0xFF) - int(random() % 17), 0);
            rgb = (rgb & ~(0xFFu << shift)) | Color(channel) << shift;
        }
        return rgb;
    };
    const auto end = [&](double size) {
        const double k = uniform(0, 1);
        if (k < 0.03) return std::nan("");
        if (k < 0.06) return chance(0.5) ? 1e300 : -1e15;
        if (k < 0.08) return uniform(-3e6, 3e6);
        if (k < 0.12) return std::round(uniform(0, size)) + (chance(0.5) ? 0.5 : 0);
        return uniform(-10, size + 10);
    };
    struct Segment {
        PointF from, to;
        int color, width;
    };
    for (int round = 0; round < 300; ++round) {
        const int width = 20 + int(random() % 80), height = 20 + int(random() % 60);
        const Color rgb = random() & 0xFFFFFF;
        const int color = int(chance(0.6) ? rgb : withTransparency(rgb, 1 + random() % 254));
        const Color background = chance(0.3)   ? rgb
                                 : chance(0.4) ? nearTo(rgb)
                                 : chance(0.3) ? fewBelow(rgb)
                                 : chance(0.3) ? kClear
                                               : random();
        const int lineWidth = chance(0.6) ? 1 : 2 + int(random() % 3);
        const Color graded[] = {chance(0.3) ? nearTo(rgb) : kClear, Color(random())};
        const Rect clip = chance(0.5) ? Rect{int(random() % 10) - 3, int(random() % 10) - 3, width - int(random() % 10),
                                             height - int(random() % 10)}
                                      : Rect{0, 0, width - 1, height - 1};
        // Stand-ins for colours that only the canvas can make.
        constexpr int kDash = -1, kGraded = -2;
        const int others[] = {int(nearTo(rgb)), int(random() & 0xFFFFFF), kDash, kGraded,
                              int(withTransparency(rgb, 0x80))};
        std::vector<Segment> segments;
        PointF from{uniform(0, width), uniform(0, height)};
        for (int i = 0; i < 1500; ++i) {
            const PointF to{end(width), end(height)};
            const int segmentColor = chance(0.03) ? others[random() % std::size(others)] : color;
            segments.push_back({from, to, segmentColor, chance(0.02) ? 1 + int(random() % 4) : lineWidth});
            const bool near = std::abs(to.x) < 1e6 && std::abs(to.y) < 1e6;
            from = near ? to : PointF{uniform(0, width), uniform(0, height)};
        }
        const auto painted = batchedAndNot(width, height, int(background), [&](DrawArea& d) {
            const int gradient = d.linearGradientColor(0, 0, width, height, int(graded[0]), int(graded[1]));
            if (graded[0] != kClear) d.rect(0, 0, width - 1, height - 1, gradient, gradient);
            d.setClipRect(clip.left, clip.top, clip.right, clip.bottom);
            const int dash = d.dashLineColor(int(rgb));
            d.initLineTo();
            for (const Segment& g : segments) {
                const int ink = g.color == kDash ? dash : g.color == kGraded ? gradient : g.color;
                d.lineTo(g.from.x, g.from.y, g.to.x, g.to.y, ink, g.width);
            }
        });
        for (const auto* batched : {&painted.few, &painted.many})
            ASSERT_EQ(*batched, painted.alone) << "round " << round << std::hex << " colour " << color << " on "
                                               << background << std::dec << " width " << lineWidth;
    }
}

}  // namespace
}  // namespace zovella::test
