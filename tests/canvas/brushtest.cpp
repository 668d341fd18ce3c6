/*
 * Checks gradients, lightings, patterns, dashes, zones and a metal texture by the colours that
 * single pixels take. A test asks the canvas for a brush and gets an int, a colour word that can
 * stand for a dynamic brush; `at` resolves that word at a pixel, and the result is compared with a
 * value worked out by hand or by a second formula. GoogleTest builds a new fixture, and so a new
 * canvas and brush table, for each test. Some results depend on what was asked before, as with
 * dashes and relative lighting, so the order of the `at` calls is part of those tests.
 */
#include <gtest/gtest.h>
#include <zovella/owned.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/canvas/brush/brushes.h"
#include "engine/canvas/drawareaimpl.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

// A ramp from 0 to kBlue changes just the low byte, so the colour at step n of 255 is the number n
// and the expected values can be read as positions.
constexpr int kRed = 0xFF0000, kBlue = 0x0000FF;
/// A gradient whose colours are its positions.
constexpr int kPositions[] = {0, 0, 255, 255};
// Pairs of position and brightness, where 1024 leaves a colour as it is. Position 64 lies halfway
// to the second pair and so gives brightness 512, which halves the colour.
constexpr int kDarkToLight[] = {0, 0, 128, 1024, 256, 4096};

// The tests create it with new inside the call and keep no pointer, so it must not be used by a
// test after it has been handed over.
class FixedLine : public SplitLine {
public:
    FixedLine(bool vertical, bool reversed, double coor) : vertical_(vertical), reversed_(reversed), coor_(coor) {}
    bool isVertical() override { return vertical_; }
    bool isReversed() override { return reversed_; }
    double getCoor() override { return coor_; }

private:
    bool vertical_, reversed_;
    double coor_;
};

class Brushes : public testing::Test {
protected:
    Color at(int color, int x, int y) { return canvas.getARGBColor(color, x, y); }
    /// A dynamic colour that is the same everywhere.
    int uniform(int color) { return canvas.patternColor(&color, 1, 1, 0, 0); }

    DrawAreaImpl canvas;
};

// The non-periodic ramps stop at their ends, so x = 300 gives 255. The periodic ones start again
// after 256 steps: 300 - 256 = 44, and on the ellipse with radii 255 and 51 the pixel (0, 60) lies
// at 60 * 255 / 51 = 300, again 44. On the diagonal to (51, 51), the pixel (20, 0) projects to 20
// / 102 of the way, which is 50. A line of no length takes its first colour.
TEST_F(Brushes, GradientsPlacePixelsOnTheirRamps) {
    const IntArray stops = kel::view(kPositions);
    const int padded = canvas.linearGradientColor(0, 0, 255, 0, 0, kBlue, false);
    const int radial = canvas.radialGradientColor(10, 10, 100, 0, stops, false);
    // Passed without a length, with one more value behind the stop at 256 that must not count as a
    // stop. Position 64 gives 64 * 255 / 256 = 63.75, expected as 64.
    const int unsized[] = {0, 0, 256, 255, 12345};
    const struct {
        int color, x, y;
        Color expected;
    } cases[] = {
        {padded, 128, 7, 128},
        {padded, 300, 0, 255},
        {padded, -10, 0, 0},
        {canvas.gradientColor(0, 0, 255, 0, 0, kBlue), 300, 0, 44},
        {canvas.linearGradientColor(0, 0, 51, 51, stops, false), 20, 0, 50},
        {canvas.linearGradientColor(5, 5, 5, 5, stops, false), 99, 99, 0},
        {canvas.gradientColor(stops, 0, 2, 0, 10), 77, 50, 20},
        {canvas.gradientColor(stops, 90, 0, 100, 0), 70, 5, 30},
        {canvas.gradientColor(unsized, 0, 1, 0, 0), 0, 64, 64},
        {radial, 10, 50, 102},
        {radial, 34, 42, 101},
        {radial, 110, 10, 255},
        {radial, 500, 10, 255},
        {canvas.radialGradientColor(0, 0, 255, 51, 0, kBlue, true), 0, 60, 44},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.color, c.x, c.y), c.expected) << "case " << &c - cases;
}

