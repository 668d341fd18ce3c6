/*
 * Draws boxes, glare and rounded corners on small canvases and judges them by their pixels: as
 * rows of letters, at chosen points, or against a second canvas drawn in another way. The layout
 * and density of glare are also checked as plain numbers. Each test makes its own canvases through
 * canvasOf, so none depends on another. Where the public interface does not tell enough,
 * DrawAreaImpl::of gives access to the raster, the brushes and the output settings.
 */
#include <gmock/gmock.h>
#include <zovella/chart.h>
#include <zovella/owned.h>

#include <climits>
#include <map>

#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/raster/glare.h"

namespace zovella {
namespace {

constexpr int kRed = 0xFF0000, kBlue = 0x0000FF, kGrey = 0x808080;

Owned<DrawArea> canvasOf(int width, int height, int bgColor = 0xFFFFFF) {
    Owned<DrawArea> canvas(DrawArea::create());
    canvas->setSize(width, height, bgColor);
    return canvas;
}

/// Edge '#', fill 'o', and grey under a ring of white '+' or black '-'.
std::vector<std::string> rowsOf(const DrawArea& canvas) {
    // The ring colours are the grey 128 moved about five eighths of the way to white or black: 128
    // + 79 = 207 is 0xCF and 128 - 80 = 48 is 0x30. Any other colour shows as a question mark, so
    // an unexpected blend fails the comparison.
    const std::map<int, char> letters = {{0xFFFFFF, '.'}, {kRed, '#'}, {kGrey, 'o'}, {0xCFCFCF, '+'}, {0x303030, '-'}};
    std::vector<std::string> rows(canvas.getHeight());
    for (int y = 0; y < canvas.getHeight(); ++y) {
        for (int x = 0; x < canvas.getWidth(); ++x) {
            const auto letter = letters.find(canvas.getPixel(x, y));
            rows[y] += letter == letters.end() ? '?' : letter->second;
        }
    }
    return rows;
}

// The comparison also fails if the numbers of pixels differ, but it does not look at width and
// height by themselves.
bool samePixels(const DrawArea& a, const DrawArea& b) {
    return std::ranges::equal(DrawAreaImpl::of(a).raster().view().all(), DrawAreaImpl::of(b).raster().view().all());
}

TEST(Box, RaisesAndSinksItsEdge) {
    const auto canvas = canvasOf(17, 8);
    // The corners are given in reverse and must give the same box as 0, 0, 7, 7.
    canvas->rect(7, 7, 0, 0, kRed, kGrey, 2);
    // A negative depth sinks the box. Of the 50 rings asked for, two fill the 6 by 4 pixels inside
    // the edge, so no grey is left.
    canvas->rect(9, 0, 16, 5, kRed, kGrey, -50);
    // One pixel high, the box is all edge and has no room for a ring.
    canvas->rect(9, 7, 16, 7, kRed, kGrey, 3);
    EXPECT_THAT(rowsOf(*canvas), testing::ElementsAre("########.########",  //
                                                      "#++++++#.#------#",  //
                                                      "#+++++-#.#-----+#",  //
                                                      "#++oo--#.#-+++++#",  //
                                                      "#++oo--#.#++++++#",  //
                                                      "#+-----#.########",  //
                                                      "#------#.........",  //
                                                      "########.########"));
}

// A side spans 14 pixels. A corner between two square ones may take all of it, so 99 becomes 14,
// and a negative radius counts as 0. Beside a rounded corner the limit is half the side: in the
// last case 10 becomes 7, although 10 + 2 would fit.
TEST(Box, ReducesRadiiToWhatFits) {
    const std::pair<CornerRadii, CornerRadii> cases[] = {
        {{10, 10, 10, 10}, {7, 7, 7, 7}},
        {{99, 0, -3, 0}, {14, 0, 0, 0}},
        {{10, 0, 0, 2}, {7, 0, 0, 2}},
    };
    const auto drawn = [](CornerRadii r) {
        auto canvas = canvasOf(15, 15);
        canvas->roundedRect(0, 0, 14, 14, r.topLeft, r.topRight, r.bottomRight, r.bottomLeft, kRed, kGrey);
        return canvas;
    };
    for (const auto& [asked, fitting] : cases) {
        EXPECT_TRUE(samePixels(*drawn(asked), *drawn(fitting)));
        // A radius smaller by 1 has to change the picture, or the equality above would prove
        // nothing.
        CornerRadii smaller = fitting;
        --smaller.topLeft;
        EXPECT_FALSE(samePixels(*drawn(asked), *drawn(smaller)));
    }
}

TEST(Box, FadesTheRingsOfGlass) {
    const auto canvas = canvasOf(40, 40);
    canvas->rect(0, 0, 39, 39, kTransparent, kTransparent, 0x903000 | (50 + 5));
    // Walks along the middle row: the transparent edge at 0 leaves the white background, the rings
    // at 1 to 5 grow lighter from 184 to 250, and at 6 the background is untouched.
    int x = 0;
    for (int grey : {255, 184, 208, 228, 243, 250, 255}) EXPECT_EQ(canvas->getPixel(x++, 20), grey * 0x010101);
    EXPECT_EQ(canvas->getPixel(20, 1), 0xFFFFFF);
}

// The probes lie one pixel inside the red edge. The fill is grey, so its blue channel stands for
// its brightness: from 128 it rises to about 190 on the side opposite the one named and falls to
// about 98 on the named side.
TEST(Box, IsLitFromTheSideOppositeItsGlare) {
    const struct {
        int side;
        Point bright, dark;
    } cases[] = {
        {kTop, {20, 39}, {20, 1}},
        {kBottom, {20, 1}, {20, 39}},
        {kLeft, {39, 20}, {1, 20}},
        {kRight, {1, 20}, {39, 20}},
    };
    for (const auto& c : cases) {
        const auto canvas = canvasOf(41, 41);
        canvas->rect(0, 0, 40, 40, kRed, kGrey, Chart::glassEffect(kNoGlare, c.side, 0));
        EXPECT_NEAR(blueOf(canvas->getPixel(c.bright.x, c.bright.y)), 190, 3) << c.side;
        EXPECT_NEAR(blueOf(canvas->getPixel(c.dark.x, c.dark.y)), 98, 3) << c.side;
    }
}

// Colour stays the same along the axis and changes across it. For a lying cylinder two points of
// one row are equal and two points of one column differ; for an upright one it is the other way
// round.
TEST(Box, LightsACylinderAcrossItsAxis) {
    for (const auto& [orientation, lying] : {std::pair{kCenter, true}, {kLeft, true}, {kTop, false}}) {
        const auto canvas = canvasOf(40, 20);
        canvas->rect(0, 0, 39, 19, kRed, kGrey, cylinderEffect(orientation));
        EXPECT_EQ(canvas->getPixel(2, 10) == canvas->getPixel(20, 10), lying);
        EXPECT_EQ(canvas->getPixel(20, 2) == canvas->getPixel(20, 10), !lying);
    }
}

// The first four cases are one layout turned to each side. The band keeps 4 pixels from the side
// that it follows, and the radii there shrink by as much: 20 becomes 16 and 10 becomes 6.
TEST(Glare, FollowsTheCornersOfItsSide) {
    const struct {
        Rect box;
        CornerRadii radii;
        GlareSide side;
        Rect band;
        CornerRadii bandRadii;
    } cases[] = {
        {{0, 0, 100, 50}, {20, 10, 0, 0}, GlareSide::Top, {5, 4, 95, 24}, {16, 6, 4, 3}},
        {{0, 0, 100, 50}, {0, 0, 20, 10}, GlareSide::Bottom, {5, 26, 95, 46}, {3, 4, 16, 6}},
        {{0, 0, 50, 100}, {10, 0, 0, 20}, GlareSide::Left, {4, 5, 24, 95}, {6, 3, 4, 16}},
        {{0, 0, 50, 100}, {0, 20, 10, 0}, GlareSide::Right, {26, 5, 46, 95}, {4, 16, 6, 3}},
        // Too thin for both radii: the outer one gives way and the ends draw back.
        {{0, 0, 100, 20}, {10, 10, 10, 10}, GlareSide::Top, {4, 2, 96, 9}, {4, 4, 3, 3}},
        {{0, 0, 20, 2}, {}, GlareSide::Top, {1, 1, 19, 3}, {}},
    };
    for (const auto& c : cases) {
        const GlareBand band = layOutGlare(c.box, c.radii, true, 48, c.side);
        EXPECT_EQ(band.box, c.band);
        EXPECT_EQ(band.radii, c.bandRadii);
    }
}

TEST(Glare, IsDenserOnLightFills) {
    // The greys sit directly on both sides of each step: the transparency falls from 96 to 64 at
    // 187 and from 64 to 32 at 204.
    for (const auto& [grey, transparency] : {std::pair{186, 96}, {187, 64}, {203, 64}, {204, 32}}) {
        EXPECT_EQ(glareTransparency(grey * 0x010101), static_cast<Color>(transparency));
    }
    // Without a fill, the band alone is seen: 3 from the edge and 44 thick.
    const auto canvas = canvasOf(101, 101, 0);
    canvas->roundedRect(0, 0, 100, 100, 5, 5, 5, 5, kTransparent, kTransparent,
                        Chart::glassEffect(kNormalGlare, kTop, 0));
    // White with transparency t over black leaves 255 - t, so the band starts at 159 and has faded
    // to about 95 at its far end. The pixels just outside it stay black.
    EXPECT_EQ(canvas->getPixel(50, 2), 0);
    EXPECT_EQ(blueOf(canvas->getPixel(50, 3)), 255 - 96);
    EXPECT_NEAR(blueOf(canvas->getPixel(50, 47)), 255 - 160, 2);
    EXPECT_EQ(canvas->getPixel(50, 49), 0);
}

// The gradient belongs to the caller, so it must be the one brush left after each effect. A higher
// count would mean that a box left its own brushes behind, and 0 that it freed the fill which the
// next round still uses.
TEST(Box, FreesItsBrushesAndNoOthers) {
    const auto canvas = canvasOf(50, 50);
    const int fill = canvas->linearGradientColor(0, 0, 50, 0, kRed, kBlue, false);
    for (int effect : {0, 3, Chart::glassEffect(), Chart::softLighting(), cylinderEffect()}) {
        canvas->roundedRect(0, 0, 49, 49, 9, 9, 9, 9, kRed, fill, effect);
        EXPECT_EQ(DrawAreaImpl::of(*canvas).colors().brushCount(), 1);
    }
}

// There is nothing to compare: the test passes if the calls return. A box from INT_MIN to INT_MAX
// is wider than an int can hold, and work done per ring or row of the box, not of the canvas,
// would take far too long.
TEST(Box, CostsNoMoreThanTheCanvasHoweverLarge) {
    const auto canvas = canvasOf(20, 20);
    canvas->enableVectorOutput();
    for (int effect : {0x1000 | 50, Chart::glassEffect(), INT_MIN, INT_MAX, -1}) {
        for (int radius : {0, INT_MAX, INT_MIN}) {
            canvas->roundedRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, radius, radius, 5, radius, kRed, kGrey, effect);
            canvas->roundedRect(INT_MAX, 3, 3, INT_MAX, radius, 0, 0, 0, kRed, kGrey, effect);
            canvas->clipRoundedCorners(radius, radius, 30, radius, kRed);
        }
    }
}

TEST(Box, ShowsTheSameRingsThroughASmallWindow) {
    const auto whole = canvasOf(301, 301), window = canvasOf(10, 10);
    const auto draw = [](DrawArea& canvas, Point at) {
        canvas.roundedRect(at.x, at.y, at.x + 300, at.y + 300, 150, 150, 0, 0, kRed, kGrey, 0x3000 | 50);
    };
    draw(*whole, {0, 0});
    for (Point corner : {Point{60, 60}, {220, 70}, {145, 145}, {20, 250}}) {
        // Moves the box so that the chosen corner falls on the window's origin: for {60, 60} it
        // starts at (-60, -60), and window pixel (i, i) shows pixel (60 + i, 60 + i) of the whole.
        draw(*window, Point{} - corner);
        // Lines that the canvas cuts off end lighter, so its border differs.
        for (int i = 1; i < 9; ++i) EXPECT_EQ(window->getPixel(i, i), whole->getPixel(corner.x + i, corner.y + i));
    }
}

TEST(RoundedCorners, ReplaceTheOutsideWhateverTheClip) {
    const auto canvas = canvasOf(30, 20, kRed);
    // The clip covers only a few pixels in the middle, yet the corners must still be replaced.
    canvas->setClipRect(10, 10, 11, 11);
    canvas->clipRoundedCorners(8, 0, 8, 4, kBlue);
    EXPECT_EQ(canvas->getPixel(0, 0), kBlue);
    EXPECT_EQ(canvas->getPixel(29, 0), kRed);
    EXPECT_EQ(canvas->getPixel(0, 19), kBlue);
    EXPECT_EQ(canvas->getPixel(4, 4), kRed);
    // Top left and bottom right both have radius 8, so each must be the other turned by half a
    // circle.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(canvas->getPixel(x, y), canvas->getPixel(29 - x, 19 - y));
    }
    // The outside was replaced by an opaque colour, so the output needs no transparency.
    EXPECT_FALSE(DrawAreaImpl::of(*canvas).outputSettings().translucentBackground);
}

