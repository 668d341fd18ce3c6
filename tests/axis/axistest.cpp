/*
 * Feeds axes with scales, label lists, formats and data ranges, then checks the ticks, texts,
 * pixels, zones, marks and JSON that come out. Tests take axes from the fixture's makeAxis,
 * configure them and mostly call layout before reading ticks or labels back. A default axis maps 0
 * to 100 onto 100 pixels, so many expected coordinates equal their values. Followers read their
 * scale through a leader set by syncAxis or copyAxis, and chains, circles and a destroyed leader
 * are covered too.
 */
#include <zovella/chart.h>
#include <zovella/lineobj.h>
#include <zovella/mark.h>
#include <zovella/zvmltable.h>

#include <cfloat>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/axis/axismapping.h"
#include "engine/axis/tickwalk.h"
#include "engine/chart/jsonbuilder.h"
#include "engine/chart/zvparser.h"
#include "engine/kel/geometry.h"
#include "engine/kel/numbertext.h"
#include "tests/axis/axisfixture.h"

namespace zovella {
namespace {

using AxisTest = AxisFixture;
using Chart::chartTime;

constexpr const char* kLetters[] = {"a", "b", "c", "d", "e"};

/// One character for each position: "|" a major tick, "," a minor one, " " none; with a label "L", "l" and "t".
std::string sketch(const Axis& axis) {
    std::string result;
    for (const double position : kel::toVector(axis.getTicks2(true))) {
        // The lookup relies on a label object at each tick position. noTick is tested before
        // minorTick, and showsText picks the first or second character of the pair.
        const AxisLabel& label = *axis.getAxisLabel(position);
        result += label.noTick      ? " t"[label.showsText()]
                  : label.minorTick ? ",l"[label.showsText()]
                                    : "|L"[label.showsText()];
    }
    return result;
}

TEST_F(AxisTest, MapsValuesThroughMarginsReversalAndIndent) {
    const auto axis = makeAxis(kLeft, 130);
    axis->setMargin(20, 10);
    EXPECT_EQ(axis->getCoor(50), 60);
    axis->setLabels({5, kLetters});
    axis->setIndent(true);
    // Five labels sit at 0 to 4 and the indent adds half a unit at each end, so the 100 pixels
    // inside the margins hold 5 units of 20. Zero lies at 10 + 10 = 20, and after reversal at 110
    // - 10 = 100.
    EXPECT_DOUBLE_EQ(axis->getExactCoor(0), 20);
    axis->setReverse();
    EXPECT_DOUBLE_EQ(axis->getExactCoor(0), 100);
    // The reported ends leave the indent out, so the minimum is 4 and not 4.5, but isInRange
    // counts it.
    EXPECT_EQ(axis->getMinValue(), 4);
    EXPECT_TRUE(axis->isReversed());
    EXPECT_TRUE(axis->isInRange(4.5));
    EXPECT_FALSE(axis->isInRange(4.501));

    const auto log = makeAxis();
    log->setLogScale(1, 100, 10);
    EXPECT_EQ(log->getCoor(10), 50);
    EXPECT_EQ(log->getCoor(-3), 0);
    log->setLogScale(-1, 100, 10);  // Refused.
    EXPECT_EQ(log->getMinValue(), 1);
}

TEST_F(AxisTest, ValueAndMappingAgreeWithCoordinates) {
    // The bits of options choose a log scale (1), reversal (2), an indent (4) and whether the
    // follower is measured instead of the leader (8).
    for (int options = 0; options < 16; ++options) {
        const auto leader = makeAxis(kLeft, 317), middle = makeAxis(), follower = makeAxis();
        leader->setMargin(7, 19);
        options & 1 ? leader->setLogScale(2, 900, 10) : leader->setLinearScale(2, 900, 100);
        leader->setReverse(options & 2);
        leader->setIndent(options & 4);
        middle->syncAxis(leader.get(), 3, 1);
        // Over both links the follower shows 0.7 * (3 * v + 1) - 2 = 2.1 * v - 1.3. The smallest
        // probe, 3, is about 2.05 on the leader, just inside its range from 2.
        follower->syncAxis(middle.get(), 0.7, -2);
        const Axis& axis = options & 8 ? *follower : *leader;
        const AxisMapping mapping = axis.getMapping();
        for (const double v : {3.0, 17.3, 850.0}) {
            const double coor = axis.getExactCoor(v);
            EXPECT_NEAR(axis.getValue(coor), v, 1e-9) << options;
            EXPECT_EQ(mapping.exactCoor(v), coor) << options;
            EXPECT_EQ(mapping.value(coor), axis.getValue(coor)) << options;
        }
    }
}

TEST_F(AxisTest, TickCountFollowsDensityAndLabelDirection) {
    // Labels that run along the axis need more room than labels across it, so the same 200 pixels
    // get ticks 50 apart or 10 apart. A density of 40 pixels gives 200 / 40 = 5 steps and 6 ticks.
    const struct {
        int orientation;
        double angle;
        int density;
        std::size_t ticks;
    } cases[] = {
        {kBottom, 0, -1, 3}, {kBottom, 90, -1, 11}, {kLeft, 0, -1, 11}, {kLeft, 270, -1, 3}, {kLeft, 0, 40, 6}};
    for (const auto& c : cases) {
        const auto axis = makeAxis(c.orientation, 200);
        axis->setLabelStyle(nullptr, 8, kTextColor, c.angle);
        axis->setTickDensity(c.density);
        axis->setLinearScale(0, 100);
        axis->layout(NoValue, NoValue);
        EXPECT_EQ(ticksOf(*axis).size(), c.ticks);
    }
}

TEST_F(AxisTest, FixedEndsTakeThePlaceOfTheData) {
    const auto axis = makeAxis();
    axis->setAutoScale();
    // Only the lower end is fixed, so the data minimum of -500 is ignored, while the open upper
    // end takes 81 from the data and rounds it up to 90.
    axis->setLinearScale(40, NoValue);
    axis->layout(-500, 81);
    EXPECT_EQ(labelsOf(*axis), (Texts{"40", "50", "60", "70", "80", "90"}));
    EXPECT_EQ(axis->getScaleType(), kLinearScale);

    const auto reversed = makeAxis();
    reversed->setLinearScale(10, 0);
    reversed->layout(1, 2);
    EXPECT_EQ((Values{reversed->getMinValue(), reversed->getMaxValue()}), (Values{10, 0}));
}

TEST_F(AxisTest, EqualEndsAreMovedApartByTheirKindOfScale) {
    const double day = chartTime(2001, 1, 1);
    const struct {
        void (Axis::*scale)(double, double, double, double);
        double end, step, expectedMin, expectedMax;
    } cases[] = {
        {&Axis::setLinearScale, 10, 1, 10 - 0.00001, 10 + 0.00001},
        {&Axis::setDateScale, day, 86400, day - 0.00001, day + 0.00001},
        {&Axis::setLogScale, 10, 10, 10 * 0.99999, 10 * 1.00001},
    };
    for (const auto& c : cases) {
        const auto axis = makeAxis();
        ((*axis).*c.scale)(c.end, c.end, c.step, 0);
        axis->layout(0, 1);
        EXPECT_EQ(axis->getMinValue(), c.expectedMin) << c.end;
        EXPECT_EQ(axis->getMaxValue(), c.expectedMax) << c.end;
    }
}

TEST_F(AxisTest, AnyRangeGivesAUsableScale) {
    const double day = chartTime(2001, 1, 1, 0, 0, 59);
    const double ends[] = {-HUGE_VAL, -DBL_MAX,   -1e300, -1,         0,    5e-324, 1e-300,  1,        1 + 0x1p-52,
                           30,        30 + 1e-12, day,    day + 1e-5, 1e20, 1e300,  DBL_MAX, HUGE_VAL, NAN};
    for (const int type : {kLinearScale, kLogScale, kDateScale}) {
        for (const double lower : ends) {
            for (const double upper : ends) {
                SCOPED_TRACE(testing::Message() << type << ": " << lower << " to " << upper);
                const auto axis = makeAxis();
                type == kDateScale ? axis->setDateScale() : axis->setLogScale(type == kLogScale);
                axis->setTickDensity(20, 4);
                axis->layout(lower, upper);
                ASSERT_NE(axis->getMinValue(), axis->getMaxValue());
                EXPECT_EQ(axis->getCoor(axis->getMinValue()), 0);
                EXPECT_EQ(axis->getCoor(axis->getMaxValue()), 100);
                // Equal ends count as a range in order and get ticks. A falling range gets none,
                // nor does one with a NaN end, because comparing with NaN is false.
                EXPECT_EQ(axis->getTicks().len > 0, lower <= upper);
            }
        }
    }
}

TEST_F(AxisTest, FormatsNumbersAndDatesByDefault) {
    const auto labels = [this](double from, double to, double step, int orientation = kLeft) {
        const auto axis = makeAxis(orientation);
        axis->setDateScale(from, to, step);
        axis->layout(NoValue, NoValue);
        return labelsOf(*axis);
    };
    const double t = chartTime(2001, 1, 1);
    EXPECT_EQ(labels(-0.5, 0, 0.25), (Texts{"-0.50", "-0.25", "0.00"}));
    EXPECT_EQ(labels(t, chartTime(2002, 1, 1), kYearStep), (Texts{"2001", "2002"}));
    EXPECT_EQ(labels(t, chartTime(2001, 2, 1), kMonthStep), (Texts{"01/2001", "02/2001"}));
    EXPECT_EQ(labels(t, t + kDay, kDay), (Texts{"01/01/2001", "01/02/2001"}));
    EXPECT_EQ(labels(t, t + 3600, 3600).back(), "01/01/01 01:00:00");
    EXPECT_EQ(labels(t, t + 3600, 3600, kBottom).back(), "01/01/01\n01:00:00");
    EXPECT_STREQ(formatter.format("@", 0.5), "0.5");
}

TEST_F(AxisTest, FormatsDecideTextsTicksAndLevels) {
    const auto axis = makeAxis();
    // The major ticks are -10, 0, 10, 20 and 30. The first format takes -10 and spans 2, so it
    // crowds out 0, which keeps a bare minor tick. Nothing selects 10 and 20, so they lose their
    // ticks, and the hyphen before {value} turns 30 into a labelled minor tick.
    axis->setLinearScale(-10, 30, 10, 5);
    axis->setMultiFormat(Chart::encodeFilter(kZovel_SelectItemFilterTag, 0, 0), "{value} by {tickInc}", 2);
    axis->setMultiFormat(Chart::encodeFilter(kZovel_SelectItemFilterTag, 1, 0), "crowded",
                         Chart::encodeFilter(kZovel_SelectItemFilterTag, 4, 0), "-{value}");
    axis->layout(0, 0);
    EXPECT_EQ(sketch(*axis), "L,,, , ,l");
    EXPECT_EQ(labelsOf(*axis), (Texts{"-10 by 10", "30"}));
    EXPECT_GT(axis->getAxisLabel(-10)->level, axis->getAxisLabel(30)->level);
}

TEST_F(AxisTest, ReadsTickDirectives) {
    // A leading hyphen asks for a minor tick, a tilde for no tick, and a backslash turns a tilde
    // into plain text. Both marks together, or two tildes, hide the text, yet getLabel still
    // returns it. Only the first hyphen counts, and an empty text or a lone tilde removes the
    // label.
    const struct {
        const char *given, *sketch, *text;
    } cases[] = {
        {"x", "L", "x"},     {"-", ",", ""},       {"~", "", nullptr},   {"", "", nullptr},
        {"-x", "l", "x"},    {"~x", "t", "x"},     {"-~x", ",", "x"},    {"~~x", " ", "x"},
        {"\\~x", "L", "~x"}, {"-\\~x", "l", "~x"}, {"-\\x", "l", "\\x"}, {"--5", "l", "-5"},
    };
    for (const auto& c : cases) {
        const auto axis = makeAxis();
        axis->addLabel(5, "old");
        axis->addLabel(5, c.given);
        axis->addLabel(NAN, "nowhere");
        EXPECT_EQ(sketch(*axis), c.sketch) << c.given;
        EXPECT_STREQ(axis->getLabel(5), c.text) << c.given;
    }
}

TEST_F(AxisTest, TakesLabelLists) {
    const auto axis = makeAxis();
    // NoValue gets no tick and the two special values get minor ticks without text, so five
    // entries sketch as four characters.
    const Values values{-1.5, NoValue, MinorTickOnly, MicroTickOnly, 4};
    for (const char* format : {"", "{value|1}"}) {
        axis->setLabels(kel::view(values), format);
        axis->layout(0, 0);
        EXPECT_EQ(sketch(*axis), "L,,L");
        EXPECT_EQ(labelsOf(*axis), (Texts{"-1.5", "4.0"}));
    }
    EXPECT_EQ(axis->resolveScaleType(), kEnumeratedScale);
    axis->setLogScale(1, 100, {3, kLetters});
    EXPECT_TRUE(nearlyEqual(ticksOf(*axis), {1, 10, 100}));
    axis->setLinearScale(0, 10, {3, kLetters});
    EXPECT_EQ(ticksOf(*axis), (Values{0, 5, 10}));
}

TEST_F(AxisTest, ThinsLabels) {
    // The arguments are the label step, the minor step and an offset for each. A minor offset left
    // out follows the label offset: (4, 2, 1) puts the label at 1 and the minor tick at 3.
    const auto thinned = [this](auto... steps) {
        const auto axis = makeAxis();
        axis->setLabels({5, kLetters});
        axis->setLabelStep(steps...);
        return sketch(*axis);
    };
    EXPECT_EQ(thinned(3), "L  L ");
    EXPECT_EQ(thinned(3, 1), "L,,L,");
    EXPECT_EQ(thinned(2, 0, -1), " L L ");
    EXPECT_EQ(thinned(4, 2, 1), " L , ");
    EXPECT_EQ(thinned(4, 2, 1, 0), ",L, ,");
    // Offsets wrap by the step without overflow: INT_MAX comes to 0, while INT_MIN comes to
    // INT_MAX - 1, far beyond the five labels.
    EXPECT_EQ(thinned(INT_MAX, INT_MAX, INT_MIN, INT_MAX), ",    ");
}

TEST_F(AxisTest, ShiftsTicksByValuesOrSteps) {
    const auto axis = makeAxis();
    const auto coors = [&](bool withMinor) { return kel::toVector(axis->getTickCoors(withMinor)); };
    axis->setLinearScale(0, 100, 40, 20);
    // Minor ticks carry the sign bit, so a reader must clear INT_MIN before using the pixel.
    EXPECT_EQ(coors(true), (std::vector{0, 20 | INT_MIN, 40, 60 | INT_MIN, 80, 100 | INT_MIN}));
    axis->setTickOffset(TickInc / 4);
    EXPECT_DOUBLE_EQ(axis->getTickOffset(), 10);
    EXPECT_EQ(coors(false), (std::vector{10, 50, 90}));

    axis->setLinearScale(0, 3, {4, kLetters});
    axis->setIndent(true);
    // The indent widens the range to -0.5 to 3.5, at 25 pixels a unit. Four ticks moved by half a
    // unit leave one end bare, and a fifth fills it: at 0 for 0.5, at 100 for -0.5.
    for (const double offset : {0.5, -0.5}) {
        axis->setTickOffset(offset);
        EXPECT_EQ(coors(false), (std::vector{0, 25, 50, 75, 100}));
    }
    double* values;
    bool* isMinor;
    ASSERT_EQ(axis->getExactTickCoors(&values, &isMinor), 5);
    // These are positions on the scale, not pixels: the fifth is 3.5, where getTickCoors gives
    // 100.
    EXPECT_EQ(values[4], 3.5);
    EXPECT_FALSE(isMinor[4]);
}

TEST_F(AxisTest, FollowersShareTheLeadersPixels) {
    auto celsius = makeAxis();
    const auto mirrored = makeAxis(), own = makeAxis(), copy = makeAxis();
    celsius->setLinearScale(0, 100, 50);
    celsius->addLabel(37, "body");
    celsius->layout(0, 0);
    mirrored->syncAxis(celsius.get(), 1.8, 32);
    mirrored->setLabelFormat("{value}F");
    own->syncAxis(celsius.get(), 1.8, 32);
    own->setRounding(false, false);
    copy->copyAxis(mirrored.get());
    copy->syncLayout();
    own->syncLayout();

    EXPECT_EQ(mirrored->getCoor(98.6), celsius->getCoor(37));
    // The leader's ticks 0, 50 and 100 become 32, 122 and 212, and its added label at 37 is not
    // passed on. After setRounding, own has round steps of its own inside 32 to 212.
    EXPECT_EQ(labelsOf(*mirrored), (Texts{"32F", "122F", "212F"}));
    EXPECT_EQ(labelsOf(*copy), labelsOf(*mirrored));
    EXPECT_EQ(labelsOf(*own), (Texts{"50", "100", "150", "200"}));

    // Destroying the leader must release its followers: mirrored returns to the default scale, and
    // copy, which reads mirrored, ends at 100 instead of 212.
    celsius.reset();
    EXPECT_EQ(mirrored->getScaleType(), kAutomaticScale);
    EXPECT_EQ(copy->getMaxValue(), 100);
}

TEST_F(AxisTest, CirclesOfFollowersEnd) {
    const auto a = makeAxis(), b = makeAxis();
    a->syncAxis(b.get(), 2, 1);
    b->copyAxis(a.get());
    // a and b now follow each other, so the search for a leader has to end by itself, and
    // coordinates come out as 0.
    a->syncLayout();
    EXPECT_EQ(a->getExactCoor(30), 0);
    EXPECT_EQ(a->getMapping().exactCoor(30), 0);
    EXPECT_EQ(a->resolveScaleType(), kLinearScale);
    a->syncAxis(a.get(), 2, 1);
    EXPECT_EQ(a->getScaleType(), kAutomaticScale);
    EXPECT_EQ(b->getCoor(30), 30);
}

TEST_F(AxisTest, AnswersForLabelsAndTemplateFields) {
    const auto axis = makeAxis();
    const double t = chartTime(2001, 2, 3);
    const Values dates{t, t + 3600};
    axis->setLabels(kel::view(dates));
    axis->addLabel(2, "a>b");
    EXPECT_STREQ(axis->getFormattedLabel(0), "Feb 03, 2001");
    EXPECT_STREQ(axis->getFormattedLabel(1, "hh"), "01");
    EXPECT_STREQ(axis->getFormattedLabel(2.5), "2.5");
    EXPECT_STREQ(axis->internalGetFormattedLabel("", 1), "Feb 03, 2001 01:00:00");
    ZVParser parser("{value|1} {label|yyyy}", kEscapeHtml);
    EXPECT_STREQ(axis->formatAttr(&parser, 0), "0.0 2001");
    EXPECT_STREQ(axis->formatAttr(&parser, 2), "2.0 a&#62;b");
    // A position without a label leaves the field empty here, whereas getFormattedLabel falls back
    // to the number, as with 2.5.
    EXPECT_STREQ(axis->formatAttr(&parser, 7), "7.0 ");
}

TEST_F(AxisTest, LabelTablesKeepExactPositionsAndOutliveTheirReplacement) {
    const auto axis = makeAxis(kBottom);
    const double t = chartTime(2001, 2, 3, 4, 5, 6);
    axis->setDateScale(t, t + 2, {3, kLetters});
    ZVMLTable* columns = axis->makeLabelTable();
    axis->setOrientation(kLeft);
    ZVMLTable* rows = axis->makeLabelTable();

    // The second table becomes the current one, but the first must stay readable for a caller that
    // still holds it.
    EXPECT_EQ(axis->getLabelTable(), rows);
    ASSERT_EQ(columns->getColCount(), 3);
    EXPECT_STREQ(columns->getCell(0, 0)->getText(), "a");
    EXPECT_STREQ(rows->getCell(0, 0)->getText(), "c");
    // The position follows two leading characters in the style and must parse back to exactly t +
    // 1, so its text may not be rounded.
    EXPECT_EQ(kel::atofCLocale(columns->getColStyle(1)->getText() + 2), t + 1);
    EXPECT_NE(makeAxis()->makeLabelTable(), nullptr);
}

TEST_F(AxisTest, PaintsZonesInOrderWithinTheAxis) {
    canvas->setSize(30, 30, 0xFFFFFF);
    const auto axis = makeAxis(kLeft, 20);
    // Zone ends may be reversed or lie beyond the scale. On 20 pixels this zone covers 0 to 10 and
    // the next one 8 to 15, and the later zone wins where they overlap.
    axis->addZone(50, -50, 0xFF0000);
    axis->addZone(40, 75, 0x0000FF);
    axis->drawZonesH(0, 25, 3, 0, 0);
    axis->drawZonesV(5, 28, 1, 0, 0);
    for (int coor = -1; coor <= 20; ++coor) {
        const int expected = coor < 0 || coor > 15 ? 0xFFFFFF : coor < 8 ? 0xFF0000 : 0x0000FF;
        EXPECT_EQ(canvas->getPixel(3, 25 - coor), expected) << coor;
        EXPECT_EQ(canvas->getPixel(5 + coor, 27), expected) << coor;
    }
}

TEST_F(AxisTest, ZonesOfADeepPlotLieOnTheBackWallAndTheSideWall) {
    const auto axis = makeAxis(kLeft, 20);
    axis->addZone(25, 75, 0xFF0000);  // 5 to 15 pixels up the axis
    const struct {
        int depthX, depthY;
        Point zone, outside;
    } cases[] = {
        {0, 0, {10, 20}, {20, 15}},  // a flat band right of x, between rows 15 and 25
        {10, 5, {20, 15}, {10, 8}},  // the band on the back wall, 10 right and 5 up
        {10, 5, {10, 18}, {3, 20}},  // the side wall joins it to the front
    };
    for (const auto& c : cases) {
        canvas->setSize(40, 40, 0xFFFFFF);
        // With a depth of 10 and 5, the back wall spans x 15 to 25 and rows 10 to 20. The side
        // wall slants from x 5 to 15, so at x 10 it covers about rows 13 to 22.
        axis->drawZonesH(5, 30, 10, c.depthX, c.depthY);
        EXPECT_EQ(canvas->getPixel(c.zone.x, c.zone.y), 0xFF0000) << c.depthX << " " << c.zone.x << "," << c.zone.y;
        EXPECT_EQ(canvas->getPixel(c.outside.x, c.outside.y), 0xFFFFFF) << c.depthX;
    }
}

TEST_F(AxisTest, ZonesOfAnyExtentOrDepthAreLimitedLikeMarkLines) {
    const auto axis = makeAxis(kLeft, 20);
    axis->addZone(25, 75, 0xFF0000);  // 5 to 15 pixels up the axis
    const int extremes[] = {INT_MIN, INT_MAX};
    for (const int n : extremes) {
        for (int place = 0; place < 5; ++place) {
            int measures[] = {5, 30, 10, 2, 2};
            measures[place] = n;
            const auto [x, y, across, depthX, depthY] = measures;
            axis->drawZonesH(x, y, across, depthX, depthY);
            axis->drawZonesV(x, y, across, depthX, depthY);
        }
    }

    canvas->setSize(40, 40, 0xFFFFFF);
    // This call lies off the canvas and must leave no paint, and the next must stop at the right
    // edge. The samples come after both, so stray paint from either can show up.
    axis->drawZonesV(100, 400, 300, 0, INT_MIN);
    axis->drawZonesH(5, 30, INT_MAX, 0, 0);
    for (const int x : {5, 39}) EXPECT_EQ(canvas->getPixel(x, 20), 0xFF0000) << x;
    EXPECT_EQ(canvas->getPixel(4, 20), 0xFFFFFF);
    EXPECT_EQ(canvas->getPixel(20, 10), 0xFFFFFF);
}

TEST_F(AxisTest, MarksAreLinesAndLabels) {
    const auto axis = makeAxis();
    EXPECT_FALSE(axis->getVisible());
    Mark* mark = axis->addMark(30, 0xFF0000, "limit");
    EXPECT_TRUE(axis->getVisible());
    EXPECT_EQ(axis->getMark(0), mark);
    EXPECT_EQ(axis->getMark(1), nullptr);
    EXPECT_EQ(mark->getLine()->getY(5), 70);
    mark->setValue(101);
    EXPECT_STREQ(mark->getImageCoor(), "");
}

TEST_F(AxisTest, DescribesItselfInJson) {
    const auto axis = makeAxis(kLeft, 200);
    axis->setRefPos(50, 300, 0);
    axis->setLinearScale(0, 1, 1, 0.5);
    axis->setReverse();
    axis->layout(0, 0);
    JSONBuilder json;
    axis->JSONize(json);
    // Parsing both sides makes key order irrelevant. The reversed axis has value 1 at its base, y
    // 300, and value 0 at 300 - 200 = 100.
    auto expected = nlohmann::json::parse(R"({"x":50, "y":300, "l":200, "dir":4, "st":3, "minV":1, "maxV":0,
        "minC":300, "maxC":100, "labels":{"0":["0",0], "0.5":["",0.5], "1":["1",1]}})");
    expected["th"] = axis->getThickness();
    EXPECT_EQ(nlohmann::json::parse(json.toString()), expected);
}

}  // namespace
}  // namespace zovella