// A transparent end takes the red, green and blue of its neighbour, so the fade changes
// transparency alone and does not darken on the way.
TEST_F(Brushes, StopsFadeOutAndExtrapolateWithinRange) {
    const int fade = canvas.linearGradientColor(0, 0, 255, 0, kTransparent, 0x00FF00, false);
    EXPECT_EQ(at(fade, 0, 0), 0xFF00FF00);
    EXPECT_EQ(at(fade, 1, 0), 0xFE00FF00);
    // Invisible red would be the word of a palette entry.
    EXPECT_EQ(at(canvas.linearGradientColor(0, 0, 255, 0, kTransparent, 0xFF0000, false), 0, 0), kClear);

    // The outer segments continue past their stops with their own slope until the byte is full or
    // empty. The first rises by 2 per step, so x = 90 gives 100 - 20 = 80; the second rises by 4,
    // so x = 130 gives 120 + 40 = 160 + 40 = 200.
    const int inner[] = {100, 100, 110, 120, 120, 160};
    const int color = canvas.linearGradientColor(0, 0, 255, 0, kel::view(inner), false);
    const std::pair<int, Color> expected[] = {{0, 0}, {90, 80}, {105, 110}, {115, 140}, {130, 200}, {255, 255}};
    for (const auto& [x, blue] : expected) EXPECT_EQ(at(color, x, 0), blue) << x;
}

TEST_F(Brushes, UnusableArgumentsRegisterNothing) {
    // Three numbers are one stop and a half, while a ramp needs two whole stops.
    const IntArray tooShort{3, kPositions};
    for (const int color :
         {canvas.gradientColor(tooShort, 0, 1, 0, 0), canvas.linearGradientColor(0, 0, 9, 9, tooShort, false),
          canvas.radialGradientColor(0, 0, 0, 9, kRed, kBlue, false), canvas.patternColor(tooShort, 0, 0, 0),
          canvas.patternColor(kPositions, INT_MAX, INT_MAX, 0, 0), canvas.zoneColor(nullptr, kRed, kBlue),
          canvas.lightingColor(kel::view(kDarkToLight), {}, kTransparent, 0, 1, 0, 0)})
        EXPECT_EQ(color, kTransparent);
    // Lighting that cannot be built gives back its base colour, so the shape is still drawn, only
    // unlit.
    EXPECT_EQ(canvas.linearLightingColor(tooShort, {}, kRed, 0, 0, 9, 9), kRed);
    EXPECT_EQ(canvas.colors().brushCount(), 0);
}

// With a plain base the lighting can be worked into the ramp beforehand; with a dynamic base it
// has to be applied to the colour found at each pixel. The two ways round at different moments,
// hence the tolerance of 2 per byte.
TEST_F(Brushes, LightingLooksAlikeOnPlainAndDynamicColors) {
    const IntArray bright = kel::view(kDarkToLight);
    const int whiteStops[] = {0, 0, 128, 512, 256, 1024};
    const auto lightings = [&](int base) {
        return std::array{canvas.lightingColor(bright, {}, base, 30, 0.5, 3, 4),
                          canvas.linearLightingColor(bright, {}, base, 5, 0, 90, 40),
                          canvas.linearLightingColor(bright, kel::view(whiteStops), base, 0, 0, 0, 99),
                          canvas.radialLightingColor(bright, {}, base, 50, 50, 60, 40)};
    };
    const auto baked = lightings(0x20804020), live = lightings(uniform(0x20804020));
    for (std::size_t i = 0; i < baked.size(); ++i) {
        for (int p = 0; p < 100; p += 9) {
            const Color a = at(baked[i], p, 99 - p), b = at(live[i], p, 99 - p);
            for (const auto byteOf : {transparencyOf, redOf, greenOf, blueOf})
                EXPECT_NEAR(byteOf(a), byteOf(b), 2) << "lighting " << i << " at " << p;
        }
    }
    // Both radii are 0, so a distance divided by a radius has no value at the centre; the pixel is
    // expected to take the start of the ramp, which is black.
    EXPECT_EQ(at(canvas.radialLightingColor(bright, {}, uniform(kRed), 5, 5, 0, 0), 5, 5), kBlack);
}

// The expected colours fit the positions 64, 128 and 256, the last read as 0 again, at x = 0, 16
// and 48. That is 4 positions per pixel, or 256 over a width of 64, so the later width of 640 has
// no effect. Without the first `at` before the second setSize the test would measure the wrong
// width.
TEST_F(Brushes, RelativeLightingTakesTheSizeAtItsFirstPixel) {
    const int color =
        canvas.lightingColor(kel::view(kDarkToLight), {}, uniform(0x800000), 90, 1, DrawArea::kRelativePosition, 256);
    canvas.setSize(64, 10, kWhite);
    EXPECT_EQ(at(color, 0, 0), 0x400000u);
    canvas.setSize(640, 10, kWhite);
    EXPECT_EQ(at(color, 16, 0), 0x800000u);
    EXPECT_EQ(at(color, 48, 0), kBlack);
}

