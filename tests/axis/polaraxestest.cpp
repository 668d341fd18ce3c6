/*
 * Builds a radial and an angular axis on one plot, centred at (200, 200) with a radius of 100 on a
 * 400 by 400 canvas, and checks the positions, angles, labels, zones and image maps they yield.
 * What was painted is read back in two ways: as single pixels through pixelAt, or as label areas
 * parsed from an axis's image map, which is fetched after paint. The angular axis is created with
 * a reference to the radial one, so the fixture's members depend on their order. Tests named
 * AngularScale need no canvas and check the geometry and the block conversion alone.
 */
#include "engine/axis/polaraxes.h"

#include <zovella/mark.h>
#include <zovella/multichart.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/axis/angularscale.h"
#include "tests/axis/paintfixture.h"

namespace zovella {
namespace {

class PolarAxesTest : public PaintFixture {
protected:
    // The members are already built when this body runs, so the angular axis got its reference to
    // the radial one before that had a place, a length or a scale. The data range of 3 to 97 is
    // widened to round ends: the ticks become 0, 20, ... 100, so one unit is one pixel along the
    // radius.
    PolarAxesTest() {
        radial->setRefPos(200, 200, 0);
        radial->setLength(100);
        radial->layout(3, 97);
    }

    // Rounds to the nearest pixel, whereas a plain cast would drift towards zero and could miss a
    // thin ring by one.
    int pixelAt(double radius, double angle) const {
        const PointF p = polarPoint(plot.center, radius, angle);
        return canvas->getPixel(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }

    PolarPlot plot{{200, 200}, 100};
    Owned<Axis> radial = createRadialAxis(nullptr, canvas.get(), &formatter);
    // Must stay last: members are initialised in the order of their declaration, and this one
    // needs both the plot and the radial axis.
    Owned<AngularAxis> angular = createAngularAxis(nullptr, canvas.get(), &formatter, plot, *radial);
};

// An angle of 0 points up and 90 to the right. A positive gap puts labels to the right as seen
// when looking outward from the centre: at 90 degrees that is below the axis, so the last label
// hangs by its top near (300, 206). A gap of 0 centres labels on the axis, and a negative one
// moves them to the other side.
TEST_F(PolarAxesTest, RadialLabelsLieOnTheAxisOrToItsRight) {
    EXPECT_EQ(ticksOf(*radial), Values({0, 20, 40, 60, 80, 100}));
    const struct {
        double angle;
        int gap, anchor;
        Point lastLabel;
    } cases[] = {{0, 0, kCenter, {200, 100}},  {0, 2, kLeft, {206, 100}},     {90, 2, kTop, {300, 206}},
                 {180, 2, kRight, {194, 300}}, {270, 2, kBottom, {100, 194}}, {0, -2, kRight, {198, 100}}};
    // The mark lies one pixel from the tick at 40, so that label has to give way and must be
    // missing from every painting below.
    radial->addMark(41, kRed, "mark");
    for (const auto& c : cases) {
        radial->setAngle(c.angle);
        radial->setLabelGap(c.gap);
        radial->paint();
        const auto areas = labelAreas(*radial);
        EXPECT_EQ(std::ranges::count(altTexts(areas), "40"), 0);
        EXPECT_TRUE(isNear(pointOf(areas.back().bounds(), c.anchor), c.lastLabel, 2)) << c.angle;
    }
}

// Two spokes cannot form a polygon, so the grid line is a circle, while the zone's four spokes
// make it a square. Halfway between spokes a square's edge is nearer to the centre by cos 45: the
// zone from 80 to 100 spans about 57 to 71 there, hence blue at 64 but paper at 90.
TEST_F(PolarAxesTest, RingsAreCirclesOrPolygons) {
    const double square[] = {0, 90, 180, 270};
    drawRadialGrid(canvas.get(), 200, 200, 50, {2, square}, kRed, 3);
    drawRadialZone(canvas.get(), 200, 200, 80, 100, {4, square}, kBlue);
    for (const int radius : {49, 50, 51}) EXPECT_EQ(pixelAt(radius, 90), kRed);
    for (const int radius : {47, 53, 90}) EXPECT_EQ(pixelAt(radius, 45), kPaper);
    EXPECT_EQ(pixelAt(64, 45), kBlue);
}

// Angles are reduced to one turn before rounding, so 359.6 may still become 360. Reversed with a
// start of 90, the value 180 gives 90 - 180 = -90, which is reported as 270. Limits given from
// high to low turn the direction round once more, so the reversed axis runs forward again.
TEST_F(PolarAxesTest, MapsValuesToAngles) {
    EXPECT_EQ(angular->getCoor(359.6), 360);
    angular->setReverse();
    angular->setAngle(90);
    EXPECT_EQ(angular->getExactCoor(90), 0);
    EXPECT_EQ(angular->getExactCoor(180), 270);
    angular->setLinearScale(360, 0);
    EXPECT_FALSE(angular->isReversed());
}

// The second call names no steps, and the positions of the first remain. There is none at 360,
// which would fall on the one at 0. With both arguments of getTicks false, only the major
// positions are returned.
TEST_F(PolarAxesTest, GeneratesPositionsShortOfAWholeTurn) {
    angular->setLinearScale(0, 360, 120, 60);
    angular->setLinearScale(0, 720);
    EXPECT_EQ(kel::toVector(angular->getTicks()), Values({0, 60, 120, 180, 240, 300}));
    EXPECT_EQ(kel::toVector(angular->getTicks(false, false)), Values({0, 120, 240}));
    EXPECT_STREQ(angular->getFormattedLabel(120), "120");
    EXPECT_EQ(angular->getLabel(NAN), nullptr);

    // Here positions are indices. NoValue leaves index 1 without a tick, and MinorTickOnly gives
    // index 2 a tick that is not a major one. A leading minus in a label text marks a minor tick,
    // so the number -5 is stored with a backslash, which formatting takes off.
    const double values[] = {-5, NoValue, MinorTickOnly, 7};
    angular->setLabels({4, values});
    EXPECT_STREQ(angular->getLabel(0), "\\-5");
    EXPECT_STREQ(angular->getFormattedLabel(0), "-5");
    EXPECT_EQ(kel::toVector(angular->getTicks()), Values({0, 2, 3}));
    EXPECT_EQ(kel::toVector(angular->getTicks(false, false)), Values({0, 3}));
}

// Minor steps start afresh at each major position: after 90 comes 100 and then 130, not 120. In
// the fourth case 8 + 3 = 11 is beyond 10, so the list ends at 8. A position equal to the upper
// limit is left out too, as with 350 in steps of 25. A major step of 1e6 leaves 0 as the sole
// major position, from which the minor ones run on.
TEST_F(PolarAxesTest, MinorPositionsStopShortOfTheUpperLimit) {
    const struct {
        double lower, upper, major, minor;
        Values positions;
    } cases[] = {
        {0, 350, 100, 30, {0, 30, 60, 90, 100, 130, 160, 190, 200, 230, 260, 290, 300, 330}},
        {350, 0, 100, 30, {0, 30, 60, 90, 100, 130, 160, 190, 200, 230, 260, 290, 300, 330}},
        {0, 350, 100, 25, {0, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300, 325}},
        {0, 10, 4, 3, {0, 3, 4, 7, 8}},
        {0, 350, 1e6, 30, {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}},
        {0, 360, 90, 30, {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}},
    };
    for (const auto& c : cases) {
        angular->setLinearScale(c.lower, c.upper, c.major, c.minor);
        EXPECT_EQ(kel::toVector(angular->getTicks()), c.positions) << c.lower << " " << c.upper << " " << c.minor;
    }
}

// The two ways round differently, and the exact doubles are expected: 3 * 0.1 is
// 0.30000000000000004, while adding 0.1 nine times gives 0.8999999999999999. Ten additions give
// 0.9999999999999999, just under the limit of 1, yet the count of 10 shows that this one is
// dropped as well.
TEST_F(PolarAxesTest, AddsUpMajorStepsButMultipliesMinorOnes) {
    const struct {
        double upper, major, minor;
        int count, index;
        double position;
    } cases[] = {
        {10, 10, 0.1, 100, 3, 0.30000000000000004},
        {10, 10, 0.1, 100, 6, 0.6000000000000001},
        {10, 10, 0.1, 100, 10, 1},
        {10, 10, 0.1, 100, 99, 9.9},
        {1, 0.1, 0, 10, 6, 0.6},
        {1, 0.1, 0, 10, 9, 0.8999999999999999},
    };
    for (const auto& c : cases) {
        angular->setLinearScale(0, c.upper, c.major, c.minor);
        const std::vector<double> ticks = kel::toVector(angular->getTicks());
        ASSERT_EQ(std::ssize(ticks), c.count);
        EXPECT_EQ(ticks[c.index], c.position) << c.major << " " << c.index;
    }
    angular->setLinearScale(0, 10, 10, 0.1);
    // Labels are found by the exact value of their position, so 0.6 misses the one at 6 * 0.1,
    // which is 0.6000000000000001.
    EXPECT_STREQ(angular->getLabel(6 * 0.1), "-");
    EXPECT_EQ(angular->getLabel(0.6), nullptr);
}

// Eight entries, the null one included, stand 45 degrees apart, so the third, E, is at 90.
// Prefixes decide what is seen, and a backslash keeps the next sign as text. The anchors lie 10
// pixels outside the circle.
TEST_F(PolarAxesTest, PaintsLabelsOutsideTheCircle) {
    const char* labels[] = {"N", "-~hidden", "~E", "~~gone", "-S", "-", "\\~W", nullptr};
    angular->setLabels({8, labels});
    angular->paint(200, 200, 100);
    const auto areas = labelAreas(*angular);
    ASSERT_EQ(altTexts(areas), Texts({"N", "E", "S", "~W"}));
    EXPECT_TRUE(isNear(pointOf(areas[0].bounds(), kBottom), {200, 90}));
    EXPECT_TRUE(isNear(pointOf(areas[1].bounds(), kLeft), {310, 200}));
    EXPECT_TRUE(isNear(pointOf(areas[2].bounds(), kTop), {200, 310}));
    EXPECT_STREQ(angular->getFormattedLabel(1), "hidden");
}

// Points are for a radius of 1, with y growing downwards. From 45 to 135 the way starts in the
// middle of one edge, passes the corner at (1, 0) and ends in the middle of the next. A whole turn
// repeats its first corner to close the shape. An end below the start lies in the next turn, so
// 330 to 0 covers 30 degrees.
TEST(AngularScale, ZonesFollowTheEdgesOfAPolygonGrid) {
    const Values corners{0, 90, 180, 270}, diagonals{45, 135, 225, 315};
    const double h = std::sqrt(0.5);
    const struct {
        const Values& spokes;
        double start, end;
        std::vector<PointF> expected;
    } cases[] = {
        {corners, 45, 135, {{0.5, -0.5}, {1, 0}, {0.5, 0.5}}},
        {corners, -45, 90, {{-0.5, -0.5}, {0, -1}, {1, 0}}},
        {corners, 0, 315, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {-0.5, -0.5}}},
        {corners, 0, 360, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}},
        {corners, -90, 270, {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}}},
        {diagonals, 330, 0, {{-h * std::tan(M_PI / 6), -h}, {0, -h}}},
    };
    for (const auto& c : cases) {
        const std::vector<PointF> way = walkPolygonGrid({}, c.spokes, c.start, c.end);
        ASSERT_EQ(way.size(), c.expected.size()) << c.start << " to " << c.end;
        for (std::size_t i = 0; i < way.size(); ++i)
            EXPECT_LT(std::hypot(way[i].x - c.expected[i].x, way[i].y - c.expected[i].y), 1e-9) << c.start << ' ' << i;
    }
}

