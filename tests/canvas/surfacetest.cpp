/*
 * Checks how pixels and spans are written to a canvas: how a translucent colour mixes with what
 * lies under it, how coverage thins a colour, and where spans are cut. `paintOver` is held against
 * exact division on opaque pixels, and serves in turn as the reference for whole spans.
 */
#include <gtest/gtest.h>
#include <zovella/constants.h>

#include <climits>
#include <cmath>
#include <random>

#include "engine/canvas/compositing.h"
#include "engine/canvas/raster/spans.h"
#include "tests/support/picture.h"

namespace zovella::test {
namespace {

TEST(PixelWrite, CompositesByTransparency) {
    const struct {
        // Two half-transparent layers leave 128 * 128 / 255 = 64 = 0x40. Red then weighs 127 and
        // the blue under it 127 * 128 / 255, about 64, so red gets two thirds of 255.
        Color under, over, expected;
    } cases[] = {
        {0x00FFFFFF, 0x80000000, 0x00808080}, {0x00FFFFFF, 0x40000000, 0x00404040},
        {0x800000FF, 0x80FF0000, 0x40A90055}, {0x800000FF, 0x00123456, 0x00123456},
        {0xFF000000, 0x80FF0000, 0x80FF0000}, {0x00123456, 0xFF000000, 0x00123456},
        {0x00123456, 0xFFFFFFFF, 0x00123456},
    };
    for (const auto& c : cases) {
        const auto canvas = makeCanvas(1, 1, c.under);
        canvas->pixel(0, 0, c.over);
        EXPECT_EQ(Color(canvas->getPixel(0, 0)), c.expected) << std::hex << c.over << " on " << c.under;
    }
}

TEST(PixelWrite, ShortcutForOpaquePixelsDividesExactly) {
    for (Color t = 0; t < 256; ++t) {
        for (Color under = 0; under < 256; ++under) {
            for (const Color over : {0u, 1u, 127u, 254u, 255u}) {
                const Color expected = (under * t + over * (255 - t)) / 255;
                // A grey sets the three channels alike, so a carry from one into the next would
                // show.
                if (paintOver(under * 0x010101, t << 24 | over * 0x010101) != expected * 0x010101)
                    FAIL() << over << " on " << under << " at " << t;
            }
        }
    }
}

TEST(PixelWrite, CoverageScalesOpacityInSixteenths) {
    // 0.03 of sixteen steps rounds to 0 and paints nothing; 0.5 halves an opacity of 127 to 63, a
    // transparency of 0xC0. Without anti-aliasing, 0.5 paints the whole pixel and 0.49 none of it.
    const struct {
        bool antiAlias;
        Color color;
        double coverage;
        Color expected;
    } cases[] = {
        {true, 0x00123456, 0.03, kClear},  {true, 0x00123456, 1, 0x00123456},    {true, 0x80123456, 0.5, 0xC0123456},
        {true, 0x00123456, 7, 0x00123456}, {true, 0x00123456, -1, kClear},       {true, 0x00123456, NAN, kClear},
        {false, 0x00123456, 0.49, kClear}, {false, 0x00123456, 0.5, 0x00123456},
    };
    for (const auto& c : cases) {
        const auto canvas = makeCanvas(1, 1, kTransparent);
        canvas->setAntiAlias(c.antiAlias, kAutoAntiAlias);
        canvas->pixel(0, 0, c.color, c.coverage);
        EXPECT_EQ(Color(canvas->getPixel(0, 0)), c.expected) << c.coverage;
    }
}

TEST(Spans, PaintEachPixelOnceWhateverTheirLengthAndBackground) {
    std::mt19937 random(1);
    for (int round = 0; round < 400; ++round) {
        std::vector<Color> pixels(round % 20), expected;
        const Color color = random();
        for (Color& pixel : pixels) {
            pixel = random() % 10 == 0 ? random() : rgbOf(random());
            expected.push_back(paintOver(pixel, color));
        }
        paintSpan(pixels, color);
        ASSERT_EQ(pixels, expected);
    }
}

TEST(Spans, TakeEndsInEitherOrderAndKeepToTheClip) {
    const auto canvas = makeCanvas(6, 4);
    canvas->setClipRect(1, 0, 4, 2);
    // Ends are inclusive and cut to the clip, so columns 2 to 4 remain here. The lines in row 3
    // and column 5 fall outside and paint nothing.
    canvas->hline(INT_MAX, 2, 0, 0xFF0000);
    canvas->hline(0, 5, 3, 0xFF0000);
    canvas->vline(INT_MAX, INT_MIN, 1, 0x0000FF);
    canvas->vline(0, 3, 5, 0x0000FF);
    EXPECT_EQ(picture(*canvas), Picture({".BRRR.", ".B....", ".B....", "......"}));
}

TEST(Spans, AskABrushForEveryPixelOfALongRow) {
    const auto canvas = makeCanvas(600, 1);
    // Two on and one off count from column 0, though the ends come right to left. A period of
    // three divides no power of two, so a pattern restarted at blocks of such a length would
    // shift.
    canvas->hline(599, 0, 0, canvas->dashLineColor(0, 0x0201));
    for (int x = 0; x < 600; ++x) ASSERT_EQ(canvas->getPixel(x, 0), x % 3 < 2 ? 0 : 0xFFFFFF) << x;
}

}  // namespace
}  // namespace zovella::test
