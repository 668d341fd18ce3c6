/*
 * Tests a pie chart from its sector shares and geometry through to painted pixels, label boxes,
 * image maps and SVG text. Most tests build a chart with makePie or makeBarePie, change a few
 * settings, and then compare single pixels or parsed coordinates with values worked out from a pie
 * of radius 100 around (200, 150). The geometry and label column tests skip the chart and call
 * layOutSectors and separateLabels directly. The column code is also run against a slower
 * recursive model, ReferenceColumn, on random columns, and is timed on long ones.
 */
#include <gtest/gtest.h>
#include <zovella/drawarea.h>
#include <zovella/legendbox.h>
#include <zovella/owned.h>
#include <zovella/piechart.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "engine/chart/zvparser.h"
#include "engine/kel/views.h"
#include "engine/polar/labelcolumn.h"
#include "engine/polar/piegeometry.h"
#include "tests/support/areas.h"
#include "tests/support/picture.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"

namespace zovella {
namespace {

constexpr int kRed = 0xC00000, kGreen = 0x00C000, kBlue = 0x0000C0, kPaper = 0xFFFFFF;
// Walls are expected at half of each channel of the sector's colour, so 0xC0 becomes 0x60.
constexpr int kDarkRed = 0x600000, kDarkGreen = 0x006000;

/// A pie of radius 100 around (200, 150), whose first sectors are red, green and blue.
Owned<PieChart> makePie(const std::vector<double>& values, const std::vector<const char*>& labels = {}) {
    Owned<PieChart> chart(PieChart::create(400, 300));
    const int colors[] = {kRed, kGreen, kBlue};
    chart->setColors(kDataColor, kel::view(colors));
    chart->setPieSize(200, 150, 100);
    chart->setData(kel::view(values), {static_cast<int>(labels.size()), labels.data()});
    return chart;
}

// The blank label format keeps text off the picture, and flat shading paints each top in one plain
// colour. Both are needed for pixel checks that compare for equality.
Owned<PieChart> makeBarePie(const std::vector<double>& values) {
    Owned<PieChart> chart = makePie(values);
    chart->setLabelFormat(" ");
    chart->setSectorStyle(kFlatShading);
    return chart;
}

// Draws the chart anew on each call, so a setting changed between two calls shows in the second.
int pixelAt(PieChart& chart, int x, int y) { return chart.makeChart()->getPixel(x, y); }

// Lays the chart out first, because the label coordinates come from the layout. The sector must
// have a label: a blank one yields null coordinates.
Rect labelRect(PieChart& chart, int sector) {
    chart.layout();
    return test::parseImageCoor(chart.sector(sector)->getLabelCoor()).bounds();
}

// Gives every sector the share 1 / count, so 4 sectors span 90 degrees each. The count must not be
// zero.
std::vector<SectorGeometry> equalSectors(const PieShape& shape, int count) {
    return layOutSectors(shape, std::vector<SectorShare>(count, {1.0 / count}));
}

TEST(PieChart, SharesOutMagnitudes) {
    // Negative values count by their size: 3 and -1 add up to 4, which gives 75 and 25 percent.
    // When nothing adds up, the sectors share equally, and NAN then takes a quarter like the zeros
    // beside it.
    const struct {
        std::vector<double> values, percents;
    } cases[] = {
        {{3, -1, NoValue, 0}, {75, 25, 0, 0}},
        {{0, 0, NAN, 0}, {25, 25, 25, 25}},
    };
    for (const auto& c : cases) {
        const auto chart = makePie(c.values);
        chart->layout();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(chart->sector(i)->getPercent(), c.percents[i]);
        EXPECT_EQ(chart->sector(-1), nullptr);
        EXPECT_EQ(chart->sector(4), nullptr);
    }
}

TEST(PieChart, FillsTemplatesAndLegend) {
    const auto chart = makePie({1, 2, NoValue, 5}, {"Oak", "Ash", "Elm"});
    const double extra[] = {7, 8};
    chart->addExtraField(kel::view(extra));
    LegendBox* legend = chart->addLegend(0, 0);
    chart->makeChart();

    ZVParser parser("{label} {dataSetName} {value|1} {percent} {percent|0} {sector} {field0} {={value}*2}", 0);
    // Sector 1 holds 2 of a total of 1 + 2 + 5 = 8, hence 25 percent. The extra field supplies its
    // entry at the sector's own index, 8, and the expression doubles the value to 4.
    EXPECT_STREQ(chart->formatLabel(&parser, 1), "Ash Ash 2.0 25.00 25 1 8 4");
    const auto keys = test::parseImageMap(legend->getHTMLImageMap("u", "s={sector}"));
    // Two keys for four values: neither the sector without a value nor the one without a label
    // gets an entry.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1].href, "u?s=1");
}

TEST(PieChart, ReplacedSectorsStayUsableButUnseen) {
    const auto chart = makePie({1, 1}, {"Oak", "Ash"});
    LegendBox* legend = chart->addLegend(0, 0);
    Sector* old = chart->sector(1);
    // The legend has to be laid out while there are two sectors, so that its second key outlives
    // the sector it stood for.
    chart->layoutLegend();
    const double one = 1;
    chart->setData(1, &one);
    old->setColor(kBlue);
    // This point belonged to the second sector of the old data. The single new sector now fills
    // the pie, and recolouring the old one must not show here.
    EXPECT_EQ(pixelAt(*chart, 150, 150), kRed);
    EXPECT_EQ(test::parseImageMap(legend->getHTMLImageMap("u", "s={sector}")).at(1).href, "");
}

TEST(PieGeometry, FollowsStartAngleAndDirection) {
    // The values 1, 1, 2 span 90, 90 and 180 degrees, measured from the top. Starting at -270,
    // which is the same as 90, red takes the bottom right, green the bottom left, and blue the
    // rest, including the top right.
    const struct {
        double start;
        bool clockwise;
        int topRight, bottomRight, left;
    } cases[] = {{0, true, kRed, kGreen, kBlue}, {-270, true, kBlue, kRed, kGreen}, {180, false, kGreen, kRed, kBlue}};
    for (const auto& c : cases) {
        const auto chart = makeBarePie({1, 1, 2});
        chart->setStartAngle(c.start, c.clockwise);
        EXPECT_EQ(pixelAt(*chart, 250, 100), c.topRight);
        EXPECT_EQ(pixelAt(*chart, 250, 200), c.bottomRight);
        EXPECT_EQ(pixelAt(*chart, 150, 200), c.left);
    }
}

TEST(PieGeometry, TiltsRaisesOrCastsAShadow) {
    PieShape shape;
    shape.radius = 100;
    shape.viewDegrees = 60;
    shape.depth = 10;
    shape.sectorDepths = {20};
    const auto tilted = equalSectors(shape, 2);
    // A tilt of 60 degrees squashes the vertical radius to 100 * cos 60 = 50.
    EXPECT_EQ(tilted[0].outer.y, 50);
    EXPECT_EQ(tilted[0].center, (Point{150, 80}));
    // The sector's own 20 comes on top of the common depth of 10. The second sector has no entry
    // in sectorDepths and keeps the plain 10.
    EXPECT_EQ(tilted[0].depth, (Point{0, 30}));
    EXPECT_EQ(tilted[1].depth, (Point{0, 10}));

    shape.viewDegrees = 45;
    shape.shadowMode = true;
    const auto shadowed = equalSectors(shape, 2);
    EXPECT_EQ(shadowed[1].outer.y, 100);
    // In shadow mode the outline stays a full circle and the angle sets the direction of the
    // offset instead: 10 pixels at 45 degrees are 7.07 each way, cut to 7.
    EXPECT_EQ(shadowed[1].depth, (Point{7, -7}));
}

TEST(PieGeometry, ExplodesGroups) {
    // Four equal sectors have their middles at 45, 135, 225 and 315 degrees, so 10 pixels along a
    // middle is 7 each way. A group may wrap round, as 3 to 0 does, and then moves as one piece.
    // Moves from several groups add up: (10, 0) and (7, -7) give (17, -7).
    const struct {
        std::vector<ExplodeGroup> groups;
        double startDegrees;
        std::vector<Point> moves;
    } cases[] = {
        {{{-1, -1, 10}}, 0, {{7, -7}, {7, 7}, {-7, 7}, {-7, -7}}},
        {{{3, 0, -1}}, 0, {{0, -17}, {}, {}, {0, -17}}},
        {{{0, 1, 10}}, -360, {{-10, 0}, {-10, 0}, {}, {}}},
        {{{0, 1, 10}, {-5, -2, 10}}, 0, {{17, -7}, {10, 0}, {}, {}}},
        {{{0, 9, 10}, {2, 1, 10}, {1, 1, 0}}, 0, {{}, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        PieShape shape;
        shape.explodeGroups = c.groups;
        shape.startDegrees = c.startDegrees;
        std::vector<Point> moves;
        // Taking the pie's centre away leaves just the move, whatever centre the shape starts
        // with.
        for (const SectorGeometry& sector : equalSectors(shape, 4)) moves.push_back(sector.center - shape.center);
        EXPECT_EQ(moves, c.moves);
    }
}

TEST(PiePainting, SectorsCoverTheirShareOfTheRing) {
    const struct {
        std::vector<double> values;
        double share;
    } cases[] = {{{3, 5, 2}, 0.3}, {{4, NoValue}, 1}, {{4, 0}, 1}};
    for (const auto& c : cases) {
        const auto chart = makeBarePie(c.values);
        chart->setDonutSize(200, 150, 40, 100);
        // For a share of 0.3 this is 0.3 * pi * 8400, about 7917 pixels. The 3 percent allowed
        // below leaves room for pixels along the edges that are not purely red.
        const double area = c.share * kel::pi * (100 * 100 - 40 * 40);
        EXPECT_NEAR(std::ranges::count(test::pixelsOf(*chart->makeChart()), Color{kRed}), area, area * 0.03);
    }
}

TEST(PiePainting, ShowsTheWallsThatFaceTheViewer) {
    const auto donut = makeBarePie({1, 1});
    // The radii may come in either order: here the outer one is first, in the ring test above the
    // inner one.
    donut->setDonutSize(200, 150, 100, 60);
    donut->set3D(20, 60);
    // At x = 220 the outer rim runs at about y = 199, and the 20 pixel wall hangs below it to 219.
    EXPECT_EQ(pixelAt(*donut, 220, 208), kDarkRed);
    // The far side of the hole shows its inner wall: at x = 180 the hole begins at about y = 122
    // and the wall reaches down to 142.
    EXPECT_EQ(pixelAt(*donut, 180, 131), kDarkGreen);
    // Between the foot of that inner wall at y = 140 and the near edge of the hole at 180 the
    // background shows through.
    EXPECT_EQ(pixelAt(*donut, 200, 160), kPaper);

    const auto exploded = makeBarePie({1, 2, 1});
    exploded->set3D(20, 60);
    // Sector 1 points straight down, and the tilt halves its move of 60 to 30 pixels. That opens a
    // gap which bares the cut side of sector 0 from y = 150 to 170, with paper from there to 180.
    exploded->sector(1)->setExplode(60);
    EXPECT_EQ(pixelAt(*exploded, 250, 160), kDarkRed);
    EXPECT_EQ(pixelAt(*exploded, 250, 175), kPaper);

    const auto whole = makeBarePie({1});
    whole->setDonutSize(200, 150, 100, 60);
    whole->set3D(20, 60);
    // A lone sector has no cut sides, yet its outer and inner walls must both still be drawn.
    EXPECT_EQ(pixelAt(*whole, 220, 208), kDarkRed);
    EXPECT_EQ(pixelAt(*whole, 180, 131), kDarkRed);
    EXPECT_EQ(pixelAt(*whole, 200, 160), kPaper);
}

TEST(PiePainting, FarWallsShowThroughTranslucentSectors) {
    const auto chart = makeBarePie({1, 3});
    chart->set3D(20, 60);
    chart->sector(0)->setColor(static_cast<int>(0x80C00000));
    // At x = 230 the far rim is at about y = 102 and its wall ends near 122. The first point
    // therefore has the dark wall behind it, while the second looks past the wall.
    EXPECT_LT(redOf(pixelAt(*chart, 230, 112)), redOf(pixelAt(*chart, 230, 135)));
}

TEST(PiePainting, ALowSectorLiesBetweenTheEndsOfATallOne) {
    const auto chart = makeBarePie({3, 1});
    const double heights[] = {40, 5};
    // The tall sector runs from 315 degrees clockwise to 225 and the low one fills the quarter on
    // the left. One end of the tall sector is thus behind the low one and the other in front, so
    // painting whole sectors one after the other cannot give the right picture.
    chart->setStartAngle(315);
    chart->set3D(kel::view(heights), 60);
    // The cut side at the back end of the tall sector, rising above the low one.
    EXPECT_EQ(pixelAt(*chart, 135, 100), kDarkRed);
    EXPECT_EQ(pixelAt(*chart, 115, 140), kGreen);
    // The front end of the tall sector, which hides part of the low one.
    EXPECT_EQ(pixelAt(*chart, 160, 136), kRed);
}

TEST(PiePainting, ShadingsLightTheirOwnPlaces) {
    const struct {
        int shading;
        // Both points of each case lie in the first sector, the top right quarter, so the
        // difference comes from the shading and not from the colour. The check asks for more than
        // 20 over the sum of the three channels.
        Point darker, lighter;
    } cases[] = {
        {kLocalGradientShading, {220, 70}, {220, 140}}, {kGlobalGradientShading, {220, 70}, {220, 140}},
        {kConcaveShading, {205, 70}, {205, 55}},        {kRoundedEdgeNoGlareShading, {250, 140}, {292, 145}},
        {kRoundedEdgeShading, {250, 145}, {210, 80}},   {kRadialShading, {290, 145}, {220, 145}},
        {kRingShading, {210, 145}, {250, 145}},
    };
    const auto brightness = [](Color c) { return redOf(c) + greenOf(c) + blueOf(c); };
    for (const auto& c : cases) {
        const auto chart = makeBarePie({1, 3});
        chart->enableVectorOutput();
        chart->setSectorStyle(c.shading);
        EXPECT_LT(brightness(pixelAt(*chart, c.darker.x, c.darker.y)) + 20,
                  brightness(pixelAt(*chart, c.lighter.x, c.lighter.y)))
            << c.shading;
        EXPECT_TRUE(isSoundSvg(chart->makeChart(kSVG)));
    }
}

TEST(PieLabels, StandOffTheRimAndClearTheWall) {
    const auto chart = makePie({1, 1, 1, 1});
    chart->setStartAngle(50);
    chart->set3D(20, 0);
    chart->sector(2)->setLabelPos(-30);
    chart->sector(3)->setLabelFormat(" ");
    // The anchors lie 110 pixels out at 95 and 185 degrees and 20 lower, and 70 pixels out at 275 degrees.
    EXPECT_EQ(labelRect(*chart, 0).left, 310);
    EXPECT_EQ(labelRect(*chart, 1).right, 190);
    EXPECT_EQ(labelRect(*chart, 1).top, 280);
    const Rect inside = labelRect(*chart, 2);
    // The negative position puts the anchor inside the rim, where the label is centred on it: 200
    // - 70 * sin 85 is about 130. One pixel of slack covers the halving of an odd width.
    EXPECT_NEAR((inside.left + inside.right) / 2, 130, 1);
    EXPECT_EQ(chart->sector(3)->getLabelCoor(), nullptr);
}

TEST(PieLabels, SideColumnsKeepTheirOrderWithoutOverlap) {
    for (const bool clockwise : {true, false}) {
        // The small values crowd their sectors near the top on both sides, so their labels would
        // collide if left at their own heights. Sectors 0 to 4 have their middles in one half of
        // the pie and 5 to 8 in the other.
        const auto chart = makePie({1, 1, 1, 1, 40, 50, 1, 1, 1});
        chart->setStartAngle(0, clockwise);
        chart->setLabelPos(32768 + 20);
        for (int i = 0; i < 9; ++i) {
            const Rect box = labelRect(*chart, i);
            const bool right = (i < 5) == clockwise;
            // The columns stand 20 pixels off the rim: the right one starts at 200 + 120 = 320,
            // and the left one ends at 79, just short of 80.
            EXPECT_EQ(right ? box.left : box.right, right ? 320 : 79);
            EXPECT_GE(box.top, 0);
            // Labels 0 and 8 top their columns and have nothing above them. On the side of label 0
            // the index grows downwards, on the other it falls, so the label above is i - 1 or i +
            // 1.
            if (i == 0 || i == 8) continue;
            EXPECT_GT(box.top, labelRect(*chart, i < 5 ? i - 1 : i + 1).bottom) << i;
        }
    }
}

TEST(PieLabels, ColumnsSpreadEvenlyWithinTheirBounds) {
    using Tops = std::vector<std::int64_t>;
    // Every label is 10 high. The cases cover free spreading around the anchors, a push from the
    // top, a push from the bottom, and a column too short for its labels. In that last one the top
    // bound wins: three labels between 40 and 60 end at 40, 50 and 60, the last one below the
    // bottom.
    const struct {
        Tops before;
        int top, bottom;
        Tops after;
    } cases[] = {
        {{50, 50, 50, 50, 50}, 0, 200, {30, 40, 50, 60, 70}},
        {{50, 50, 50}, 45, 200, {45, 55, 65}},
        {{50, 50, 50}, 0, 60, {30, 40, 50}},
        {{50, 50, 50}, 40, 60, {40, 50, 60}},
        {{-5, 80, 120}, 0, 100, {0, 80, 90}},
        {{85, 120}, 0, 100, {80, 90}},
    };
    for (const auto& c : cases) {
        std::vector<ColumnLabel> labels;
        for (const auto top : c.before) labels.push_back({top, 10});
        separateLabels(labels, c.top, c.bottom);
        Tops tops;
        for (const ColumnLabel& label : labels) tops.push_back(label.top);
        EXPECT_EQ(tops, c.after);
    }
}

/// The separation of a column told the other way round: each move up asks the label above for what it lacks.
class ReferenceColumn {
public:
    using Pixels = std::int64_t;

    // Keeps a reference to the caller's labels and moves them in place, so the vector must outlive
    // this object.
    ReferenceColumn(std::vector<ColumnLabel>& labels, Pixels top, Pixels bottom)
        : labels_(labels), top_(top), bottom_(bottom) {}

    // Needs at least one label. The first is brought within the bounds, and then the rest are
    // placed in order, so that the labels before i are already apart when place(i) runs.
    void separate() {
        ColumnLabel& first = labels_.front();
        if (first.top < top_)
            move(0, top_ - first.top);
        else if (first.bottom() > bottom_)
            move(0, std::max(top_ - first.top, bottom_ - first.bottom()));
        for (std::size_t i = 1; i < labels_.size(); ++i) place(i);
    }

private:
    void place(std::size_t i) {
        const std::size_t p = i - 1;
        // Overlap is how far label i reaches into the one above, negative when there is a gap.
        // Limit is how far it may still go down, negative when it already hangs below the bottom.
        const Pixels overlap = labels_[p].bottom() - labels_[i].top, limit = bottom_ - labels_[i].bottom();
        Pixels need, carry;
        if (overlap < 1) {
            if (limit >= 0) return;
            // The gap above is wide enough to lift the label alone. With a bottom of 100, labels
            // of height 10 at 80 and 120 have overlap and limit both at -30, and the second moves
            // to 90.
            if (overlap <= limit) return move(i, limit);
            // The gap is too small, so the label above must yield the rest. For tops 85 and 120,
            // need is -25 + 30 = 5: the upper label goes to 80 and the lower to 90.
            need = overlap - limit;
            carry = limit;
        } else {
            Pixels down = std::min(overlap / 2, limit);
            need = overlap - down;
            // At this need the upper label ends as far above its anchor as the lower one ends
            // below its own. With no shift yet and an overlap of 10, each takes 5.
            const Pixels half = (labels_[p].shift + overlap + 1) / 2;
            if (need > half) {
                down += need - half;
                need = half;
                // What the lower label cannot take without passing the bottom goes back to the
                // upper one. Need and down still add up to the overlap.
                if (down > limit) {
                    need = half + down - limit;
                    down = limit;
                }
            }
            carry = down;
        }
        Pixels room = roomAbove(p);
        // The labels higher up have to move first, since the space they free is what label p can
        // move into.
        if (p > 0 && need > room) room += moveUp(p - 1, need - room, carry, limit);
        // The room can be less than the need at the top bound, and then label i takes the
        // remainder downwards, past the bottom if it must.
        const Pixels moved = std::max<Pixels>(std::min(need, room), 0);
        move(p, -moved);
        move(i, overlap - moved);
    }

    // Moves label k up by at most need and returns the distance. Carry is how far down the label
    // being placed would go. The recursion climbs while the room is too small, so one placement
    // may visit every label above.
    Pixels moveUp(std::size_t k, Pixels need, Pixels carry, Pixels limit) {
        // Balances again, now against the shift label k already has. Three labels of height 10 at
        // 50: when the third is placed, the first has shift -5, carry is 7 and need is 8, so half
        // is 5. The first ends 10 up and the third 10 down.
        const Pixels half = (carry + need + labels_[k].shift + 1) / 2;
        if (half < need) {
            carry += need - half;
            need = half;
            if (carry > limit) {
                need = half + carry - limit;
                carry = limit;
            }
        }
        Pixels room = roomAbove(k);
        if (k > 0 && room < need) room += moveUp(k - 1, need - room, carry, limit);
        const Pixels moved = std::max<Pixels>(std::min(need, room), 0);
        move(k, -moved);
        return moved;
    }

    Pixels roomAbove(std::size_t k) const { return labels_[k].top - (k == 0 ? top_ : labels_[k - 1].bottom()); }
    // Top and shift must change together, because the balancing reads shift as the signed distance
    // from the anchor, positive downwards.
    void move(std::size_t k, Pixels distance) {
        labels_[k].top += distance;
        labels_[k].shift += distance;
    }

    std::vector<ColumnLabel>& labels_;
    Pixels top_, bottom_;
};

TEST(PieLabels, ColumnsMoveAsEachLabelAsksThoseAbove) {
    // The fixed seed gives the same columns on every run, so the column number in a failure
    // message is enough to find it again.
    std::mt19937 random(7);
    const auto upTo = [&](int n) { return static_cast<int>(random() % n); };
    for (int column = 0; column < 5000; ++column) {
        // The height may come out as 0 or far too small for the labels, which brings in columns
        // that run past the bottom.
        const int top = upTo(100) - 20, bottom = top + upTo(400);
        std::vector<ColumnLabel> labels;
        std::int64_t anchor = upTo(100) - 30;
        for (int i = 0, count = 1 + upTo(60); i < count; ++i) {
            // Runs of labels on one line, close together, a little out of order, or spread out.
            const int steps[] = {0, upTo(5), -upTo(10), upTo(30)};
            anchor += steps[upTo(4)];
            labels.push_back({anchor, 1 + upTo(25)});
        }
        std::vector<ColumnLabel> expected = labels;
        ReferenceColumn(expected, top, bottom).separate();
        separateLabels(labels, top, bottom);
        // Shift is compared as well as top, since later placements build on it.
        for (std::size_t i = 0; i < labels.size(); ++i) {
            ASSERT_EQ(labels[i].top, expected[i].top) << "column " << column << ", label " << i;
            ASSERT_EQ(labels[i].shift, expected[i].shift) << "column " << column << ", label " << i;
        }
    }
}

TEST(PieLabels, ColumnsTakeTimeInProportionToTheirLabels) {
    const struct {
        const char* name;
        int top, bottom;
        /// Where label `i` of `count` starts.
        std::int64_t (*anchor)(int i, int count);
    } cases[] = {
        // Most of the labels are pushed below the column.
        {"overflowing", 0, 600, [](int i, int count) { return 300 + std::int64_t{300} * i / count; }},
        // All of them fit between the bounds, spread up and down from the one line.
        {"on one line", -1'000'000, 1'000'000, [](int, int) { return std::int64_t{0}; }},
    };
    for (const auto& c : cases) {
        // Processor time, so that the time in which a loaded machine runs other work is not counted.
        const auto shortestTime = [&](int count) {
            // The shortest of five runs is the one least disturbed. Building the labels and
            // checking the result stay outside the timed stretch.
            std::clock_t best = std::numeric_limits<std::clock_t>::max();
            for (int run = 0; run < 5; ++run) {
                std::vector<ColumnLabel> labels;
                for (int i = 0; i < count; ++i) labels.push_back({c.anchor(i, count), 14});
                const std::clock_t start = std::clock();
                separateLabels(labels, c.top, c.bottom);
                best = std::min(best, std::clock() - start);
                // Guards against a quick but wrong result: the labels must still be apart and
                // begin no higher than the top.
                bool apart = labels.front().top >= c.top;
                for (std::size_t i = 1; i < labels.size(); ++i)
                    apart = apart && labels[i].top >= labels[i - 1].bottom();
                EXPECT_TRUE(apart) << c.name;
            }
            return static_cast<double>(best) / CLOCKS_PER_SEC;
        };
        // Sixteen times the labels: linear growth takes about 16 times as long, quadratic 256 times. The added
        // millisecond covers a clock that counts in coarse steps.
        EXPECT_LT(shortestTime(32768), 64 * shortestTime(2048) + 0.001) << c.name;
    }
}

TEST(PieLabels, JoinLinesAreUnbrokenAndKeepTheirWidthWhenGivenOnlyAColour) {
    const struct {
        int firstWidth;
        const char* acrossTheElbow;
    } cases[] = {{-1, "..#.."}, {3, ".###."}};
    for (const auto& c : cases) {
        const auto chart = makePie({1, 1});
        chart->setJoinLine(kRed, c.firstWidth);
        // Giving a colour alone must turn the line blue and leave the width from the call before:
        // one pixel for -1, three for 3.
        chart->setJoinLine(kBlue);
        chart->setLabelLayout(kSideLayout, 40, 200);
        chart->sector(0)->setExplode(34);
        // The elbow of the exploded sector lies right above the knee, on x = 338.
        DrawArea* canvas = chart->makeChart();
        std::string row;
        for (int x = 336; x <= 340; ++x) row += canvas->getPixel(x, 180) == kBlue ? '#' : '.';
        EXPECT_EQ(row, c.acrossTheElbow) << c.firstWidth;
        // The left rim is at x = 100, so this point checks that the other sector's line begins
        // close to the pie.
        EXPECT_EQ(canvas->getPixel(98, 150), kBlue);
    }
}

TEST(PieImageMap, HasAWedgeAndALabelForEachValue) {
    const auto chart = makePie({1, NoValue, 3}, {"A'B", "", "C"});
    chart->setDonutSize(200, 150, 100, 50);
    chart->makeChart();
    const auto areas = test::parseImageMap(chart->getHTMLImageMap("u", nullptr, "title='{label}'", 1000, 0));
    // The two sectors with values each give a wedge followed by its label, and the one without a
    // value gives nothing.
    ASSERT_EQ(areas.size(), 4u);
    // Less the offset of 1000 this is (210, 140), about 14 pixels from the centre. The wedge area
    // thus also covers its part of the hole.
    EXPECT_TRUE(areas[0].contains(1210, 140));
    EXPECT_FALSE(areas[0].contains(1250, 200));
    // The quote in the label has to be escaped, or it would end the attribute early.
    EXPECT_EQ(areas[0].attributes.at("title"), "A&#39;B");
    EXPECT_EQ(areas[1].bounds(), labelRect(*chart, 0).moved({1000, 0}));
    EXPECT_TRUE(areas[2].contains(1250, 200));
    EXPECT_EQ(areas[3].href, "u?sector=2&label=C&value=3&percent=75.00");
    EXPECT_EQ(chart->getHTMLImageMap("{disable}"), nullptr);
    EXPECT_EQ(makePie({})->getHTMLImageMap("u"), nullptr);
}

TEST(PieImageMap, CoversTheWholePieThatALoneValueFills) {
    for (const double value : {5, 0}) {
        const auto chart = makeBarePie({value, NoValue, NoValue});
        chart->layout();
        const test::Area area = test::parseImageCoor(chart->sector(0)->getImageCoor());
        // One point in each quarter, about 85 pixels from the centre. A full turn starts and ends
        // at the same angle, so a careless outline could come out empty. A lone 0 fills the pie
        // just as 5 does.
        for (const Point at : {Point{260, 90}, Point{260, 210}, Point{140, 210}, Point{140, 90}}) {
            EXPECT_EQ(pixelAt(*chart, at.x, at.y), kRed);
            EXPECT_TRUE(area.contains(at.x, at.y)) << value;
        }
    }
}

TEST(PieChart, DrawsTenThousandSectors) {
    const auto chart = makePie(std::vector<double>(10000, 1));
    chart->set3D();
    chart->setSectorStyle(kRoundedEdgeShading);
    chart->setLabelLayout(kSideLayout);
    chart->setLabelFormat("x");
    EXPECT_NE(pixelAt(*chart, 250, 150), kPaper);
    // A wedge and a label for each of the 10000 sectors.
    EXPECT_EQ(test::parseImageMap(chart->getHTMLImageMap("u")).size(), 20000u);
}

TEST(PieChart, WritesMoreSectorsThanItsRimHasPixelsAsOneImage) {
    // The rim is 628 pixels round.
    for (const auto& [sectors, asImage] : {std::pair{300, false}, std::pair{1'000, true}}) {
        std::vector<double> values(static_cast<std::size_t>(sectors));
        // The values cycle through 1 to 5, so neighbouring sectors differ in size.
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = 1 + i % 5;
        const auto chart = makePie(values);
        // Its walls are shaded, each sector's in a paint of its own.
        chart->set3D();
        chart->enableVectorOutput();
        const MemBlock svg = chart->makeChart(kSVG);
        EXPECT_TRUE(isSoundSvg(svg));
        // As shapes, each sector and its label would be several elements.
        const std::string text(svg.data, static_cast<std::size_t>(svg.len));
        // Counting the opening brackets gives a rough count of elements: fewer than 100 rules out
        // one shape per sector.
        EXPECT_EQ(std::ranges::count(text, '<') < 100, asImage) << sectors;
        EXPECT_EQ(text.find("<image") != std::string::npos, asImage) << sectors;
        EXPECT_LE(test::likenessOf(*chart->makeChart(), svg).blocksApart, 0.8) << sectors;
    }
}

TEST(PieChart, SurvivesExtremeSettings) {
    // Runs on across both loops, so the 30 combinations go through all nine shading numbers and
    // switch the flag of set3D on and off.
    int shading = 0;
    for (const int n : {0, -1, 1, INT_MAX, INT_MIN}) {
        for (const double v : {0.0, 90.0, NoValue, -1e300, double{NAN}, double{INFINITY}}) {
            const std::vector<double> values = {v, 1, v, -2};
            const auto chart = makePie(values);
            chart->enableVectorOutput();
            chart->setDonutSize(n, 100, n, n / 2);
            chart->set3D(n, v);
            chart->set3D(kel::view(values), v, shading % 2);
            chart->setSectorStyle(shading++ % 9, 0, n);
            chart->setStartAngle(v, n > 0);
            chart->setExplode(-1, n);
            chart->setExplodeGroup(n, 1, n);
            chart->setLabelLayout(kSideLayout, n, n, n);
            chart->setJoinLine(0, n);
            chart->sector(1)->setLabelStyle()->setSize(n, n);
            chart->sector(1)->setExplode(n);
            chart->sector(3)->getImageCoor(n, n);
            EXPECT_TRUE(isSoundSvg(chart->makeChart(kSVG)));
            test::parseImageMap(chart->getHTMLImageMap("u", nullptr, nullptr, n, n));
        }
    }
}

}  // namespace
}  // namespace zovella
