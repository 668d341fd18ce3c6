/*
 * Checks the conversion of images to at most 256 indexed colours and the reduction of colours in
 * place. Indexed results go back through their palette to an image, which must equal the source
 * where the palette is exact and is judged by mean difference or by sampled levels where it is
 * not. The reduction tests look at the changed pixels and the returned count.
 */
#include "engine/canvas/codec/palette.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/canvas/testimages.h"

namespace zovella {
namespace {

using Indices = std::vector<std::uint8_t>;

Image expanded(const IndexedImage& image) {
    Pixels pixels;
    for (const int index : image.indices) pixels.push_back(image.palette.at(index));
    return imageOf(image.width, pixels);
}

/// A flat top four rows over too many colours for an exact palette.
Image flatOverNoise(Color flat) {
    Image image = noise(100, 20, 5000);
    std::fill_n(image.all().begin(), 400, flat);
    return image;
}

// The transparency byte plays no part in an entry: 0x80000010 and 0x10 share index 1. The
// transparent colour takes entry 0 even though no pixel here has it, which moves the others up by
// one.
TEST(Palette, ListsColoursInOrderOfAppearanceAfterTheTransparentOne) {
    const Image image = imageOf(5, {0x30, 0x80000010, 0x30, 0x10, 0x20});
    const IndexedImage plain = makePaletteImage(image.view(), {});
    EXPECT_EQ(plain.palette, (Pixels{0x30, 0x10, 0x20}));
    EXPECT_EQ(plain.indices, (Indices{0, 1, 0, 1, 2}));
    EXPECT_FALSE(plain.transparentIndex);

    const IndexedImage keyed = makePaletteImage(image.view(), {.transparentColor = 0x77});
    EXPECT_EQ(keyed.palette, (Pixels{0x77, 0x30, 0x10, 0x20}));
    EXPECT_EQ(keyed.transparentIndex, 0);
}

TEST(Palette, QuantisesOnlyWhenForcedOrAColourIsTransparent) {
    const Image full = noise(40, 20, 256), over = noise(40, 20, 257);
    EXPECT_EQ(pixelsOf(expanded(tryPaletteImage(full.view(), {}).value())), pixelsOf(full));
    EXPECT_FALSE(tryPaletteImage(full.view(), {.paletteMode = kNoPalette}));
    EXPECT_FALSE(tryPaletteImage(over.view(), {}));
    EXPECT_TRUE(tryPaletteImage(over.view(), {.paletteMode = kForcePalette}));
    EXPECT_TRUE(tryPaletteImage(over.view(), {.transparentColor = kWhite}));
}

TEST(Palette, KeepsTheTransparentColourApartWhenQuantising) {
    const Image image = flatOverNoise(0x123456);
    for (const int method : {kQuantize, kOrderedDither, kErrorDiffusion}) {
        const IndexedImage result =
            makePaletteImage(image.view(), {.ditherMethod = method, .transparentColor = 0x123456});
        // The dithers use the 6 x 6 x 6 = 216 web colours at 0 to 215, so the transparent entry
        // follows them. The count of 400 below shows that no noise pixel was mapped to it.
        ASSERT_EQ(result.transparentIndex, method == kQuantize ? 0 : 216);
        EXPECT_EQ(std::ranges::count(result.indices, *result.transparentIndex), 400);
        EXPECT_LE(result.palette.size(), 256u);
        EXPECT_LT(meanDifference(expanded(result), image), 20);
    }
}

TEST(Palette, DithersOntoTheWebColours) {
    // Web levels lie 51 apart, so 139 - 12 = 127 is nearer 102 than 153. In the diffusion, 29 goes
    // up to 51 and leaves -22, of which -10 passes to the right.
    const auto corner = [](Color flat, int method, int rows) {
        const Image result = expanded(makePaletteImage(flatOverNoise(flat).view(), {.ditherMethod = method}));
        std::vector<int> levels;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < 4; ++x) levels.push_back(greenOf(result.at(x, y)));
        return levels;
    };
    // 139 falls below 128 only where the matrix has -12 or less.
    EXPECT_EQ(corner(0x8B8B8B, kOrderedDither, 4),
              (std::vector{153, 153, 153, 153, 102, 153, 102, 153, 153, 153, 153, 153, 102, 153, 102, 153}));
    // 20, then 20 + 9, 20 - 10 and 20 + 4.
    EXPECT_EQ(corner(0x001400, kErrorDiffusion, 1), (std::vector{0, 51, 0, 0}));
}

TEST(ReduceColors, MergesTheSmallestBranchAndTheLatestAmongEquals) {
    // Each pair differs in its last bit; the repeated colour marks the pair as one that may be merged.
    const struct {
        Pixels before, after;
    } cases[] = {
        {{0x10, 0x11, 0x11, 0x20, 0x21, 0x21, 0x40}, {0x10, 0x11, 0x11, 0x21, 0x21, 0x21, 0x40}},
        {{0x10, 0x11, 0x11, 0x20, 0x21, 0x21, 0x21, 0x40}, {0x11, 0x11, 0x11, 0x20, 0x21, 0x21, 0x21, 0x40}},
    };
    // Five colours must become four. In the first case both pairs hold three pixels, so the later
    // one merges; in the second a fourth pixel in the 0x20 pair makes the 0x10 pair the smaller.
    for (const auto& c : cases) {
        Image image = imageOf(1, c.before);
        EXPECT_EQ(reduceColors(image, 4, false, kQuantize), 4);
        EXPECT_EQ(pixelsOf(image), c.after);
    }
}

TEST(ReduceColors, KeepsToAnyLimit) {
    for (const Image& original : {imageOf(3, {0xFF0000, 0x00FF00, 0x800000FF}), noise(30, 30, 900), ramp(40, 40)}) {
        for (const int limit : {-1, 2, 3, 9, 56, 300}) {
            for (const int method : {kQuantize, kOrderedDither, kErrorDiffusion}) {
                Image image = original;
                const int count = reduceColors(image, limit, false, method);
                const std::set<Color> used(image.all().begin(), image.all().end());
                EXPECT_LE(count, std::clamp(limit, 2, 256));
                EXPECT_LE(std::ssize(used), count);
                // The transparency is the top byte, so if the greatest colour in the sorted set is
                // opaque, they all are.
                EXPECT_TRUE(isOpaqueColor(*used.rbegin()));
            }
        }
    }
}

TEST(ReduceColors, MakesGreyByTheMeanOfTheChannels) {
    // (255 + 0 + 0) / 3 = 85 = 0x55, and (16 + 32 + 49) / 3 gives 32 = 0x20. The transparency of
    // the first pixel is dropped.
    Image image = imageOf(2, {0x80FF0000, 0x102031});
    EXPECT_EQ(reduceColors(image, 256, true, kQuantize), 2);
    EXPECT_EQ(pixelsOf(image), (Pixels{0x555555, 0x202020}));
}

}  // namespace
}  // namespace zovella
