/*
 * Checks how colour words are resolved: palette entries, the stack of dynamic brushes, brightness
 * changes and metal colours. The tests fill the palette or push brushes, keep the int that comes
 * back and resolve it through the canvas. Brush words are handed out in order from kDynamicBase,
 * so a test can foretell the next one and tell from it whether a call has added a brush.
 */
#include <gtest/gtest.h>
#include <zovella/drawarea.h>
#include <zovella/owned.h>

#include <numeric>
#include <vector>

#include "engine/canvas/brightness.h"
#include "engine/canvas/brush/colorbrush.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

constexpr int dynamicWord(int index) { return static_cast<int>(kDynamicBase) + index; }

// The colour may itself be a dynamic word, which lets the tests build chains and loops of brushes.
class FixedBrush : public ColorBrush {
public:
    explicit FixedBrush(int color) : color_(color) {}
    int getColor(int, int) override { return color_; }

private:
    int color_;
};

class Colors : public testing::Test {
protected:
    /// Entry i becomes 0x1000 + i.
    void fillPalette(int count) {
        std::vector<int> entries(count);
        std::iota(entries.begin(), entries.end(), 0x1000);
        canvas->setColorTable(kel::view(entries), 0);
    }
    int entry(int index) { return canvas->getARGBColor(kPalette + index); }
    // The brush is handed over to the canvas, and the test keeps just the word for it.
    int brush(int color) { return canvas->dynamicColor(new FixedBrush(color)); }

    Owned<DrawArea> canvas{DrawArea::create()};
};

// A table of up to 8 entries repeats from its start: index 7 of 5 reads entry 2. A longer one
// repeats from entry 8 on: with 40 entries, index 71 is 31 past the end and reads 8 + 31 = 39. An
// empty table gives the index itself.
TEST_F(Colors, PaletteIndicesBeyondTheTableCycle) {
    const struct {
        int tableSize, index, expected;
    } cases[] = {
        {0, 5, 5},        {5, 7, 0x1002},   {8, 8, 0x1000},       {40, 39, 0x1027},
        {40, 40, 0x1008}, {40, 71, 0x1027}, {40, 0x8000, 0x8000}, {40, 0xFFFF, kTransparent},
    };
    for (const auto& c : cases) {
        fillPalette(c.tableSize);
        EXPECT_EQ(entry(c.index), c.expected) << c.tableSize << " entries, index " << c.index;
    }
}

TEST_F(Colors, EntriesAreResolvedAsTheyAreWritten) {
    // The third entry refers to entry 1, which the same call has just written, so entries must be
    // stored in order.
    const int entries[] = {0x111111, 0x222222, kLineColor};
    canvas->setColorTable(entries, 3, 0);
    EXPECT_EQ(entry(2), 0x222222);

    // The start may be a palette word as well as a plain index. Entries skipped on the way read as
    // transparent.
    canvas->setColorTable(entries, 1, kPalette + 40);
    EXPECT_EQ(entry(39), kTransparent);
    EXPECT_EQ(entry(40), 0x111111);

    // The last of the three would land on 32768, past the end of the palette, and is dropped.
    canvas->setColorTable(entries, 3, 32766);
    EXPECT_EQ(entry(32767), 0x222222);
    EXPECT_EQ(entry(32768), 0x8000);
}

TEST_F(Colors, BrushesFormAStackOfLimitedHeight) {
    EXPECT_EQ(brush(1), dynamicWord(0));
    EXPECT_EQ(brush(2), dynamicWord(1));
    // Brush 0 lies under brush 1 and therefore stays usable; just the top of the stack can be
    // freed. That is why the loop below starts at 1.
    canvas->freeColor(dynamicWord(0));
    EXPECT_EQ(canvas->getARGBColor(dynamicWord(0), 0, 0), 1);
    canvas->freeColor(dynamicWord(1));
    EXPECT_EQ(canvas->getARGBColor(dynamicWord(1), 0, 0), kTransparent);
    EXPECT_EQ(canvas->halfColor(dynamicWord(1)), kTransparent);

    for (int i = 1; i < 0x10000; ++i) ASSERT_EQ(brush(3), dynamicWord(i));
    EXPECT_EQ(brush(4), kTransparent);
}