TEST(AngularScale, TurnsABlockOfValuesIntoTheRadiansOfEachAngle) {
    // Scales of every direction and start, and values on the turn's ends, beyond it, far beyond it and of no number.
    const AngularScale scales[] = {{},
                                   {0, 360, 0, true},
                                   {-50, 50, 90, false},
                                   {10, -10, -720, true},
                                   {0, 1e-300, 359.75, false},
                                   {5, 5, 45, false},
                                   {0, 360, -0.0, false},
                                   {-1e300, 1e300, 1e9, true}};
    std::vector<double> values{0,     -0.0,   360,      -360,      720,          1e-320, -1e-320, 359.99999999999994,
                               1e300, -1e300, HUGE_VAL, -HUGE_VAL, std::nan(""), 5,      -50,     50,
                               10,    -10};
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i)
        values.push_back(std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), int(random() % 80) - 40));
    for (const AngularScale& scale : scales) {
        std::vector<double> radians(values.size());
        scale.toRadians(values, radians);
        // Bits are compared because a NaN never equals itself and 0.0 equals -0.0. The block
        // conversion must give the very results of the one for single values, down to the last
        // rounding.
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(radians[i]),
                      std::bit_cast<std::uint64_t>(kel::toRadians(scale.angleOf(values[i]))))
                << values[i] << " from " << scale.minValue << " to " << scale.maxValue << " at " << scale.startAngle
                << (scale.reverse ? " reversed" : "");
    }
}

