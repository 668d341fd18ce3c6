/*
 * Checks how the canvas scales, samples, warps and shadows pictures, mostly by comparing exact
 * pixel words with values worked out by hand or with another route to the same picture. Small
 * helpers build the inputs: one gives a field of a single colour, one resamples a whole picture,
 * and one numbers the pixels from 1 so that a result shows where its pixels came from. The top
 * byte of a colour is its transparency, 0 for opaque and 255 for clear, and the expected words
 * rely on that. The random pictures come from generators with fixed seeds, so a failure can be
 * repeated.
 */
#include <gtest/gtest.h>
#include <zovella/constants.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <random>
#include <tuple>
#include <vector>

#include "engine/canvas/compositing.h"
#include "engine/canvas/transform/dropshadow.h"
#include "engine/canvas/transform/linearsampler.h"
#include "engine/canvas/transform/resample.h"
#include "engine/canvas/transform/shadowmask.h"
#include "engine/canvas/transform/subpixelsampler.h"
#include "engine/canvas/transform/warper.h"
#include "tests/canvas/testimages.h"

namespace zovella {
namespace {

ColorField plain(Color color) {
    return [color](int, int) { return color; };
}

// The region covers the whole target, so the result holds size.width times size.height pixels, row
// by row.
Pixels scaled(const Image& image, Size size, int filter, double blur = 1) {
    return pixelsOf(resample(image.view(), size, Rect::at({}, size), Filter::of(filter), blur));
}

TEST(Filters, HaveThePublishedWeights) {
    // The filter's code is the index into this table, so the rows must stay in the order of the
    // filter constants.
    const double expected[][4] = {
        // At 0, 0.25 and, where the support reaches it, 1.25; then the support.
        {1, 1, 0, 0.5},
        {1, 0.75, 0, 1},
        {0.75, 0.6875, 0.03125, 1.5},
        {0.666667, 0.611979, 0.070313, 2},
        {1, 0.84375, 0, 1},
        {1, 0.867188, -0.070313, 2},
        {0.888889, 0.782118, -0.023438, 2},
        {1, 0.900316, -0.180063, 4},
        {1, 0.890067, -0.132871, 3},
        {0.797885, 0.704131, 0.035057, 1.25},
        {1, 0.853553, 0, 1},
        {1, 0.865269, 0, 1},
        {1, 0.773553, 0, 1},
        {0.785398, 0.726376, -0.015142, 3.2383},
    };
    for (int code = kBoxFilter; code <= kBesselFilter; ++code) {
        const Filter filter = Filter::of(code);
        EXPECT_NEAR(filter.weight(0), expected[code][0], 1e-5) << code;
        // The offset is negative so that a weight function that treats the two sides of its centre
        // differently fails here.
        EXPECT_NEAR(filter.weight(-0.25), expected[code][1], 1e-5) << code;
        // A weight function is not asked for values beyond its support; 0 stands in for them. The
        // comparison is strict, so the row whose support is exactly 1.25 is still asked and must
        // give 0.035057.
        EXPECT_NEAR(filter.support < 1.25 ? 0 : filter.weight(1.25), expected[code][2], 1e-5) << code;
        EXPECT_EQ(filter.support, expected[code][3]);
    }
    // The table ends at code 13. A code past it has to fall back on the linear weights.
    EXPECT_EQ(Filter::of(14).weight, Filter::of(kLinearFilter).weight);
}

TEST(Resample, AlignsTheFirstPixelsAndFallsBackOnTheNearest) {
    const Image pair = imageOf(2, {kBlack, kWhite});
    // Target pixel x reads source position x * 2 / 4, which gives 0, 0.5, 1 and 1.5. At 0.5 black
    // and white weigh the same and make 0x80; at 1.5 white alone is in reach, and its weight is
    // scaled up to the whole.
    EXPECT_EQ(scaled(pair, {4, 1}, kLinearFilter), (Pixels{kBlack, 0x808080, kWhite, kWhite}));
    // Halving four rows with a box averages them in pairs: 10 and 20 give 15, 30 and 50 give 40.
    EXPECT_EQ(scaled(imageOf(1, {10, 20, 30, 50}), {1, 2}, kBoxFilter), (Pixels{15, 40}));
    // The positions are thirds: 0, 1/3, 2/3, 1, 4/3 and 5/3. With a blur of 0.01 or less the
    // window can hold no source pixel at all, and the nearest one has to be taken, so 1/3 stays
    // black and 2/3 turns white.
    for (const double blur : {1.0, 0.01, 0.0, -1.0})
        EXPECT_EQ(scaled(pair, {6, 1}, kBoxFilter, blur), (Pixels{kBlack, kBlack, kWhite, kWhite, kWhite, kWhite}));
    // The sinc weights are partly negative, yet one colour must come through unchanged, its
    // transparency included. This fails if the weights do not add up to 1 after scaling. 3 by 7
    // makes the 21 pixels.
    EXPECT_EQ(scaled(Image(5, 5, 0x40123456), {3, 7}, kSincFilter), Pixels(21, 0x40123456));
    // Pixel 1 lies midway between transparencies 254 and 255. The mean, 254.5, rounds to 255, and
    // a fully transparent result must be the one word kClear, with no leftover colour.
    EXPECT_EQ(scaled(imageOf(2, {0xFEFFFFFF, 0xFF7FFFFF}), {4, 1}, kLinearFilter)[1], kClear);
}

TEST(Resample, GivesAnyPartAsTheWholeHasIt) {
    // 400 colours on 20 by 20 pixels leave no two pixels alike, so a part taken one pixel off
    // would show.
    const Image source = noise(20, 20, 400), whole = imageOf(33, scaled(source, {33, 9}, kLanczosFilter));
    // Both ends of a Rect are inclusive, so this part is two pixels wide and one high. The size
    // enlarges across, 20 to 33, and reduces down, 20 to 9, which puts both directions of scaling
    // into one check.
    const Image part = resample(source.view(), {33, 9}, {20, 4, 21, 4}, Filter::of(kLanczosFilter), 1);
    EXPECT_EQ(pixelsOf(part), (Pixels{whole.at(20, 4), whole.at(21, 4)}));
}

TEST(Resample, GivesEachRowAsItAloneWouldBe) {
    // Rows of a picture that repeat, runs of one colour and a clear one: the parts of a row that an enlargement or a
    // reduction may take from the row above, or fill with one colour.
    Image source = noise(9, 7, 3);
    // Rows 0 to 2 become equal, so that neighbouring target rows between them have the same
    // sources.
    for (int x = 0; x < 9; ++x) source.at(x, 2) = source.at(x, 1) = source.at(x, 0);
    for (int x = 0; x < 9; ++x) source.at(x, 5) = 0x2F6DB5;
    source.at(4, 6) = kClear;
    // The regions are inclusive and small beside the largest targets: 3990 to 4030 of 9000 columns
    // is 41 pixels a row. The cases enlarge both ways, reduce both ways, or do one across and the
    // other down.
    const struct {
        Size size;
        Rect region;
        int filter;
    } cases[] = {
        {{9000, 7000}, {3990, 0, 4030, 3200}, kLinearFilter}, {{90, 70}, {0, 0, 89, 69}, kLinearFilter},
        {{90, 70}, {10, 5, 60, 69}, kLanczosFilter},          {{5, 3}, {0, 0, 4, 2}, kLinearFilter},
        {{20000, 9}, {9990, 0, 10040, 8}, kQuadraticFilter},  {{8, 300}, {0, 0, 7, 299}, kBoxFilter},
    };
    for (const auto& c : cases) {
        const Image whole = resample(source.view(), c.size, c.region, Filter::of(c.filter), 1);
        for (int y = c.region.top; y <= c.region.bottom; ++y) {
            const Rect row = {c.region.left, y, c.region.right, y};
            // A region of one row has no row above it to take pixels from, so it serves as the
            // reference for that row of the larger region.
            const Image alone = resample(source.view(), c.size, row, Filter::of(c.filter), 1);
            ASSERT_TRUE(std::ranges::equal(alone.view().row(0), whole.view().row(y - c.region.top)))
                << c.size.width << " x " << c.size.height << ", row " << y;
        }
    }
}

TEST(SubPixels, AreAveragedByOpacityWithNothingOutside) {
    const Image image = imageOf(3, {0xFF0000, 0x0000FF, 0xFF00FF00});
    SubPixelSampler sampler(image.view(), Filter::of(kLinearFilter));
    // Colours are weighted by opacity, and positions outside count as clear. At 1.5, blue and a
    // clear pixel share the weight: transparency becomes 0x80, but the blue stays full and the
    // hidden green adds nothing. At 0 with blur 2 the weights are 0.5 outside, 1 for red and 0.5
    // for blue: a quarter of the weight is clear, hence 0x40, and red and blue split the rest 2 to
    // 1, as 0xAA and 0x55.
    const struct {
        double x, blur;
        Color expected;
    } cases[] = {
        {1, 1, 0x0000FF}, {0.25, 1, 0xBF0040}, {1.5, 1, 0x800000FF}, {-0.25, 1, 0x40FF0000}, {0, 2, 0x40AA0055},
        {2, 1, kClear},   {1e300, 1, kClear},  {NAN, 1, kClear},     {1, INFINITY, kClear},  {1, 1e12, kClear},
    };
    for (const auto& c : cases) EXPECT_EQ(sampler.at({c.x, 0}, c.blur, 1), c.expected) << c.x << ", blur " << c.blur;
}

TEST(SubPixels, ReadTheSameThroughTheUnitLinearSampler) {
    // Runs of one colour make flat windows; clear, translucent, metal and random words make edges; the last column
    // and row are where the general sampler stops taking a window as flat.
    for (const auto& [width, height] : {std::pair{1, 1}, {2, 3}, {7, 5}, {23, 17}}) {
        // The loop below leaves a pixel as it is for two of four picks, so about half of the
        // picture stays clear and forms runs.
        Image image(width, height, kClear);
        std::minstd_rand random(width);
        const Color words[] = {kClear, kClear, 0x00FF8000, 0x00FF8000, 0x80102030, 0xFE0000FF, 0x01FFFFFF, kMetalBase};
        for (Color& pixel : image.all()) {
            const auto pick = random() % 4;
            pixel = pick == 0 ? words[random() % std::size(words)] : pick == 1 ? static_cast<Color>(random()) : pixel;
        }
        SubPixelSampler general(image.view(), Filter::of(kLinearFilter));
        LinearSampler unit(image.view());
        // The ranges begin and end beyond the picture, so windows that hang partly or wholly over
        // each edge are drawn too.
        std::uniform_real_distribution<double> across(-2, width + 1), down(-2, height + 1);
        // The comparison is exact: the unit sampler may save work but must not change a single bit
        // of the colour that the general one gives at blur 1.
        const auto expectSame = [&](PointF at) {
            EXPECT_EQ(unit.at(at), general.at(at, 1, 1)) << width << " x " << height << " at " << at.x << ", " << at.y;
        };
        for (int i = 0; i < 4000; ++i) {
            const PointF at{across(random), down(random)};
            expectSame(at);
            // Whole and half pixels, and the smallest steps off them, give windows of three and of two.
            for (const double x : {std::round(at.x), std::round(at.x) + 0.5, std::nextafter(std::round(at.x), -9.0)})
                expectSame({x, i % 2 ? at.y : std::round(at.y)});
        }
        // These are positions where arithmetic on the fraction or a conversion to int can go
        // wrong. For instance, -1e-17 has the floor -1, yet its distance from -1 rounds to a full
        // 1.
        for (const PointF at : {PointF{1e-300, -1e-300}, {-1, -1}, {NAN, 0}, {0, INFINITY}, {1e12, 0}, {-1e-17, 1}})
            expectSame(at);
    }
}

/// 1 to 12 in rows of four after a warp, with 0 for the background.
Pixels warped(const std::function<void(Warper&)>& warp, Rect clip = {0, 0, 3, 2}, int filter = kLinearFilter) {
    // The numbers are stored as colours with a top byte of 0, so all twelve pixels are opaque, and
    // none of them equals the background word 0.
    Image image(4, 3, kBlack);
    std::iota(image.all().begin(), image.all().end(), 1);
    Warper warper(image, clip, plain(0), Filter::of(filter), 1);
    warp(warper);
    return pixelsOf(image);
}

TEST(Warps, PutPixelsWhereTheyBelong) {
    // In the second case, half a row up, the linear filter blends neighbours: 3 is the mean of 1
    // and 5. The last row lacks a row below to blend with and becomes background. A move by 1e300
    // must leave plain background, without overflowing an int.
    const struct {
        void (*warp)(Warper&);
        Pixels expected;
    } cases[] = {
        {[](Warper& w) { w.move(1, 1); }, {0, 0, 0, 0, 2, 3, 4, 0, 6, 7, 8, 0}},
        {[](Warper& w) { w.move(0, -0.5); }, {3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0}},
        {[](Warper& w) { w.move(1e300, 0); }, Pixels(12, 0)},
        {[](Warper& w) {
             // The centre {-1, -1} stands for the middle of the picture. Pixel (x, y) comes from
             // (2 - y, x), so the first one is the 3 at (2, 0). Column 3 would need a row 3, which
             // the picture lacks.
             w.rotate(90, {-1, -1});
         },
         {3, 7, 11, 0, 2, 6, 10, 0, 1, 5, 9, 0}},
        {[](Warper& w) {
             // About (2, 1), pixel (x, y) comes from (1 + y, 3 - x). The top right pixel is
             // therefore the 2 at (1, 0), and column 0 has no source.
             w.rotate(-90, {2, 1});
         },
         {0, 10, 6, 2, 0, 11, 7, 3, 0, 12, 8, 4}},
        {[](Warper& w) {
             w.rotate(180, {-1, -1});
         },
         {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {[](Warper& w) {
             // A centre between pixels: the source is (5 - x, 3 - y), so (2, 1) gets the 12 from
             // (3, 2), while row 0 and columns 0 and 1 are left empty.
             w.rotate(180, {2.5, 1.5});
         },
         {0, 0, 0, 0, 0, 0, 12, 11, 0, 0, 8, 7}},
        {[](Warper& w) {
             // The matrix sends (x, y) to (x + 1, 2y). Target row 1 would come from row 0.5; it
             // takes row 1 whole, giving 5, 6, 7, and does not blend it with row 0.
             w.affine({1, 0, 1, 0, 2, 0});
         },
         {0, 1, 2, 3, 0, 5, 6, 7, 0, 5, 6, 7}},
        {[](Warper& w) {
             // Both rows of this matrix are the same, so it has no inverse to find sources with.
             // The picture must stay as it was.
             w.affine({1, 1, 0, 1, 1, 0});
         },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {[](Warper& w) {
             // The shift along x is sin(2 pi x / 4): column 1 reads column 0, column 2 reads
             // itself, and column 3 would read column 4, which is outside.
             w.ripple({4, 1, 0, 0, true});
         },
         {1, 1, 3, 0, 5, 5, 7, 0, 9, 9, 11, 0}},
        {[](Warper& w) {
             // A period of 0 would mean a division by 0, so the picture is left alone.
             w.ripple({0, 1, 0, 0, false});
         },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const auto& c : cases) EXPECT_EQ(warped(c.warp), c.expected) << "case " << &c - cases;
}

TEST(Warps, TurnAboutTheMiddleOntoThemselvesByCopyingWhateverTheFilter) {
    // Quarters count anticlockwise and must agree with the angle: 450 is one turn and a quarter,
    // and -90 is three quarters. A single quarter maps a picture onto itself only if it is square,
    // which is why the oblong sizes turn by 180.
    const struct {
        Size size;
        double angle;
        int quarters;
    } cases[] = {{{40, 20}, 180, 2}, {{5, 3}, -180, 2}, {{4, 4}, 90, 1},
                 {{5, 5}, 450, 1},   {{4, 4}, 270, 3},  {{3, 3}, -90, 3}};
    for (const int filter : {kBoxFilter, kLinearFilter, kQuadraticFilter, kBSplineFilter, kLanczosFilter}) {
        for (const auto& [size, angle, quarters] : cases) {
            const auto [width, height] = size;
            Image turned(width, height, kBlack);
            std::iota(turned.all().begin(), turned.all().end(), 1);
            const Image original = turned;
            Warper(turned, turned.bounds(), plain(0), Filter::of(filter), 1).rotate(angle, {-1, -1});

            // Anticlockwise on the screen, where y grows downwards.
            Image expected = original;
            // Builds the reference by reading each target pixel from its source. The quarter turns
            // swap x and y, which stays within bounds because those sizes are square.
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    expected.at(x, y) = quarters == 2   ? original.at(width - 1 - x, height - 1 - y)
                                        : quarters == 1 ? original.at(width - 1 - y, x)
                                                        : original.at(y, height - 1 - x);
                }
            }
            EXPECT_EQ(pixelsOf(turned), pixelsOf(expected)) << "filter " << filter << ", " << angle << " degrees";
        }
    }
    Image flipped(40, 20, kBlack);
    std::iota(flipped.all().begin(), flipped.all().end(), 1);
    Image turned = flipped;
    // Flipping both ways equals a half turn, which gives a second reference that uses no angle.
    flipHorizontally(flipped);
    flipVertically(flipped);
    Warper(turned, turned.bounds(), plain(0), Filter::of(kQuadraticFilter), 1).rotate(180, {-1, -1});
    EXPECT_EQ(pixelsOf(turned), pixelsOf(flipped));

    // A wider blur softens the turned picture as it softens any other.
    Image blurred(40, 20, kBlack);
    std::iota(blurred.all().begin(), blurred.all().end(), 1);
    Image resampled = blurred;
    // With a blur of 2 the turn has to filter. It is compared with the same map written as
    // sources, x from 39 - x and y from 19 - y, and then with the plain flip to prove that the
    // blur had an effect.
    Warper(blurred, blurred.bounds(), plain(0), Filter::of(kQuadraticFilter), 2).rotate(180, {-1, -1});
    Warper(resampled, resampled.bounds(), plain(0), Filter::of(kQuadraticFilter), 2)
        .reverseAffine({-1, 0, 39, 0, -1, 19});
    EXPECT_EQ(pixelsOf(blurred), pixelsOf(resampled));
    EXPECT_NE(pixelsOf(blurred), pixelsOf(flipped));
}

TEST(Warps, FilteredQuarterTurnsTakeWholePositions) {
    // Positions a hair beyond the last column would have no source.
    const struct {
        // Turning by 180 degrees about (2, 1) reads column 4 - x, so column 0 is empty. The other
        // two turns leave empty the column that would need row 3. Sines and cosines of such angles
        // are not exact in floating point, so whole sources have to be restored.
        double angle;
        PointF centre;
        int emptyColumn;
    } cases[] = {{180, {2, 1}, 0}, {90, {1, 1}, 3}, {270, {2, 1}, 0}};
    for (const auto& c : cases) {
        const Pixels pixels = warped([&](Warper& w) { w.rotate(c.angle, c.centre); }, {0, 0, 3, 2}, kQuadraticFilter);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(pixels[i] == 0, i % 4 == c.emptyColumn) << c.angle << ": pixel " << i;
    }
}

TEST(Warps, KeepToTheClipRectangleOnlyWhenTheyFilter) {
    const auto leave = [](Warper& w) { w.move(9, 0); };
    // A move by 9 empties this picture of 4 columns. The quadratic filter confines the change to
    // the clip, pixels 6 and 7; the linear one ignores the clip and clears all twelve.
    EXPECT_EQ(warped(leave, {1, 1, 2, 1}, kQuadraticFilter), (Pixels{1, 2, 3, 4, 5, 0, 0, 8, 9, 10, 11, 12}));
    EXPECT_EQ(warped(leave, {1, 1, 2, 1}, kLinearFilter), Pixels(12, 0));
}

TEST(Warps, FollowTheirCurves) {
    // These are the red and green of the white background. Positions stop at 119, so no real
    // source can be mistaken for it.
    constexpr Point kNoSource{255, 255};
    // On the sphere, (86, 30) lies 30 above the middle, half the radius, hence row 40. At that
    // height the circle is 52 wide on each side, so 26 to the right is again half and gives column
    // 80. The shear applies its second factor to the x already sheared: (20, 20) goes to x 20 +
    // 0.5 * 20 = 30, then y 20 + 30 = 50.
    const struct {
        void (*warp)(Warper&);
        Point pixel, source;
    } cases[] = {
        // Half the radius is 30 degrees: a third of the way from the middle to the edge.
        {[](Warper& w) { w.wrapOnUprightCylinder(120); }, {30, 7}, {40, 7}},
        {[](Warper& w) { w.wrapOnLyingCylinder(40); }, {7, 70}, {7, 80}},
        {[](Warper& w) { w.wrapOnLyingCylinder(40); }, {7, 81}, kNoSource},
        {[](Warper& w) { w.wrapOnSphere(120, 120); }, {86, 30}, {80, 40}},
        {[](Warper& w) { w.wrapOnSphere(120, 120); }, {110, 110}, kNoSource},
        {[](Warper& w) { w.taperHorizontally(-1); }, {60, 40}, {60, 20}},
        {[](Warper& w) { w.taperHorizontally(-40); }, {79, 60}, kNoSource},
        {[](Warper& w) { w.taperVertically(40); }, {70, 100}, {80, 100}},
        {[](Warper& w) { w.taperVertically(-40); }, {70, 20}, {80, 20}},
        {[](Warper& w) { w.shear(0.5, 1); }, {30, 50}, {20, 20}},
        {[](Warper& w) {
             // Column 45 is two and a quarter periods of 20, where the sine is 1, so the pixel
             // comes from the full 3 rows above.
             w.ripple({20, 3, 0, 0, false});
         },
         {45, 50},
         {45, 47}},
        {[](Warper& w) {
             // The source is 10 to the right of the centre; turned 45 degrees anticlockwise it
             // lies about 7 right and 7 up.
             w.rotate(45, {50, 50});
         },
         {57, 43},
         {60, 50}},
    };
    for (const auto& c : cases) {
        // Each pixel's colour tells its position.
        Image image(120, 120, kBlack);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x) image.at(x, y) = makeColor(0, x, y, 0);
        Warper warper(image, image.bounds(), plain(kWhite), Filter::of(kLinearFilter), 1);
        c.warp(warper);
        const Color result = image.at(c.pixel.x, c.pixel.y);
        EXPECT_EQ(std::pair(redOf(result), greenOf(result)), std::pair(c.source.x, c.source.y))
            << "case " << &c - cases;
    }
}

TEST(DropShadow, MaskIsASeparableGaussian) {
    // The weights are 10000 * exp(-d * d / 2) for distances d of 0, 1 and 2, and kTotal is their
    // sum. They must match the mask's own weights to the last digit, since the comparison below is
    // exact.
    constexpr int kRadius = 2, kWeights[] = {1353, 6065, 10000, 6065, 1353}, kTotal = 24836;
    Image picture = noise(9, 7, 63);
    // Moves the lowest byte of the noise into the transparency, the part that a shadow is made
    // from.
    for (Color& pixel : picture.all()) pixel <<= 24;
    const auto blurred = [&](const auto& valueAt) {
        int sum = 0;
        for (int i = -kRadius; i <= kRadius; ++i) sum += valueAt(i) * kWeights[i + kRadius];
        // Integer division drops the fraction after the rows and again after the columns. Blurring
        // in the other order, or dividing once at the end, could differ by 1.
        return sum / kTotal;
    };
    const auto transparencyAt = [&](int x, int y) {
        return picture.bounds().contains(x, y) ? transparencyOf(picture.at(x, y)) : 255;
    };

    const ShadowMask mask(picture.view(), kRadius, std::nullopt);
    // The range goes beyond the reach of 2 on each side, so the mask must also answer 255 where
    // the picture has no influence.
    for (int y = -4; y < 11; ++y)
        for (int x = -4; x < 13; ++x)
            ASSERT_EQ(mask.at(x, y),
                      blurred([&](int dy) { return blurred([&](int dx) { return transparencyAt(x + dx, y + dy); }); }));
}

TEST(DropShadow, BlurringOnlyTheRimOfARectangleGivesTheSameMask) {
    const Image picture(50, 40, kWhite);
    const ShadowMask whole(picture.view(), 4, std::nullopt);
    for (const CornerRadii radii : {CornerRadii{}, CornerRadii{3, 5, 5, 3}, CornerRadii{1, 2, 3, 4}}) {
        const ShadowMask rim(picture.view(), 4, radii);
        // One pixel more than the blur of 4 is read on every side, so the rim, the inside and the
        // untouched outside are all compared.
        for (int y = -5; y < 45; ++y)
            for (int x = -5; x < 55; ++x) ASSERT_EQ(rim.at(x, y), whole.at(x, y)) << x << ", " << y;
    }
}

TEST(DropShadow, BlursOnlyTheRimOfCornersThatLeaveRoomForTheBlur) {
    EXPECT_TRUE(cornersFit({3, 5, 5, 3}, 4, {50, 40}));
    // 16 is the largest blur that still fits these corners and this size; 17 is the first that
    // does not.
    EXPECT_TRUE(cornersFit({3, 5, 5, 3}, 16, {50, 40}));
    EXPECT_FALSE(cornersFit({3, 5, 5, 3}, 17, {50, 40}));
    // Twice INT_MAX does not fit an int, so a careless sum could wrap round and claim that the
    // corners fit.
    EXPECT_FALSE(cornersFit({}, INT_MAX, {INT_MAX, INT_MAX}));
}

TEST(DropShadow, GrowsThePictureAndShowsThroughIt) {
    const Image picture = imageOf(2, {0xFF, 0x80FF0000});
    const auto shadowed = [&](Point offset, int radius) {
        return withDropShadow(picture.view(), {plain(kBlack), plain(kWhite), offset, radius, {}});
    };
    // A radius of -3 acts as 0. The shadow lies one to the right: the half clear red shows the
    // black under it as 0x7F0000, and its own half shadow over white gives 0x808080.
    EXPECT_EQ(pixelsOf(*shadowed({1, 0}, -3)), (Pixels{0xFF, 0x7F0000, 0x808080}));
    // The shadow now lies a row higher, so the red has the white outer colour under it and becomes
    // 0xFF8080.
    EXPECT_EQ(pixelsOf(*shadowed({0, -1}, 0)), (Pixels{kBlack, 0x808080, 0xFF, 0xFF8080}));

    // The shadow reaches columns 5 - 3 = 2 to 6 + 3 = 9 and rows -4 to 2. Together with the
    // picture at 0 that is 10 by 7, and the picture starts in row 4.
    const Image soft = *shadowed({5, -1}, 3);
    EXPECT_EQ(soft.bounds(), Rect::at({}, {10, 7}));
    EXPECT_EQ(soft.at(0, 4), 0xFFu);
    // A blur this large cannot be given a picture, so the result is empty.
    EXPECT_FALSE(shadowed({}, INT_MAX));
}

TEST(DropShadow, LaysThePictureOverTheShadowAloneAsItIsShownApart) {
    // A document lays the canvas's picture over the shadow alone, and that over the outer colour: wherever the
    // picture lets the shadow through, this must give the grown picture's pixel. The colours count their steps, so
    // that asking them once more, once less or in another order shows.
    std::mt19937 random(20261230);
    const auto in = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
    const auto anyColor = [&] {
        // Half of the colours are opaque, a quarter are clear and a quarter lie between, so each
        // way of laying one over another comes up often.
        const Color transparency[] = {0, 0, 255, static_cast<Color>(in(1, 254))};
        return withTransparency(random(), transparency[in(0, 3)]);
    };
    using Calls = std::vector<std::tuple<char, int, int>>;
    // The colour a counting brush gives at its given step, from 1.
    const auto stepColor = [](std::size_t step, Color seed, bool translucent) {
        // The factor is odd, so different steps give different words even after the product is cut
        // to 32 bits.
        const Color mixed = static_cast<Color>(step * 2654435761U) ^ seed;
        return translucent ? mixed : rgbOf(mixed);
    };
    const auto counting = [&](char name, Calls& calls, Color seed, bool translucent) -> ColorField {
        // The list is held by reference and must outlive the field. Both brushes write to the same
        // list, so its size gives the step and its order shows how their calls interleave.
        return [=, &calls](int x, int y) {
            calls.emplace_back(name, x, y);
            return stepColor(calls.size(), seed, translucent);
        };
    };
    for (int round = 0; round < 150; ++round) {
        Image picture(in(1, 40), in(1, 30), anyColor());
        for (int box = in(0, 4); box > 0; --box) {
            const Color color = anyColor();
            const int left = in(0, picture.width() - 1), top = in(0, picture.height() - 1);
            // The limits are drawn again at each test of a loop, so the boxes get ragged edges.
            for (int y = top; y < std::min(picture.height(), top + in(1, 20)); ++y)
                for (int x = left; x < std::min(picture.width(), left + in(1, 30)); ++x) picture.at(x, y) = color;
        }
        std::optional<CornerRadii> outline;
        if (in(0, 1)) outline = CornerRadii{in(0, 12), in(0, 12), in(0, 12), in(0, 12)};
        const Point offset = {in(-15, 15), in(-15, 15)};
        const int blur = in(0, 12);
        const bool brushes = in(0, 1) != 0, translucent = in(0, 1) != 0;
        const Color shadowColor = anyColor(), outerColor = anyColor(), seed = random();
        const auto shadowed = [&](Calls& calls, Image* alone) {
            // The seed is inverted for the outer brush, so a colour asked of the wrong brush does
            // not match.
            const DropShadow shadow{brushes ? counting('s', calls, seed, translucent) : plain(shadowColor),
                                    brushes ? counting('o', calls, ~seed, translucent) : plain(outerColor), offset,
                                    blur, outline};
            return *withDropShadow(picture.view(), shadow, alone);
        };
        Calls alone, without;
        Image shadow;
        const Image grown = shadowed(alone, &shadow);
        // Asking for the shadow alone must change neither the grown picture nor the calls made to
        // the brushes.
        ASSERT_EQ(pixelsOf(grown), pixelsOf(shadowed(without, nullptr))) << round;
        ASSERT_EQ(alone, without) << round;

        const Margins margins = shadowMargins(offset, blur);
        ASSERT_EQ(shadow.bounds(), grown.bounds()) << round;
        // Walks through the recorded calls in step with the pixels, and is never reset within a
        // round.
        std::size_t call = 0;
        for (int y = 0; y < grown.height(); ++y)
            for (int x = 0; x < grown.width(); ++x) {
                // The brushes and the picture count from the picture's own corner; the margins
                // turn a grown position into that one, which may be negative.
                const Point at = {x - margins.left, y - margins.top};
                const Color pixel = picture.bounds().contains(at.x, at.y) ? picture.at(at.x, at.y) : kClear;
                if (isOpaqueColor(pixel)) continue;
                // The outer colour is asked once for each pixel that the picture lets through.
                Color outer = outerColor;
                if (brushes) {
                    while (call < alone.size() && std::get<0>(alone[call]) != 'o') ++call;
                    ASSERT_LT(call, alone.size()) << round;
                    ASSERT_EQ(alone[call], std::tuple('o', at.x, at.y)) << round;
                    // The index counts from 0 and the steps from 1, so the increment both gives
                    // the step of this call and moves past it.
                    outer = stepColor(++call, ~seed, translucent);
                }
                const Color shown = paintOver(paintOver(outer, shadow.at(x, y)), pixel);
                const Color expected = grown.at(x, y);
                // Two fully transparent results look the same whatever colour they carry, so their
                // other bytes are not compared.
                if (transparencyOf(expected) == 255 && transparencyOf(shown) == 255) continue;
                ASSERT_EQ(shown, expected) << round << " at " << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace zovella
