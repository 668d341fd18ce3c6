/*
 * Paints single axes and checks what appears, in two ways. Small canvases are compared pixel by
 * pixel as rows of letters; larger ones are checked through the rectangles of the image map, which
 * exist only once the axis has been painted. Further tests call the placement of labels directly,
 * without a canvas. The last ones draw axes through a small 3D projection and paint with extreme
 * settings.
 */
#include <zovella/mark.h>
#include <zovella/multichart.h>
#include <zovella/zvmltable.h>

#include <climits>
#include <functional>

#include "engine/axis/labelplacement.h"
#include "engine/axis/projection3d.h"
#include "engine/chart/jsonbuilder.h"
#include "tests/axis/paintfixture.h"

namespace zovella {
namespace {

using AxisPainterTest = PaintFixture;
using test::Picture;
using test::picture;

// Shared by the tests with text labels; four labels on an indented axis of 200 pixels get 50
// pixels each.
constexpr const char* kRegions[] = {"North", "East", "South", "West"};

TEST_F(AxisPainterTest, DrawsTicksBesideTheLine) {
    useCanvas(9, 6);
    const auto axis = makeAxis(kBottom, 8);
    // The line starts at (0, 2) and is 8 long, so it covers x 0 to 8, and a value of 50 falls on x
    // 4.
    axis->setRefPos(0, 2, 0);
    // The text of a label chooses its tick: a blank gives a major tick without text, a leading
    // hyphen a minor tick, and a leading tilde none, so column 6 stays empty.
    axis->addLabel(0, " ");
    axis->addLabel(50, "-");
    axis->addLabel(75, "~ ");
    axis->addMark(100, kRed);
    // A positive length points away from the plot and a negative one into it: three pixels below
    // the line for major ticks and two above it for minor ones.
    axis->setTickLength(3, -2);
    axis->setTickColor(kBlue, kGreen);
    axis->paint();
    EXPECT_EQ(picture(*canvas),
              Picture({"....G....", "....G....", "#########", "B.......R", "B.......R", "B.......R"}));
}

TEST_F(AxisPainterTest, DrawsNothingUntilVisibleAndNoTicksForTransparentLabels) {
    useCanvas(4, 3);
    const auto axis = makeAxis(kLeft, 2);
    axis->setRefPos(3, 2, 0);
    // An axis without labels or scale paints nothing, not even its line.
    axis->paint();
    EXPECT_EQ(picture(*canvas), Picture({"....", "....", "...."}));
    axis->addLabel(0, "a");
    // Transparent labels take their ticks with them, but the line stays.
    axis->setColors(0, kTransparent);
    axis->paint();
    EXPECT_EQ(picture(*canvas), Picture({"...#", "...#", "...#"}));
}

TEST_F(AxisPainterTest, LabelAreasCoverTheirTextAndThicknessCoversTheAreas) {
    const struct {
        int orientation, anchor;
        // The expected point is on the side of the label that faces the axis. Half of 200 pixels
        // from the start at (100, 300) is x 200 or y 200, and the text begins 5 pixels away from
        // the line.
        Point middleLabel;
    } cases[] = {{kBottom, kTop, {200, 305}},
                 {kTop, kBottom, {200, 295}},
                 {kLeft, kRight, {95, 200}},
                 {kRight, kLeft, {105, 200}}};
    for (const auto& c : cases) {
        useCanvas(400, 400);
        const auto axis = placeAxis(c.orientation, {100, 300}, 200);
        // With the line hidden, text is the only ink, so each inked pixel must lie inside a label
        // area.
        axis->setColors(kTransparent, 0);
        // Measured before painting, which must give the final thickness without creating any
        // areas.
        const int thickness = axis->getThickness();
        EXPECT_TRUE(labelAreas(*axis).empty());
        axis->paint();
        const auto areas = labelAreas(*axis);
        ASSERT_EQ(altTexts(areas), Texts({"0", "25", "50", "75", "100"}));
        EXPECT_TRUE(isNear(pointOf(areas[2].bounds(), c.anchor), c.middleLabel));
        // The label 100 is the widest, so on a vertical axis its outer edge decides the thickness.
        const Point farthest = pointOf(areas[4].bounds(), c.orientation);
        EXPECT_NEAR(thickness, axis->isVertical() ? std::abs(farthest.x - 100) : std::abs(farthest.y - 300), 1);

        int inked = 0, uncovered = 0;
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 400; ++x) {
                if (canvas->getPixel(x, y) == kPaper) continue;
                ++inked;
                uncovered += std::ranges::none_of(areas, [&](const test::Area& area) { return area.contains(x, y); });
            }
        }
        // Without this check, an empty canvas would pass the next one.
        EXPECT_GT(inked, 0);
        EXPECT_EQ(uncovered, 0);
    }
}