TEST_F(Colors, CircularReferencesAreInvisible) {
    // On a fresh canvas the first brush gets word 0, so it can be given its own word before it
    // exists.
    const int selfReferring = brush(dynamicWord(0));
    const int halfOfItself = canvas->halfColor(kSameAsMainColor);
    canvas->setColorTable(&halfOfItself, 1, kSameAsMainColor);
    for (const int color : {selfReferring, halfOfItself}) {
        EXPECT_EQ(canvas->getARGBColor(color, 0, 0), kTransparent);
        canvas->setBgColor(color);
        EXPECT_EQ(canvas->getPixel(0, 0), kTransparent);
    }
}

TEST_F(Colors, APixelMayTakeTwentyBrushes) {
    int color = 0x123456;
    for (int i = 0; i < 20; ++i) color = brush(color);
    EXPECT_EQ(canvas->getARGBColor(color, 0, 0), 0x123456);
    // This is the 21st brush in the chain, one more than a pixel may pass through.
    EXPECT_EQ(canvas->getARGBColor(brush(color), 0, 0), kTransparent);
}

TEST(Brightness, DarkensLightensAndMixesWhite) {
    EXPECT_EQ(adjustBrightness(0x804020, 512), 0x402010u);
    // Above 1024 the colour moves towards white, and 2048 goes half the way: 0x80 becomes 0xC0.
    // With a separate white share the brightness multiplies instead, so 4096 turns 0x20 into 0x80
    // and the larger bytes stop at 0xFF.
    EXPECT_EQ(adjustBrightness(0x804020, 2048), 0xC0A090u);
    EXPECT_EQ(adjustBrightness(0x80804020, -5), 0x80000000u);
    EXPECT_EQ(adjustBrightness(0xFF804020, 512), 0xFF804020u);
    EXPECT_EQ(adjustBrightness(0x804020, 1024, 512), 0xBF9F8Fu);
    EXPECT_EQ(adjustBrightness(0x804020, 4096, 0), 0xFFFF80u);
}

TEST_F(Colors, AdjustedBrushesAreSharedUntilFreed) {
    const int base = brush(0x804020);
    EXPECT_EQ(canvas->adjustBrightness(base, 1), base);
    const int half = canvas->halfColor(base);
    EXPECT_EQ(canvas->halfColor(base), half);

    // Freeing must also forget the shared result. The white brush takes over the same word, and a
    // remembered entry would return white in place of the halved base.
    canvas->freeColor(half);
    ASSERT_EQ(brush(0xFFFFFF), half);
    EXPECT_EQ(canvas->getARGBColor(canvas->halfColor(base), 0, 0), 0x402010);
}

TEST_F(Colors, OnlyEntriesFourToSevenAreAdjustedLate) {
    fillPalette(8);
    const int early = canvas->halfColor(kLineColor), late = canvas->halfColor(kSameAsMainColor);
    const std::vector<int> entries(8, 0x808080);
    canvas->setColorTable(kel::view(entries), 0);
    // Halved at once from 0x1001, this stays the same after the palette changes, while the late
    // one follows the new entries.
    EXPECT_EQ(early, 0x0800);
    EXPECT_EQ(canvas->getARGBColor(late, 0, 0), 0x404040);

    const int dynamic = brush(0x808080);
    canvas->setColorTable(&dynamic, 1, 1);
    // An entry that holds a brush is not adjusted here; the word of the brush comes back
    // unchanged.
    EXPECT_EQ(canvas->halfColor(kLineColor), dynamic);
}

TEST_F(Colors, MetalIsMadeOnceAndLitAcrossTheCanvas) {
    canvas->setSize(10, 256);
    const int red = 0x880000;
    canvas->setColorTable(&red, 1, 0x250);
    for (const Color metal : {0xFF800800, 0xFF80FA50}) {
        const int color = canvas->getARGBColor(metal);
        EXPECT_EQ(canvas->getARGBColor(metal), color);
        EXPECT_EQ(canvas->getARGBColor(color, 3, 0), red);
        EXPECT_EQ(canvas->getARGBColor(color, 3, 128), 0xE2C0C0);
    }
    // Two metal colours took words 0 and 1, and asking for them again has added no further brush.
    EXPECT_EQ(brush(0), dynamicWord(2));
}

}  // namespace
}  // namespace zovella
