/*
 * Covers the two text boxes: TextBoxImpl, which keeps its first layout, and TextBoxImpl2, which
 * lays itself out again after changes. Positions are read from image map coordinates, and painting
 * is checked by small pictures or by counting pixels. Expected sizes are measured with the
 * canvas's own text, so they hold for whatever font is in use.
 */
#include <gmock/gmock.h>
#include <zovella/ttftext.h>

#include "engine/chart/textboximpl.h"
#include "engine/chart/textboximpl2.h"
#include "tests/support/areas.h"
#include "tests/support/picture.h"

namespace zovella {
namespace {

using test::makeCanvas;

// The automatic margins turn with the text: at 180 degrees both pairs are swapped, and 100 degrees
// counts as 90. At 45 degrees all four are 1. A raised edge of 3 adds its 3 pixels on every side.
TEST(TextBox, AutomaticMarginsFollowTheAngleAndTheEdge) {
    const struct {
        double angle;
        int raisedEffect;
        Margins expected;
    } cases[] = {
        {0, 0, {3, 2, 1, 0}},  {100, 0, {1, 0, 2, 3}}, {180, 0, {2, 3, 0, 1}},
        {45, 0, {1, 1, 1, 1}}, {0, -3, {6, 5, 4, 3}},  {0, 0x1003, {7, 6, 4, 3}},
    };
    const auto canvas = makeCanvas(10, 10);
    for (const auto& c : cases) {
        TextBoxImpl box;
        box.setText("x");
        box.setFontAngle(c.angle);
        box.setBackground(0, kAutoColor, c.raisedEffect);
        box.layout(canvas.get());
        EXPECT_EQ(box.settings().margins, c.expected) << c.angle << ' ' << c.raisedEffect;
    }

    TextBoxImpl2 cascading(canvas.get());
    cascading.setBackground(0, kAutoColor, 2);
    // A margin of -1 stays automatic, so only the second one changes.
    cascading.setMargin(-1, 9, -1, -1);
    EXPECT_EQ(cascading.getMargins(), (Margins{6, 9, 4, 3}));
}

// The box is the text plus its margins, 3 + 2 across and 1 + 0 down. The longer text set after the
// first layout has no effect on the result.
TEST(TextBox, PlainBoxGrowsFromItsAlignmentPointOnce) {
    const auto canvas = makeCanvas(10, 10);
    // Size 8 must match the default size of the box, or the measured text would not be the one
    // laid out.
    const Owned<TTFText> text(canvas->text("Sales", "", 8));
    const int width = text->getWidth(), height = text->getHeight();
    const std::pair<int, Point> cases[] = {
        {kTopLeft, {100, 50}},
        {kCenter, {100 - width / 2 - 3, 50 - height / 2 - 1}},
        {kBottomRight, {100 - width - 4, 50 - height}},
    };
    for (const auto& [alignment, topLeft] : cases) {
        TextBoxImpl style;
        style.setPos(100, 50);
        style.setAlignment(alignment);
        // Copying the style before any layout gives the box its position and alignment but no
        // fixed size yet.
        TextBoxImpl box = style;
        box.setText("Sales");
        box.layout(canvas.get());
        box.setText("Something longer");
        box.layout(canvas.get());
        EXPECT_EQ(test::parseImageCoor(box.getImageCoor(10, 20)).bounds(),
                  Rect::at(topLeft + Point{10, 20}, {width + 5, height + 1}));
    }
}

TEST(TextBox, AFontSizeAbove4096DrawsAsSize100) {
    const auto paint = [](double size) {
        const auto canvas = makeCanvas(400, 200);
        TextBoxImpl box;
        box.setPos(10, 10);
        box.setText("Huge");
        box.setFontSize(size, size);
        box.paint(canvas.get(), 0, 0);
        // The pixels are returned by value, as the canvas ends with this call.
        return std::pair{test::pixelsOf(*canvas), Size{box.getWidth(), box.getHeight()}};
    };
    const auto hundred = paint(100);
    // Makes sure that something was drawn; two blank pictures would be equal as well.
    EXPECT_GT(std::ranges::count_if(hundred.first, [](Color c) { return c != 0xFFFFFF; }), 1000);
    EXPECT_TRUE(paint(1e6) == hundred);
    EXPECT_TRUE(paint(4097) == hundred);
}

// The limit of one line takes effect only together with a width limit, so both lines of the text
// keep their height.
TEST(TextBox, PlainBoxIsNotCutWithoutAWidthLimit) {
    const auto canvas = makeCanvas(10, 10);
    TextBoxImpl whole;
    whole.setText("one\ntwo");
    TextBoxImpl unlimited = whole;
    unlimited.setTruncate(INT_MAX, 1);
    whole.layout(canvas.get());
    unlimited.layout(canvas.get());
    EXPECT_EQ(unlimited.getHeight(), whole.getHeight());
}

TEST(TextBox, WithoutTextPaintsOnlyAGivenSize) {
    const auto canvas = makeCanvas(9, 4);
    TextBoxImpl plain;
    TextBoxImpl2 cascading(canvas.get());
    plain.setBackground(0xFF0000);
    cascading.setBackground(0x0000FF, 0);
    for (TextBox* box : std::initializer_list<TextBox*>{&plain, &cascading}) {
        // Aimed at the last pixel of the canvas, where even the smallest box would leave a mark.
        // Nothing may appear until a size is given.
        box->paint(canvas.get(), 8, 3);
        box->setSize(3, 3);
        box->paint(canvas.get(), box == &plain ? 0 : 4, 0);
    }
    EXPECT_EQ(test::picture(*canvas), test::Picture({"RRR.###..", "RRR.#B#..", "RRR.###..", "........."}));
}

TEST(TextBox, CascadingBoxIsAnchoredAndLaidOutAgainAfterChanges) {
    const auto canvas = makeCanvas(10, 10);
    TextBoxImpl2 box(canvas.get());
    box.setText("several words to wrap");
    box.setOrigin(100, 50, -1);
    box.setAlignment(kBottomRight);
    // Kept as the reference for the single line, which must come back exactly once the width limit
    // is lifted.
    const Rect line = test::parseImageCoor(box.getImageCoor()).bounds();
    EXPECT_EQ((Point{line.right, line.bottom}), (Point{100, 50}));

    box.setWidth(50);
    // This returns the origin that was set, not the left edge of the right-aligned box.
    EXPECT_EQ(box.getLeftX(), 100);
    EXPECT_GT(box.getHeight(), line.height() * 3 / 2);
    // A width of 0 means no limit, so the text returns to one line.
    box.setWidth(0);
    EXPECT_EQ(test::parseImageCoor(box.getImageCoor()).bounds(), line);

    box.setFontAngle(-90);
    // Angles are reported within a full turn: -90 + 360 = 270.
    EXPECT_EQ(box.getTextAngle(), 270);
    box.setFontSize(12);
    EXPECT_EQ(box.getFontWidth(), 12);
    // A NoValue in second place drops the 12 too, and the height goes back to 8.
    box.setFontSize(12, NoValue);
    EXPECT_EQ(box.getFontHeight(), 8);
}

// The outline of slanted text is a polygon of four corners. Every inked pixel must lie inside it,
// and it must cover less than three quarters of the bounding box, which rules out a plain
// rectangle.
TEST(TextBox, SlantedOutlineHugsTheText) {
    for (const double angle : {15, 45, 70, 120, 165, 210, 300}) {
        const auto canvas = makeCanvas(200, 200);
        TextBoxImpl2 box(canvas.get());
        box.setText("HHHHHHHHHHHH");
        box.setPos(100, 100);
        box.setMargin(3);
        box.setFontAngle(angle);
        box.paint(canvas.get());
        const test::Area outline = test::parseImageCoor(box.getImageCoor());
        ASSERT_EQ(outline.coords.size(), 8u);

        int inkOutside = 0, covered = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                covered += outline.contains(x, y);
                // The comparison adds 1 for each coloured pixel that the outline misses.
                inkOutside += !outline.contains(x, y) && canvas->getPixel(x, y) != 0xFFFFFF;
            }
        }
        EXPECT_EQ(inkOutside, 0) << angle;
        EXPECT_LT(covered, box.getWidth() * box.getHeight() * 3 / 4) << angle;

        // So close to a right angle, 5 degrees off, the outline is a plain rectangle again.
        box.setFontAngle(85);
        EXPECT_EQ(test::parseImageCoor(box.getImageCoor()).shape, "rect");
    }
}

}  // namespace
}  // namespace zovella