TEST_F(AxisPainterTest, MeasuringKeepsTheLabelAreasOfThePaintedAxis) {
    for (const int orientation : {kBottom, kLeft}) {
        const auto axis = placeAxis(orientation, {100, 300}, 200);
        axis->paint();
        const std::string painted = axis->getHTMLImageMap("u");
        ASSERT_EQ(areaCount(painted), 5u);
        // Both are std::function because the list in the loop needs a single pair type, and two
        // lambdas never share a type.
        const std::function<void()> model = [&] {
            JSONBuilder json;
            axis->JSONize(json);
        };
        const std::function<void()> thickness = [&] { axis->getThickness(); };
        // Each measures the axis again; the map is read after each, so it meets them in both orders.
        for (const auto& [name, measure] : {std::pair{"model", model}, {"thickness", thickness}, {"model", model}}) {
            measure();
            EXPECT_EQ(axis->getHTMLImageMap("u"), painted) << orientation << " after the " << name;
        }
    }
}

TEST(LabelPlacement, HigherLevelsAndThenEarlierLabelsWin) {
    constexpr int always = LabelClaim::kAlwaysShown;
    const struct {
        // Each label is 10 long and starts this far after the one before, so a smaller pitch makes
        // neighbours overlap.
        int pitch;
        // A hidden label gets level -1, and the others keep theirs. At a pitch of 9 an overlap of
        // one pixel is allowed. With levels 0, 1, 2 at a pitch of 6, the last hides the middle
        // one, and the first stays because it does not reach the last. Labels marked as always
        // shown may overlap each other.
        std::vector<int> levels, expected;
    } cases[] = {
        {3, {1, 2, 1}, {-1, 2, -1}}, {6, {0, 0, 0, 0}, {0, -1, 0, -1}},
        {9, {0, 0}, {0, 0}},         {3, {5, always, always, 5}, {-1, always, always, -1}},
        {6, {0, 1, 2}, {0, -1, 2}},
    };
    for (const auto& c : cases) {
        std::vector<LabelClaim> claims;
        for (int start = 0; const int level : c.levels) {
            claims.push_back({{start, start + 10}, level});
            start += c.pitch;
        }
        hideCollidingLabels(claims);
        std::vector<int> levels;
        for (const LabelClaim& claim : claims) levels.push_back(claim.level);
        EXPECT_EQ(levels, c.expected);
    }
}

TEST(LabelPlacement, SlantedLabelsHangByACorner) {
    const struct {
        double angle;
        int below, above, right, left;
    } cases[] = {{15, 8, 2, 4, 6}, {45, 9, 1, 1, 9}, {90, 8, 2, 4, 6}, {-45, 7, 3, 7, 3}, {165, 8, 2, 4, 6}};
    for (const auto& c : cases) {
        TextBoxImpl2 box(nullptr);
        box.setFontAngle(c.angle);
        // The first flag stands for a horizontal axis; the second chooses below over above, or
        // right over left. Angles of 15, 90 and 165 give the same answers, and only the slants of
        // 45 degrees use a corner.
        EXPECT_EQ(outerLabelAlignment(box, {true, true}), c.below) << c.angle;
        EXPECT_EQ(outerLabelAlignment(box, {true, false}), c.above) << c.angle;
        EXPECT_EQ(outerLabelAlignment(box, {false, true}), c.right) << c.angle;
        EXPECT_EQ(outerLabelAlignment(box, {false, false}), c.left) << c.angle;
    }
}