TEST_F(Brushes, PatternsTileAndShiftLeftOfTheAnchor) {
    const int pixels[] = {0, 1, 2, 3, 4};
    // Five pixels in 2 rows make 2 columns, and the fifth is dropped. Left of the anchor the tile
    // is shifted by a row: (9, 10) has column remainder -1 in row 0, so its offset is -1, which
    // wraps in the 4 pixels to 3. At (8, 10) the remainder is 0 and the offset stays 0.
    const int square = canvas.patternColor(kel::view(pixels), 2, 10, 10);
    const struct {
        int x, y;
        Color expected;
    } cases[] = {{11, 11, 3}, {14, 13, 2}, {9, 10, 3}, {9, 9, 1}, {11, 9, 3}, {8, 10, 0}};
    for (const auto& c : cases) EXPECT_EQ(at(square, c.x, c.y), c.expected) << c.x << "," << c.y;

    // More rows than pixels leave a single column of 5, so y = 7 reads pixel 7 - 5 = 2.
    const int column = canvas.patternColor(kel::view(pixels), 9, 0, 0);
    EXPECT_EQ(at(column, 3, 7), 2u);
}

TEST_F(Brushes, DashesCountConnectedPixelsAndRestartAfterAJump) {
    const int color = canvas.dashLineColor(kSameAsMainColor, kDotDashLine);
    // The entry is written after the brush was made, so the brush has to look its colour up when a
    // pixel is asked for.
    canvas.setColorTable(&kRed, 1, kSameAsMainColor);
    const auto walk = [&](int from, int count) {
        std::string marks;
        for (int i = from; i < from + count; ++i) marks += at(color, i, i) == kRed ? '#' : '.';
        return marks;
    };
    // The pattern is 5 on, 5 off, 2 on, 5 off, 17 pixels in all. The next walk asks for pixel 23 a
    // second time, which must not advance the count: 23 to 26 stay off and 27 = 17 + 10 is on.
    // Pixel 90 does not touch 27, so the dashes begin anew.
    EXPECT_EQ(walk(0, 24), "#####.....##.....#####..");
    EXPECT_EQ(walk(23, 5), "....#");
    EXPECT_EQ(walk(90, 7), "#####..");
}

// A vertical split compares y and the other one x. The floor of 100.7 is 100, which still belongs
// to the first colour; the floor of -0.5 is -1 and not 0, and being reversed swaps the two
// colours.
TEST_F(Brushes, ZonesSplitAtTheFloorOfTheLine) {
    const int rows = canvas.zoneColor(new FixedLine(true, false, 100.7), kRed, kBlue);
    EXPECT_EQ(at(rows, 500, 100), Color{kRed});
    EXPECT_EQ(at(rows, 0, 101), Color{kBlue});
    const int columns = canvas.zoneColor(new FixedLine(false, true, -0.5), kRed, kBlue);
    EXPECT_EQ(at(columns, -1, 0), Color{kBlue});
    EXPECT_EQ(at(columns, 0, 0), Color{kRed});
}

TEST_F(Brushes, RecordingOutlivesTheBrushesItUsed) {
    canvas.enableVectorOutput();
    canvas.setSize(20, 20, kWhite);
    const int freed = canvas.zoneColor(new FixedLine(true, false, 5), 0x111111, 0x222222);
    canvas.circle(10, 10, 8, 8, kTransparent, freed);
    canvas.freeColor(freed);

    // A dynamic layer drops its brushes, and its drawing, which leaves the document with them.
    canvas.initDynamicLayer();
    canvas.circle(10, 10, 8, 8, kTransparent, canvas.zoneColor(new FixedLine(true, false, 5), 0x333333, 0x444444));
    canvas.removeDynamicLayer(false);

    Owned<DrawArea> child(canvas.subDrawArea(9, 9));
    child->circle(4, 4, 4, 4, kTransparent, child->linearGradientColor(0, 0, 9, 9, 0x555555, 0x666666));
    child->mergeParent(3, 3, 45);
    // The child goes before the document is written, so the recording of the parent must not
    // depend on the child's brushes any more.
    child.reset();

    const MemBlock document = canvas.outSVG();
    const std::string text(document.data, document.len);
    for (const char digit : {'1', '2', '5', '6'})
        EXPECT_NE(text.find('#' + std::string(6, digit)), std::string::npos) << digit;
}

