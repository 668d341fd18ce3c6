/*
 * Tests shaded triangles, polygons with exact edges and the store of partly covered pixels behind
 * them. While shapes are drawn, a pixel on an edge may hold a reference to a record of its 16
 * samples instead of a colour. commitAllSuperPixels, or commit on the store itself, replaces such
 * references with averages, so tests that check edge colours call it before they read.
 */
#include <gtest/gtest.h>
#include <zovella/constants.h>

#include <cmath>
#include <random>

#include "engine/canvas/raster/superpixels.h"
#include "engine/kel/geometry.h"
#include "tests/support/picture.h"

namespace zovella::test {
namespace {

// Brightness 1 at all corners leaves the colour unchanged over the whole triangle.
void triangle(DrawArea& canvas, PointF a, PointF b, PointF c, Color color) {
    canvas.gouraudShading(a.x, a.y, 1, b.x, b.y, 1, c.x, c.y, 1, color);
}

TEST(Gouraud, TrianglesThatTileARegionPaintItExactlyOnce) {
    for (const bool antiAlias : {false, true}) {
        const auto canvas = makeCanvas(30, 30);
        canvas->setAntiAlias(antiAlias, kAutoAntiAlias);
        std::mt19937 random(1);
        // Corners are 7 apart and shifted by less than 2.5, starting at -9. The mesh therefore
        // reaches past all sides of the canvas, and neighbouring triangles share their edges
        // exactly.
        PointF grid[8][8];
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j)
                grid[i][j] = {7 * i - 9 + random() % 997 / 401.0, 7 * j - 9 + random() % 997 / 401.0};
        for (int i = 0; i < 7; ++i) {
            for (int j = 0; j < 7; ++j) {
                // Half transparent black shows errors in both directions: one coat on white gives
                // 0x808080, a gap stays lighter and an overlap gets darker.
                triangle(*canvas, grid[i][j], grid[i + 1][j], grid[i][j + 1], 0x80000000);
                triangle(*canvas, grid[i + 1][j + 1], grid[i + 1][j], grid[i][j + 1], 0x80000000);
            }
        }
        canvas->commitAllSuperPixels();
        // The grey is drawn as the sign that a blank canvas has for white, and white as a space.
        // The pictures match when no pixel is left white or has any other shade.
        EXPECT_EQ(picture(*canvas, {{0x808080, '.'}, {kWhite, ' '}}), picture(*makeCanvas(30, 30))) << antiAlias;
    }
}

TEST(Gouraud, CoversTheSamplesThatLieInside) {
    std::mt19937 random(2);
    const auto anywhere = [&] { return PointF{random() % 9973 / 499.0 - 2, random() % 9973 / 499.0 - 2}; };
    for (int round = 0; round < 50; ++round) {
        const PointF a = anywhere(), b = anywhere(), c = anywhere();
        const auto canvas = makeCanvas(16, 16, 0);
        // Colour 16 on black adds 1 for each of the 16 samples covered, so the pixel's value is
        // the sample count.
        triangle(*canvas, a, b, c, 16);
        canvas->commitAllSuperPixels();
        for (int pixel = 0; pixel < 256; ++pixel) {
            int inside = 0;
            for (int sample = 0; sample < 16; ++sample) {
                // Samples form a 4 by 4 grid around the pixel's centre, at -0.375, -0.125, 0.125
                // and 0.375 in both directions.
                const PointF p{pixel % 16 - 0.375 + sample % 4 * 0.25, pixel / 16 - 0.375 + sample / 4 * 0.25};
                const auto isLeft = [p](PointF u, PointF v) {
                    return (v.x - u.x) * (p.y - u.y) > (v.y - u.y) * (p.x - u.x);
                };
                // A point is inside when it is on the same side of all three edges, whichever way
                // round the random corners run.
                inside += isLeft(a, b) == isLeft(b, c) && isLeft(b, c) == isLeft(c, a);
            }
            ASSERT_EQ(canvas->getPixel(pixel % 16, pixel / 16), inside) << round << ": " << pixel;
        }
    }
}

TEST(Gouraud, InterpolatesBrightnessFromBlackTowardsWhite) {
    for (const bool antiAlias : {false, true}) {
        const auto canvas = makeCanvas(17, 1);
        canvas->setAntiAlias(antiAlias, kAutoAntiAlias);
        // Brightness is x / 8 along the row: 0.5 at 4, 1 at 8 and 2 at 16. Above 1 the colour
        // moves towards white, so 2 halves the distance to it and 0x80 becomes 0xC0.
        canvas->gouraudShading(0, -50, 0, 0, 50, 0, 32, 0, 4, 0x804020);
        EXPECT_EQ(canvas->getPixel(4, 0), 0x402010);
        EXPECT_EQ(canvas->getPixel(8, 0), 0x804020);
        EXPECT_EQ(canvas->getPixel(16, 0), 0xC0A090);
    }
}

TEST(Gouraud, TakesItsLeastBrightnessThroughoutWhereTheBrightnessIsNoPlane) {
    const struct {
        double b1, b2, b3;
    } cases[] = {{1, INFINITY, 1}, {NAN, 0.5, 2}, {2, NAN, 0.5}, {0.5, 2, NAN}, {NAN, NAN, NAN}};
    for (const auto& c : cases) {
        const auto canvas = makeCanvas(40, 40);
        // An infinite or missing value allows no even slope. {2, NAN, 0.5} must give 0.5
        // throughout, which turns 0x804020 into 0x402010, and three missing values give black.
        canvas->gouraudShading(-10, -10, c.b1, 150, 20, c.b2, -20, 150, c.b3, 0x804020);
        canvas->commitAllSuperPixels();
        // The least of the values that are numbers, whichever corner has none.
        const Color least = std::isnan(c.b2) && std::isnan(c.b3) ? 0x000000 : c.b1 == 1 ? 0x804020 : 0x402010;
        for (const Point p : {Point{0, 20}, Point{20, 0}, Point{20, 20}, Point{5, 30}})
            EXPECT_EQ(canvas->getPixel(p.x, p.y), least)
                << c.b1 << " " << c.b2 << " " << c.b3 << " at " << p.x << ", " << p.y;
    }
}

TEST(Gouraud, FillsWhereATriangleWithACornerFarOffCrossesTheCanvas) {
    const auto canvas = makeCanvas(200, 150);
    // Its edges from the two near corners run up and to the right at 45 degrees.
    canvas->gouraudShading(40, 70, 1, 1e300, -1e300, 1, 190, 50, 1, 0x804020);
    canvas->commitAllSuperPixels();
    // The near edge from (40, 70) to (190, 50) passes x = 150 at about y = 55, so this point lies
    // above it, inside. Of the white points below, (100, 100) is under that edge and (40, 20) is
    // left of the triangle.
    EXPECT_EQ(canvas->getPixel(150, 40), 0x804020);
    EXPECT_EQ(canvas->getPixel(190, 10), 0x804020);
    EXPECT_EQ(canvas->getPixel(100, 100), kWhite);
    EXPECT_EQ(canvas->getPixel(40, 20), kWhite);
}

TEST(ExactPolygon, TakesTheShorterListAndLeavesItsEdgesToTheCommit) {
    // The fifth x has no y and is ignored. Pixel centres lie on whole numbers, so the edge at x =
    // 1 covers half of column 1, while the edges at 0.5 and 2.5 fall between rows.
    const double x[] = {1, 4, 4, 1, 99}, y[] = {0.5, 0.5, 2.5, 2.5};
    const auto canvas = makeCanvas(6, 4);
    canvas->exactPolygon({5, x}, {4, y}, 0);
    EXPECT_TRUE(isSuperPixel(canvas->getPixel(1, 1)));
    // An opaque colour replaces the pending edge pixel. The half transparent black on the next
    // line darkens it instead: half of 0x80 is 0x40.
    canvas->pixel(4, 1, 0xFF0000);
    canvas->pixel(4, 2, 0x80000000);
    canvas->commitAllSuperPixels();
    EXPECT_EQ(picture(*canvas, {{0x808080, 'o'}, {0x404040, 'x'}}), Picture({"......", ".o##R.", ".o##x.", "......"}));
}

TEST(SuperPixels, MergeCloseColoursAndKeepDistinctOnesApart) {
    struct Coat {
        Color color;
        SampleMask samples;
    };
    const struct {
        std::vector<Coat> coats;
        Color kind, average;  ///< `kind` is the top ten bits of the stored word
    } cases[] = {
        {{{160, 0x00FF}, {80, 0x00FF}}, 0xFF800000, 40},
        {{{160, 0x00FF}, {170, 0xFF00}}, 0, 165},
        {{{160, 0x00FF}, {171, 0xFF00}}, 0xFF800000, 166},
        {{{160, 0x000F}, {168, 0x00F0}}, 0xFF800000, 82},
        {{{160, 0x000F}, {80, 0x00F0}, {16, 0x0F00}}, 0xFFC00000, 64},
        {{{160, 0x00FF}, {160, 0x0FF0}}, 0xFFC00000, 120},
        {{{160, 0x00FF}, {0x80000000, kAllSamples}}, 0, 40},
    };
    // Colours 160 and 170 still merge into a plain 165, but 171 stays apart and averages 165.5,
    // rounded to 166. Samples without a coat count as black: 160 and 168 on four each give 1312 /
    // 16 = 82.
    for (const auto& c : cases) {
        SuperPixels store;
        Color word = kBlack;
        // The returned word replaces the one passed in, so the next coat has to start from it.
        for (const Coat& coat : c.coats) word = store.paintSamples(word, coat.color, coat.samples);
        EXPECT_EQ(word & 0xFFC00000, c.kind) << c.average;
        store.commit({&word, 1});
        EXPECT_EQ(word, c.average);
    }
}

TEST(SuperPixels, ReferenceThatOutlivesItsRecordIsAnInvisiblePixel) {
    SuperPixels store;
    const Color stale = store.paintSamples(kWhite, kBlack, 1);
    store.release(stale);
    // The second release of the same word must have no effect. Were the record freed twice, the
    // two new pixels at the end could be given the same one.
    store.release(stale);
    // Painting over a stale reference yields the new colour unchanged, as on an empty pixel.
    EXPECT_EQ(store.paintWhole(stale, 0x80123456), 0x80123456);
    EXPECT_EQ(store.collapse(0xFFFFFFFF), kClear);
    EXPECT_NE(store.paintSamples(kWhite, kBlack, 1), store.paintSamples(kWhite, kBlack, 1));
}

}  // namespace
}  // namespace zovella::test