TEST_F(AxisPainterTest, OnlyHorizontalAxesThinTheirLabelsButAllYieldToMarks) {
    // Five labels on 24 pixels lie 6 apart. That is too close for text side by side on the
    // horizontal axis, but the vertical axis keeps them all.
    const auto horizontal = placeAxis(kBottom, {100, 300}, 24), vertical = placeAxis(kLeft, {100, 300}, 24);
    const auto marked = placeAxis(kLeft, {100, 300}, 200);
    // The mark is 2 pixels from the label at 50 on this axis, so that label gives way.
    marked->addMark(51, kRed, "limit");
    for (Axis* axis : {horizontal.get(), vertical.get(), marked.get()}) axis->paint();
    EXPECT_LT(labelAreas(*horizontal).size(), 5u);
    EXPECT_EQ(labelAreas(*vertical).size(), 5u);
    EXPECT_EQ(altTexts(labelAreas(*marked)), Texts({"0", "25", "75", "100"}));
}

TEST_F(AxisPainterTest, LabelsMakeWayForACrossingAxis) {
    const auto x = placeAxis(kBottom, {100, 300}, 200), y = placeAxis(kLeft, {100, 300}, 200);
    // The label 0 lies at the first position, x 100, where the other axis runs, and is dropped.
    // The second position, x 200, is where the label 50 belongs.
    x->setIntersection(100, 200);
    // The label 0 of this axis is at y 300, one pixel from the crossing, and is still dropped.
    y->setIntersection(301, 100);
    x->paint();
    y->paint();
    const auto xAreas = labelAreas(*x), yAreas = labelAreas(*y);
    ASSERT_EQ(altTexts(xAreas), Texts({"25", "50", "75", "100"}));
    ASSERT_EQ(altTexts(yAreas), altTexts(xAreas));
    // The label at the second position is kept but moved aside, so that it begins there instead of
    // being centred on it.
    EXPECT_NEAR(xAreas[1].bounds().left, 200, 1);
    EXPECT_NEAR(yAreas[3].bounds().top, 100, 1);
}

TEST_F(AxisPainterTest, PlacesTitles) {
    // With no labels, the ticks reach out 4 pixels; the gap is 3, and an 8-point label overhangs by 6.
    const struct {
        // The anchor is the point of the title's box that is compared. A title below a bottom axis
        // starts at 300 + 4 + 3 = 307. One above the top end of a vertical axis clears the
        // overhanging label and the gap: 100 - 6 - 3 = 91.
        int orientation, alignment, anchor;
        Point at;
        double angle;
    } cases[] = {
        {kBottom, -1, kTop, {200, 307}, 0},
        {kBottom, kTopRight, kBottomRight, {300, 297}, 0},
        {kBottom, kTopLeft2, kBottomRight, {97, 300}, 0},
        {kTop, kRight, kLeft, {303, 300}, 0},
        {kLeft, -1, kRight, {93, 200}, 90},
        {kLeft, kTopRight2, kBottomLeft, {100, 91}, 0},
        {kRight, kBottom, kTop, {100, 309}, 0},
        {kRight, kTopRight, kTopLeft, {107, 100}, 90},
    };
    for (const auto& c : cases) {
        const auto axis = makeAxis(c.orientation, 200);
        axis->setRefPos(100, 300, 0);
        const TextBox* title = axis->setTitle("Title");
        axis->setTitlePos(c.alignment);
        axis->paint();
        // A tolerance of 0 demands the exact pixel.
        EXPECT_TRUE(isNear(pointOf(rectOf(*title), c.anchor), c.at, 0)) << c.orientation << ' ' << c.alignment;
        EXPECT_EQ(title->getTextAngle(), c.angle);
    }
}