// A step of 0 stands for the scale as it was made, and 180 gives two spokes. The axis is reversed,
// so values 0 to 90 cover the angles from 360 down to 270, and the red is at 315. A radius of 95
// would be outside a square there, so red also proves the circle.
TEST_F(PolarAxesTest, ZonesAreCircularWithFewerThanThreeSpokes) {
    angular->setReverse();
    angular->addZone(0, 90, kRed);
    angular->addZone(0, 360, 40, 60, kBlue, kAutoColor);
    for (const double spokeStep : {0, 180}) {
        if (spokeStep != 0) angular->setLinearScale(0, 360, spokeStep, 0);
        // Wipes the previous round, whose zones would otherwise satisfy the checks of the next.
        canvas->rect(0, 0, 399, 399, kPaper, kPaper);
        angular->drawZones(200, 200, 100, true);
        EXPECT_EQ(pixelAt(95, 315), kRed) << spokeStep;
        EXPECT_EQ(pixelAt(95, 45), kPaper) << spokeStep;
        EXPECT_EQ(pixelAt(50, 135), kBlue) << spokeStep;
    }
}

// Each quarter reports the value at its middle, counted from the start of the axis, so turning the
// axis by -400 moves the areas but not their values. The probe for quarter i must hit area i and
// no other.
TEST_F(PolarAxesTest, CutsTheEdgeIntoAreas) {
    for (const double start : {0, -400}) {
        angular->setAngle(start);
        const auto areas = test::parseImageMap(angular->getAxisImageMap(4, 10, "go", nullptr, "alt='{value}'"));
        ASSERT_EQ(altTexts(areas), Texts({"45", "135", "225", "315"}));
        for (int i = 0; i < 4; ++i) {
            const PointF p = polarPoint(plot.center, 100, start + 45 + 90 * i);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(areas[k].contains(static_cast<int>(p.x), static_cast<int>(p.y)), i == k);
        }
    }
    // Segments are whole degrees, so a finer cut has only empty ones; the count is limited, so it ends at once.
    EXPECT_EQ(areaCount(angular->getAxisImageMap(INT_MAX, 10, "go")), 0u);
    EXPECT_EQ(angular->getAxisImageMap(4, 10, "{disable}"), nullptr);
}