TEST_F(Brushes, MetalTextureIsAWindowedHashInAnyOrder) {
    const auto expected = [](int x, int y) {
        int sum = 0;
        // Each pixel sums the hashes of itself and the 99 positions before it, so a step of one
        // pixel adds one hash and drops one. The subtraction below takes away 100 * 32768, the
        // middle of the 16-bit range, so an average sum gives the grey 0x808080.
        for (std::uint32_t j = 0; j < 100; ++j) {
            std::uint32_t k = x + (y << 16) - j;
            k = (k << 15) - k - 1;
            k = (k ^ k >> 12) * 5;
            k = (k ^ k >> 4) * 2057;
            sum += static_cast<int>((k ^ k >> 16) % 65536);
        }
        return static_cast<Color>(0x010101 * (128 + (sum - 3276800) / 20830));
    };
    const int color = canvas.colors().add(createMetalTextureBrush(canvas.colors(), 0x808080, 48));
    // The columns repeat a pixel, step forwards and backwards by less than the window of 100, and
    // jump beyond it from -20 to 300, so a sum carried along from pixel to pixel is tested in each
    // direction.
    for (const int y : {0, 7})
        for (const int x : {0, 1, 2, 2, 51, 50, 20, -20, 300, 251, 299}) EXPECT_EQ(at(color, x, y), expected(x, y));
}

TEST_F(Brushes, SpansEqualSinglePixels) {
    // Two canvases, because dashes remember what they have been asked.
    const auto makeColors = [](DrawAreaImpl& c) {
        c.setSize(90, 50, kWhite);
        ColorTable& table = c.colors();
        const int radial = c.radialGradientColor(0, 0, 30, 20, kRed, 0x800000FF, true);
        const int tile[] = {1, radial, 3, 4, kTransparent, 6};
        const int pattern = c.patternColor(tile, 3, 2, 5, 1);
        return std::vector<int>{
            radial,
            pattern,
            c.patternColor(tile, 1, 6, 0, 0),
            c.gradientColor(0, 0, 17, 5, kTransparent, 0xFFFFFF),
            c.halfColor(pattern),
            c.radialLightingColor(kel::view(kDarkToLight), {}, pattern, 0, 0, 40, 40),
            c.zoneColor(new FixedLine(false, false, 3), c.dashLineColor(radial, kDotLine), pattern),
            static_cast<int>(table.add(createTransformedBrush(table, radial, {4096, 3000, -9000, 0, 4096, 0}))),
            static_cast<int>(table.add(createTransformedBrush(table, radial, {4096, 0, 0, 3000, 4096, -9000}))),
            static_cast<int>(0xFF8D0A84),
        };
    };
    DrawAreaImpl twin;
    makeColors(twin);
    // The words made on one canvas are used on the other as well. This works because both run the
    // same calls in the same order and so hand out the same words; a list in braces is evaluated
    // from left to right.
    for (const int color : makeColors(canvas)) {
        for (const int y : {-3, 4}) {
            std::array<Color, 70> span;
            twin.colors().resolveSpan(color, -30, y, span);
            for (int i = 0; i < 70; ++i) ASSERT_EQ(span[i], at(color, i - 30, y)) << std::hex << color << " at " << i;
        }
    }
}

TEST_F(Brushes, ExtremeArgumentsGiveStorableColors) {
    // The stops come out of order and the scale of 1e-300 overflows when it is inverted. Whatever
    // the arguments, a resolved pixel has to stay below the special words, or storing it would
    // turn it into another kind of colour.
    for (const int a : {INT_MIN, -1, 0, INT_MAX}) {
        for (const int b : {INT_MIN, 1, INT_MAX}) {
            const int list[] = {a, b, b, a, 0, a};
            const IntArray stops = kel::view(list);
            for (const int color :
                 {canvas.linearGradientColor(a, b, b, a, stops, true), canvas.gradientColor(stops, NAN, 1e-300, a, b),
                  canvas.gradientColor(stops, 45, 1e-300, a, b), canvas.radialGradientColor(a, a, b, 1, stops, true),
                  canvas.patternColor(stops, 2, a, b), canvas.adjustBrightness(uniform(kRed), a * 1e9),
                  canvas.lightingColor(stops, stops, kRed, 45, 1e-300, DrawArea::kRelativePosition, b),
                  canvas.radialLightingColor(stops, stops, uniform(kRed), a, b, a, b), canvas.dashLineColor(kRed, a)})
                EXPECT_LT(std::max(at(color, b, a), at(color, ~a, ~b)), kMetalBase);
        }
    }
}

}  // namespace
}  // namespace zovella