TEST_F(AxisPainterTest, TheTitleOfACrossingAxisKeepsAwayFromZero) {
    // Zero may come as near to the start as a fifth of the axis, or 50 pixels across and 20 up.
    const struct {
        int orientation;
        // From -85 to 15, zero lies 30 of 200 pixels from the upper end. That is too near for a
        // horizontal title, which moves to the start, but not for a vertical one. From -95 to 5 it
        // is 10 pixels, too near for the vertical title as well. A range without zero behaves as
        // if zero were at its nearer end.
        double lower, upper;
        bool atStart;
    } cases[] = {
        {kBottom, -85, 15, true}, {kBottom, -75, 25, false}, {kLeft, -85, 15, false},
        {kLeft, -95, 5, true},    {kBottom, -5, -1, true},   {kLeft, 1, 5, false},
    };
    for (const auto& c : cases) {
        const auto axis = makeAxis(c.orientation, 200);
        axis->setRefPos(100, 300, 0);
        axis->setIntersection(150, 150);
        axis->setLinearScale(c.lower, c.upper, 1);
        // The layout fixes where zero lies, which the placing of the title depends on.
        axis->layout(c.lower, c.upper);
        const TextBox* title = axis->setTitle("Title");
        axis->paint();
        const Point middle = pointOf(rectOf(*title), kCenter);
        // The axis runs from x 100 to 300, or from y 300 up to 100, so its start is on the left or
        // at the bottom of 200.
        EXPECT_EQ(axis->isVertical() ? middle.y > 200 : middle.x < 200, c.atStart) << c.lower << ' ' << c.upper;
    }
}

TEST_F(AxisPainterTest, TableCellsLineUpWithTheScale) {
    for (const int orientation : {kBottom, kLeft}) {
        for (const bool reverse : {false, true}) {
            const auto axis = makeAxis(orientation, 200);
            axis->setRefPos(100, 300, 0);
            axis->setLabels({4, kRegions});
            axis->setReverse(reverse);
            ZVMLTable* table = axis->makeLabelTable();
            // The new column and row move the label cells by one. The header cells must neither
            // become areas nor shift the labels against the scale.
            table->insertCol(0);
            table->insertRow(0);
            table->setText(0, 0, "Header");
            axis->paint();
            // Writing the value as the alt text lets the loop ask the axis where that cell ought
            // to lie, also when the scale is reversed.
            const auto areas = test::parseImageMap(axis->getHTMLImageMap("x", nullptr, "alt='{value}'"));
            ASSERT_EQ(areas.size(), 4u);
            for (const test::Area& area : areas) {
                const int coor = axis->getCoor(std::stoi(area.attributes.at("alt")));
                const Point middle = pointOf(area.bounds(), kCenter);
                // Pixels count downwards, so on the vertical axis the distance from the start is
                // 300 minus y.
                EXPECT_NEAR(axis->isVertical() ? 300 - middle.y : middle.x - 100, coor, 1);
            }
            // With a table for labels, the axis is as thick as the table across its own direction.
            EXPECT_EQ(axis->getThickness(), axis->isVertical() ? table->getWidth() : table->getHeight());
        }
    }
}

TEST_F(AxisPainterTest, MarkLinesFollowTheDepthOfThePlot) {
    useCanvas(7, 7);
    // Smoothed edges would mix colours that the picture has no letters for.
    canvas->setAntiAlias(false, 0);
    const auto axis = makeAxis(kLeft, 4);
    axis->addMark(100, kRed)->setDrawOnTop(false);
    axis->addMark(0, kBlue);
    // The mark at 150 lies outside the scale, so no green appears in the picture.
    axis->addMark(150, kGreen);
    // The first pass draws marks behind the data and the second those on top. The red line goes
    // along the left side and then the back wall; the blue one goes along the front and then back
    // along the right side.
    for (const bool onTop : {false, true}) axis->drawMarkLinesH(0, 6, 4, 2, 2, onTop, onTop);
    EXPECT_EQ(picture(*canvas), Picture({"..RRRRR", ".R.....", "R......", ".......", "......B", ".....B.", "BBBBB.."}));
}