// The scale's 36 units in four parts have their middles at 4.5, 13.5, 22.5 and 31.5. These round
// up to 5, 14, 23 and 32, which select the entries 1005, 1014, 1023 and 1032.
TEST_F(PolarAxesTest, AreasTakeOtherFieldsFromTheChartByRoundedValue) {
    const Owned<MultiChart> chart(MultiChart::create(400, 400));
    std::vector<double> degrees(360);
    for (int i = 0; i < 360; ++i) degrees[i] = 1000 + i;
    chart->addExtraField(kel::view(degrees));
    const Owned<AngularAxis> axis = createAngularAxis(chart.get(), canvas.get(), &formatter, plot, *radial);
    axis->setLinearScale(0, 36, 0);
    const auto areas = test::parseImageMap(axis->getAxisImageMap(4, 10, "go", nullptr, "alt='{field0}'"));
    EXPECT_EQ(altTexts(areas), Texts({"1005", "1014", "1023", "1032"}));
}

// Near 1e16 neighbouring doubles are 2 apart, so adding 1e-9 changes nothing, and a loop that
// waits for the upper limit would never end. The second scale would have a billion minor
// positions. The bound on the tick count catches both.
TEST_F(PolarAxesTest, AnyScaleEndsPromptly) {
    const double scales[][4] = {{1e16, 1e16 + 8, 1e-9, 1e-9}, {0, 1, 9000, 1e-9}, {5, 5, 1, 1},
                                {0, INFINITY, 1, 1},          {NAN, 1, 1, NAN},   {-1e308, 1e308, 1, 1}};
    angular->addZone(NAN, 1e300, -1e300, INFINITY, kRed, kRed);
    angular->addZone(0, 1, kRed);
    angular->setLabelGap(INT_MAX);
    for (const auto& [low, high, major, minor] : scales) {
        angular->setLinearScale(low, high, major, minor);
        EXPECT_LE(angular->getTicks().len, 12000);
        for (const double position : {1, 2, 3}) angular->addLabel(position, "a");
        angular->paint(200, 200, 100);
        for (const bool polygon : {false, true}) angular->drawZones(200, 200, 100, polygon);
        EXPECT_NE(angular->getAxisImageMap(7, INT_MIN, nullptr, nullptr, nullptr, INT_MAX, INT_MIN), nullptr);
    }
}

}  // namespace
}  // namespace zovella
