/*
 * Pins the integer codes that carry lighting, glass, metal and text smoothing settings, then the
 * geometry built on such codes. One test packs settings and another reads them back. The others
 * check the brightness stops of a cylinder, the anchor offsets of alignment codes and the corner
 * lists of symbols.
 */
#include "engine/canvas/effects.h"

#include <gmock/gmock.h>
#include <zovella/drawarea.h>

#include <climits>
#include <cmath>
#include <memory>

#include "engine/canvas/symbolpolygon.h"

namespace zovella {
namespace {

using testing::ElementsAre;

TEST(Effects, PacksSettingsIntoCodes) {
    const struct {
        int code;
        unsigned expected;
    } cases[] = {
        {phongLighting(), 0x674B3232},
        {cylinderEffect(kRight), 0x274B3232},
        {cylinderEffect(kBottom, -1, 2, HUGE_VAL, 40), 0x5FE4A400},
        {phongLighting(1, 4, 0, INT_MIN), 0x6000C464},
        {Chart::barLighting(), 0x10008F4B},
        {Chart::glassEffect(), 0x933037},
        {Chart::glassEffect(3, kTop, -5), 0x933005},
        {Chart::glassEffect(7, kRight, INT_MAX), 0x9F3FFF},
        {Chart::glassEffect(-1, kLeft, INT_MIN), 0x943032},
        {Chart::softLighting(), 0x993036},
        {Chart::softLighting(kLeft, 0), 0x9D3000},
        {Chart::metalColor(0x336699), 0xFF820369},
        {Chart::metalColor(0x336699, 23), 0xFF810369},
        {Chart::metalColor(0x80336699, -10), 0xFF808369},
        {Chart::metalColor(0xF8336699), 0xFF000000},
        {Chart::metalColor(0xFFFF0003), 0xFF82F803},
        {Chart::metalColor(0xFFFE0005), 0xFF82F005},
        {Chart::metalColor(-1), 0xFF000000},
        {ClearTypeMono(2.2), 0x3704},
        {ClearTypeColor(1e308), 0xFFC5},
        {ClearTypeColor(-1), 5},
    };
    // Compared as unsigned because many codes have their top bit set. Text gamma is held in
    // hundredths above the lowest six bits: 2.2 gives 220 * 64 + 4 = 0x3704. 1e308 is cut to 1023
    // and -1 to 0.
    for (const auto& c : cases) EXPECT_EQ(static_cast<unsigned>(c.code), c.expected) << std::hex << c.expected;
}

TEST(Effects, ReadsCodesBack) {
    const int code = cylinderEffect(kRight, 0.25, 2, 300, 32);
    // The third setting changes on the way: 300 comes back as 1280. The other three return as
    // given.
    EXPECT_THAT(getPhongLighting(code), testing::FieldsAre(0.25, 2, 1280, 32));
    // The code tells the axis but not the side, so right reads back as left and bottom as top.
    // Lighting without a direction reads as kCenter.
    EXPECT_EQ(getCylinderOrientation(code), kLeft);
    EXPECT_EQ(getCylinderOrientation(cylinderEffect(kBottom)), kTop);
    EXPECT_EQ(getCylinderOrientation(phongLighting()), kCenter);
    EXPECT_EQ(getTextAAType(kClearType), kClearTypeMono);
    EXPECT_EQ(getTextAAGamma(ClearTypeColor()), 140);
    EXPECT_EQ(getTextAAGamma(ClearTypeColor(2.2)), 220);
}

TEST(Effects, LightsACylinder) {
    const std::vector<int> stops = getShearedCylinderLighting(phongLighting(), 10, 0);
    // These are 21 pairs of position and brightness. The positions divide 256 into 20 steps and
    // round down, so the second is 12 rather than 12.8.
    ASSERT_EQ(stops.size(), 42u);
    // Ambient light alone at the rim, and all three kinds in the middle.
    EXPECT_THAT((std::vector{stops[0], stops[1], stops[2], stops[20], stops[21], stops[40]}),
                ElementsAre(0, 512, 12, 128, 1792, 256));
    EXPECT_EQ(getShearedCylinderLighting(phongLighting(), 0, 10)[1], 1792);
    EXPECT_TRUE(getShearedCylinderLighting(phongLighting(), 0, 0).empty());
    // Extreme sizes must not make the list grow without limit: 258 numbers are 129 pairs.
    EXPECT_LE(getShearedCylinderLighting(phongLighting(), INT_MIN, INT_MAX).size(), 258u);
}

TEST(Alignment, FindsTheAnchorInABox) {
    // Indexed by alignment code. Codes 1 to 9 lie as on a number pad, with 1 at the bottom left. A
    // box of 101 pixels has its middle at 50 and its last pixel at 100.
    const int x[] = {0, 0, 50, 100, 0, 50, 100, 0, 50, 100, 0, 0, 0, 0};
    const int y[] = {0, 100, 100, 100, 50, 50, 50, 0, 0, 0, 0, 0, 0, 0};
    for (int code = 0; code <= kBottomRight2; ++code) {
        EXPECT_EQ(DrawArea::alignX(101, code), x[code]);
        EXPECT_EQ(DrawArea::alignY(101, code), y[code]);
    }
}

TEST(SymbolPolygon, BuildsShapesFromTheirParameter) {
    // The bits from 12 up hold the number of corners. They lie 500 around (0, 500), so the second
    // one is at 500 * sin 60 = 433 and 500 + 250 = 750.
    EXPECT_THAT(symbolPolygon(kZovel_PolygonSymbol | 6 << 12),
                ElementsAre(0, 1000, 433, 750, 433, 250, 0, 0, -433, 250, -433, 750));
    // This kind is turned by half a step, so it starts at 500 * sin 30 = 250.
    EXPECT_EQ(symbolPolygon(kZovel_Polygon2Symbol | 6 << 12)[0], 250);
    EXPECT_EQ(symbolPolygon(kZovel_Polygon2Symbol | 4 << 12), symbolPolygon(kSquareSymbol));
    EXPECT_EQ(symbolPolygon(kZovel_StarSymbol | 2 << 12), symbolPolygon(kCircleSymbol));
    EXPECT_EQ(symbolPolygon(kCrossSymbol | 2048 << 12)[0], -250);

    const IntArray star = Chart::makePolygon(kZovel_StarSymbol | 7 << 12);
    // The caller owns the array and must free it with delete[]. Seven points have an inner corner
    // each, which makes 14 corners and 28 numbers.
    const std::unique_ptr<const int[]> owner(star.data);
    ASSERT_EQ(star.len, 28);
    EXPECT_THAT(std::vector(star.data, star.data + 4), ElementsAre(0, 1000, 163, 838));
    EXPECT_EQ(Chart::makePolygon(kZovel_CustomSymbol).data, nullptr);
}

}  // namespace
}  // namespace zovella