TEST_F(AxisPainterTest, AlignedMarkLabelsStandOutsideTheirLine) {
    const auto axis = makeAxis(kLeft, 200);
    Mark* mark = axis->addMark(50, kRed, "limit");
    mark->setAlignment(kTopLeft);
    axis->drawMarkLinesH(100, 300, 200, 0, 0, true, false);
    // The label stands on the line at y 200, one pixel in from its left end at 100.
    EXPECT_TRUE(isNear(pointOf(rectOf(*mark), kBottomLeft), {101, 200}, 0));
    axis->drawMarkLinesV(100, 300, 200, 0, 0, true, false);
    // The same alignment on a vertical line puts the label to the left of x 200, one pixel below
    // the top end.
    EXPECT_TRUE(isNear(pointOf(rectOf(*mark), kTopRight), {200, 101}, 0));
}

TEST_F(AxisPainterTest, CutsTheAxisIntoAreas) {
    const auto axis = makeAxis(kLeft, 200);
    axis->setRefPos(100, 300, 0);
    axis->setLabels({4, kRegions});
    // Indenting gives each label a band of its own instead of a single point on the line.
    axis->setIndent(true);
    const auto areas = test::parseImageMap(axis->getAxisImageMap(4, 10, "go", nullptr, "alt='{label}'", 5, 0));
    ASSERT_EQ(altTexts(areas), Texts({"North", "East", "South", "West"}));
    // The second of four parts covers 50 to 100 pixels from the start, so its middle is at y 300 -
    // 75 = 225. The offset of 5 moves it to x 105.
    EXPECT_TRUE(isNear(pointOf(areas[1].bounds(), kCenter), {105, 225}));
    // Zero parts still give one area, and a huge number is cut to 100,000.
    EXPECT_EQ(test::parseImageMap(axis->getAxisImageMap(0, 10, "go")).size(), 1u);
    EXPECT_EQ(areaCount(axis->getAxisImageMap(INT_MAX, 10, "go")), 100'000u);
    // This link text turns the map off, which gives null and not an empty map.
    EXPECT_EQ(axis->getAxisImageMap(4, 10, "{disable}"), nullptr);
    EXPECT_EQ(axis->getHTMLImageMap("{disable}"), nullptr);
}

TEST_F(AxisPainterTest, AreasTakeOtherFieldsFromTheChartByLabelIndex) {
    const Owned<MultiChart> chart(MultiChart::create(400, 400));
    const char* const initials[] = {"N", "E", "S", "W"};
    chart->addExtraField(StringArray{4, initials});
    // The axis holds a pointer to the chart for looking up fields. Being declared later, it is
    // destroyed first.
    const Owned<Axis> axis(Axis::create(chart.get(), canvas.get(), &formatter));
    axis->setLength(200);
    axis->setLabels({4, kRegions});
    axis->setIndent(true);
    // The index of a label picks the entry of the extra field, so East, at index 1, gets E.
    const auto areas = test::parseImageMap(axis->getAxisImageMap(4, 10, "go", nullptr, "alt='{label} {field0}'"));
    EXPECT_EQ(altTexts(areas), Texts({"North N", "East E", "South S", "West W"}));
}

/// A parallel view from above at 30 degrees, turned about the upright axis.
class TurnedView final : public Projection3D {
public:
    // Takes degrees and keeps radians, as the trigonometric functions need.
    explicit TurnedView(double degrees) : turn_(degrees * M_PI / 180) {}

    Point3D transformVector(Point3D v) const override {
        const double x = v.x * std::cos(turn_) + v.z * std::sin(turn_),
                     z = v.z * std::cos(turn_) - v.x * std::sin(turn_);
        // The tilt uses the sine of 30 degrees, 1/2, and the cosine, the root of 0.75. An upright
        // length of 10 is therefore 8.66 high on the screen, and depth moves a point by half its
        // size.
        return {x, v.y * std::sqrt(0.75) - z / 2, v.y / 2 + z * std::sqrt(0.75)};
    }
    // Points need no shift of their own, since the turn and tilt are about the origin.
    Point3D transformPoint(Point3D p) const override { return transformVector(p); }
    double toDisplayX(double x) const override { return 200 + x; }
    // The origin is at (200, 200) on the canvas, and y is turned over because pixels count
    // downwards.
    double toDisplayY(double y) const override { return 200 - y; }
    void line(DrawArea* d, Point3D a, Point3D b, int color, int width) const override {
        d->line(toDisplayX(a.x), toDisplayY(a.y), toDisplayX(b.x), toDisplayY(b.y), color, width);
    }

private:
    double turn_;
};

TEST_F(AxisPainterTest, PlacesLabelsAndTitlesIn3D) {
    // Ticks are 4 + 6 long, which is 8.66 pixels on the screen where they point down.
    const struct {
        int orientation;
        double turn;
        int anchor;
        // An upright axis of 100 ends 86.6 pixels above 200, so its last label is at y 113. The
        // horizontal one ends at x 300, with its label just below ticks that come down to 208.66.
        Point lastLabel;
    } cases[] = {
        {1, 0, kTop, {300, 210}},         {-1, 0, kTop, {300, 210}},       {2, 0, kRight, {189, 113}},
        {-2, 0, kLeft, {211, 113}},       {4, 0, kBottomLeft, {201, 159}}, {-4, 0, kBottomRight, {199, 159}},
        {-1, -45, kTopRight, {267, 242}},
    };
    for (const auto& c : cases) {
        const auto axis = placeAxis(c.orientation, {0, 0}, 100);
        const TextBox* title = axis->setTitle("Title");
        axis->setTitlePos(kLeft);
        const TurnedView view(c.turn);
        axis->paint3DBack(&view, 6);
        const auto areas = labelAreas(*axis);
        ASSERT_EQ(areas.size(), 5u);
        EXPECT_TRUE(isNear(pointOf(areas[4].bounds(), c.anchor), c.lastLabel)) << c.orientation;
        // The title has to stay clear of all the labels, not just the nearest.
        for (const test::Area& area : areas)
            EXPECT_TRUE(area.bounds().intersected(rectOf(*title)).empty()) << c.orientation;
    }
}

TEST_F(AxisPainterTest, SurvivesExtremeSettings) {
    const TurnedView view(40);
    // Orientations that name no side of an axis are included on purpose, beside ordinary ones.
    for (const int orientation : {2, 4, 5, -1, 3, INT_MIN}) {
        // The same value goes into every setting below. INT_MIN matters because its negative does
        // not fit in an int.
        for (const int n : {0, -1, INT_MAX, INT_MIN}) {
            const auto axis = placeAxis(orientation, {n, n}, n);
            axis->setOffset(n, n);
            axis->setLabelGap(n);
            axis->setTickLength(n);
            axis->setWidth(n);
            axis->setIntersection(n, n);
            axis->setTitle("Title");
            axis->setTitlePos(n, n);
            axis->addMark(50, kRed, "mark")->setLineWidth(n);
            // The second round paints the same axis with a label table, which takes the place of
            // the single labels.
            for (const bool table : {false, true}) {
                if (table) axis->makeLabelTable();
                axis->paint();
                axis->paint3DBack(&view, n);
                axis->paint3DFront(&view);
                axis->drawMarkLinesH(n, n, n, n, n, true, true);
                EXPECT_GE(axis->getThickness(), 0);
                // Null texts must still give a map; only a request to turn it off gives null.
                EXPECT_NE(axis->getHTMLImageMap(nullptr, nullptr, nullptr, n, n), nullptr);
                EXPECT_NE(axis->getAxisImageMap(3, n, nullptr, nullptr, nullptr, n, n), nullptr);
            }
        }
    }
}

}  // namespace
}  // namespace zovella