// The radius of 102 exceeds both the width of 62 and each height tried. It must not be reduced to
// fit, so the small canvas has to show the same pixels as the top left part of the large one,
// where the radius does fit.
TEST(RoundedCorners, KeepTheirCurveOnACanvasSmallerThanTheRadius) {
    const auto large = canvasOf(120, 120, kRed);
    large->clipRoundedCorners(102, 0, 0, 0, kBlue);
    for (int height = 10; height < 40; ++height) {
        const auto small = canvasOf(62, height, kRed);
        small->clipRoundedCorners(102, 0, 0, 0, kBlue);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < 62; ++x) ASSERT_EQ(small->getPixel(x, y), large->getPixel(x, y)) << x << ", " << y;
        }
    }
}

TEST(RoundedCorners, FadeOutWithoutDarkening) {
    for (bool antiAlias : {true, false}) {
        const auto canvas = canvasOf(20, 20, 0x1020F0);
        canvas->setAntiAlias(antiAlias, kAutoAntiAlias);
        canvas->clipRoundedCorners(10, 0, 0, 0, kTransparent);
        EXPECT_TRUE(DrawAreaImpl::of(*canvas).outputSettings().translucentBackground);
        EXPECT_EQ(canvas->getPixel(0, 0), kTransparent);
        int partial = 0;
        for (Color pixel : DrawAreaImpl::of(*canvas).raster().view().all()) {
            // Fully transparent pixels have no colour left to compare.
            if (pixel == kClear) continue;
            // At the curve only the opacity may change. Mixing the colour with the transparent one
            // would pull it towards black and show as a dark fringe on a light page.
            EXPECT_EQ(rgbOf(pixel), 0x1020F0u);
            partial += !isOpaqueColor(pixel);
        }
        // Smoothing must leave some partly transparent pixels along the curve, and without it each
        // pixel is either kept or cleared.
        EXPECT_EQ(partial > 0, antiAlias);
    }
}

}  // namespace
}  // namespace zovella
