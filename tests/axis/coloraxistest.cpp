/*
 * Checks how values become colours, first with ColorMapper alone and then through a ColorAxis that
 * gets its thresholds from its own scale. The axis tests set the gradient and scale, call layout
 * to fix the thresholds, and only then ask for colours, sizes or painted pixels. Thresholds bound
 * the bands, and values outside them take separate low and high colours. The last tests measure
 * the bar, its box and its marks in pixels.
 */
#include <zovella/coloraxis.h>
#include <zovella/mark.h>

#include "engine/axis/axismapping.h"
#include "engine/axis/colormapper.h"
#include "tests/axis/axisfixture.h"

namespace zovella {
namespace {

using Colors = std::vector<int>;

const Colors kGreys{0x000000, 0xFFFFFF};

TEST(ColorMapper, GivesEachBandItsShareOfTheGradient) {
    // A single band takes the middle of the gradient, 0x808080 between black and white, while the
    // last of two bands takes the end colour. The high byte is transparency, so going halfway from
    // transparent to red gives 0x80FF0000. Without thresholds, zero divides the low colour from
    // the high one.
    const struct {
        Values thresholds;
        ColorGradient gradient;
        double z;
        unsigned color;
    } cases[] = {
        {{0, 1}, {kGreys}, 0.5, 0x808080},
        {{0, 1, 2}, {}, -1, 0x0000C0},
        {{0, 1, 2}, {}, 1, 0xFF0000},
        {{0, 1}, {{kTransparent, 0xFF0000}}, 0, 0x80FF0000},
        {{0, 1, 2}, {kGreys, false, 1, 2}, -0.1, 1},
        {{0, 1, 2}, {kGreys, false, 1, 2}, 2.1, 2},
        // The top tick is inside the range, whatever its sign.
        {{0, 1, 2}, {kGreys, false, 1, 2}, 2, 0xFFFFFF},
        {{-2, -1, 0}, {kGreys, false, 1, 2}, 0, 0xFFFFFF},
        {{-3, -2, -1}, {kGreys, false, 1, 2}, -1, 0xFFFFFF},
        {{}, {kGreys, true, 1, 2}, 0, 1},
        {{}, {kGreys, true, 1, 2}, 1e-9, 2},
        // No boundary lies at or below NaN.
        {{0, 1, 2}, {kGreys, false, 1, 2}, NAN, 1},
        {{}, {kGreys, false, 1, 2}, NAN, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<unsigned>(ColorMapper(c.thresholds, c.gradient).color(c.z)), c.color) << &c - cases;
}

class ColorAxisTest : public AxisFixture {
protected:
    // The canvas and formatter are inherited, so they are built before this axis and destroyed
    // after it.
    Owned<ColorAxis> axis{ColorAxis::create(nullptr, canvas.get(), &formatter)};
};

TEST_F(ColorAxisTest, SmoothGradientPassesThroughEveryGrey) {
    axis->setColorGradient(true, kel::view(kGreys));
    // Before layout there are no colours to give, so the answer is transparent.
    EXPECT_EQ(axis->getColor(0), kTransparent);
    axis->layout(0, 100);
    EXPECT_TRUE(axis->isSmooth());
    EXPECT_EQ(axis->getThresholds().len, 11);
    int previous = 0;
    // The step of 0.125 is exact in binary, so z reaches 100 itself. One grey lasts 100 / 255,
    // about 0.39, so a step can raise the colour by one level at most and no grey may be skipped.
    for (double z = 0; z <= 100; z += 0.125) {
        const int color = axis->getColor(z);
        ASSERT_TRUE(color == previous || color == previous + 0x010101) << z;
        previous = color;
    }
    EXPECT_EQ(previous, 0xFFFFFF);
}

TEST_F(ColorAxisTest, LevelsLimitTheBandsAndCompactModeTheLength) {
    axis->setOrientation(kRight);
    axis->setLevels(4);
    axis->setCompactAxis();
    axis->layout(0, 20);
    EXPECT_EQ(kel::toVector(axis->getThresholds()), (Values{0, 5, 10, 15, 20}));
    EXPECT_EQ(axis->getLength(), 80);
}

TEST_F(ColorAxisTest, ColoursGridsOfValues) {
    const Colors palette{10, 11, 12, 13, 14, -2};
    axis->setColorGradient(false, kel::view(palette));
    axis->setLinearScale(0, 6, 1);
    axis->layout(0, 0);
    const Values grid{0, 1, 2, 3, NoValue, 5};
    Colors out(6);
    axis->getColors(kel::view(out), kel::view(grid), 3, true);
    // The true flag transposes the rows of three: 0 and 3 come first, then 1 and NoValue, then 2
    // and 5. NoValue gives 0, and the palette entry -2 is cut to its low 16 bits, 0xFFFE.
    EXPECT_EQ(out, (Colors{10, 13, 11, 0, 12, 0xFFFE}));
    axis->getColors({2, out.data()}, kel::view(grid), 3, false);
    // The output view holds two entries, so only those are written and the rest keep their earlier
    // contents.
    EXPECT_EQ(out, (Colors{10, 11, 11, 0, 12, 0xFFFE}));
}

TEST_F(ColorAxisTest, AScaleWithoutTicksHasNoThresholdsYetDividesItsColoursAtZero) {
    axis->setColorGradient(false, kel::view(kGreys), 1, 2);
    axis->setLinearScale(-10, 10, NoValue);
    axis->layout(0, 0);
    EXPECT_EQ(axis->getThresholds().len, 0);
    const std::pair<double, int> cases[] = {{-5, 1}, {0, 1}, {1e-9, 2}, {5, 2}, {NAN, 1}};
    for (const auto& [z, color] : cases) EXPECT_EQ(axis->getColor(z), color) << z;
}

TEST_F(ColorAxisTest, FollowsValuesButKeepsItsOwnPixels) {
    const auto leader = makeAxis();
    leader->setLinearScale(0, 10, 5);
    axis->syncAxis(leader.get(), 2, 0);
    axis->layout(0, 0);
    EXPECT_EQ(kel::toVector(axis->getThresholds()), (Values{0, 10, 20}));
    // Value 10 is the middle of 0 to 20 and lands at 400 on the bar's own length, not at 50 as on
    // the leader.
    EXPECT_EQ(axis->getCoor(10), 400);
    EXPECT_EQ(axis->getMapping().coor(10), 400);
}

TEST_F(ColorAxisTest, PaintsItsBarInsideItsBox) {
    constexpr int kPaper = 0xFFFFFF, kBox = 0xEEEEEE, kLow = 0x0000FF, kHigh = 0xFF0000;
    const Colors colors{kLow, kHigh};
    canvas->setSize(120, 120, kPaper);
    axis->setOrientation(kRight);
    axis->setLength(60);
    axis->setColorGradient(false, kel::view(colors));
    axis->setLinearScale(0, 2, 1);
    axis->setColors(kTransparent, kTransparent);
    axis->setBoundingBox(kBox);
    axis->setBoxMargin(5, 6, 7, 8);
    axis->setAxisPos(10, 100, kBottomLeft);
    axis->layout(0, 0);
    axis->paint();

    EXPECT_EQ(axis->getBoxWidth(), 5 + 15 + 6);
    EXPECT_EQ(axis->getBoxHeight(), 7 + 60 + 8);
    EXPECT_EQ(axis->getX(), 15);
    // The box starts at x 10 and its left margin of 5 puts the bar at 15 to 30, so x 22 is inside
    // it. Two bands share 60 pixels, and the colour changes exactly 30 above the base.
    EXPECT_EQ(canvas->getPixel(22, axis->getY() - 29), kLow);
    EXPECT_EQ(canvas->getPixel(22, axis->getY() - 30), kHigh);
    EXPECT_EQ(canvas->getPixel(12, 50), kBox);
    EXPECT_EQ(canvas->getPixel(9, 50), kPaper);
}

TEST_F(ColorAxisTest, TheBareSideOfTheBarGetsAWiderAutomaticMargin) {
    // 8-point labels make margins of 8 pixels, and 12 on the side of the 15-pixel bar that has no labels.
    for (const int orientation : {kLeft, kRight, kTop, kBottom}) {
        const Owned<ColorAxis> bar(ColorAxis::create(nullptr, canvas.get(), &formatter));
        bar->setOrientation(orientation);
        bar->setLength(60);
        bar->setLinearScale(0, 2, 1);
        bar->setColors(kTransparent, kTransparent);
        bar->setBoundingBox(0xEEEEEE);
        bar->layout(0, 0);
        const bool vertical = orientation == kLeft || orientation == kRight;
        EXPECT_EQ(bar->getBoxWidth(), vertical ? 12 + 15 + 8 : 8 + 60 + 8) << orientation;
        EXPECT_EQ(bar->getBoxHeight(), vertical ? 8 + 60 + 8 : 12 + 15 + 8) << orientation;
    }
}

TEST_F(ColorAxisTest, MarksWithAnAlignmentStandOnTheBarOrBesideIt) {
    axis->setOrientation(kRight);
    axis->setLength(60);
    axis->setLinearScale(0, 2, 1);
    const auto markAt = [&](int alignment) {
        Mark* mark = axis->addMark(1, 0xFF0000, "M");
        mark->setAlignment(alignment);
        return mark;
    };
    // The three marks share the value 1, so they differ only across the bar.
    const Mark *before = markAt(kLeft), *on = markAt(kCenter), *after = markAt(kRight);
    axis->setAxisPos(10, 100, kBottomLeft);
    axis->layout(0, 0);
    axis->paint();

    // The bar is 15 pixels wide, and labels clear the 15-pixel ticks by the gap of 3.
    const int base = axis->getX();
    EXPECT_EQ(before->getLeftX() + before->getWidth() - 1, base);
    EXPECT_EQ(after->getLeftX(), base + 18);
    EXPECT_EQ(on->getLeftX() + on->getWidth() / 2, base + 15 / 2);
    EXPECT_EQ(before->getTopY(), after->getTopY());
}

}  // namespace
}  // namespace zovella
