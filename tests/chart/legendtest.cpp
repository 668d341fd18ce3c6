/*
 * Lays out a LegendBoxImpl on a small canvas and checks the numbers that come back: corners read
 * from its HTML image map, the box it reports, key sizes and drawn pixels. The fixture gives each
 * test a fresh canvas and legend. A test adds keys and settings first and then lays out, because
 * settings made later would miss the positions it reads. Blank entries of a known size keep the
 * expected coordinates independent of the font.
 */
#include <gmock/gmock.h>
#include <zovella/ttftext.h>

#include "engine/canvas/shape.h"
#include "engine/chart/legendboximpl.h"
#include "tests/support/areas.h"
#include "tests/support/picture.h"

namespace zovella {
namespace {

using testing::ElementsAre;

class Legend : public testing::Test {
protected:
    /// Entries without text that measure exactly 100 by 20, at (50, 100).
    void addBlankEntries(int count) {
        // This sets the position as well, so a test that wants another one has to call setPos()
        // afterwards.
        legend_.setPos(50, 100);
        const Owned<TTFText> blank(canvas_->text("", "", 10));
        // Even an empty text may have a width that depends on the font, so the key takes what is
        // left of the 100 pixels.
        legend_.setKeySize(100 - blank->getWidth(), 19, 0);
        for (int i = 0; i < count; ++i) legend_.addKey("", 0);
    }
    std::vector<test::Area> layOut(const char* query = nullptr) {
        legend_.layout(canvas_.get());
        return test::parseImageMap(legend_.getHTMLImageMap("p", query, "title='{label}'"));
    }
    std::vector<Point> corners() {
        std::vector<Point> points;
        // A rectangle lists its left and top first, so the first two numbers are the corner.
        for (const test::Area& area : layOut()) points.push_back({area.coords[0], area.coords[1]});
        return points;
    }
    Rect box() const {
        return Rect::at({legend_.getLeftX(), legend_.getTopY()}, {legend_.getWidth(), legend_.getHeight()});
    }

    const Owned<DrawArea> canvas_ = test::makeCanvas(500, 200);
    LegendBoxImpl legend_;
};

// Entries 100 wide stand 20 apart inside a margin of 10, so three columns take 10 + 3 * 100 + 2 *
// 20 + 10 = 360 and end at x 410. A fourth column would end at 530, beyond the canvas width of
// 500, so the last entry starts a second row 22 lower.
TEST_F(Legend, FitsAsManyColumnsAsTheCanvasAllows) {
    addBlankEntries(4);
    legend_.setCols(kAutoGrid);
    EXPECT_THAT(corners(), ElementsAre(Point{60, 110}, Point{180, 110}, Point{300, 110}, Point{60, 132}));
    EXPECT_EQ(box(), Rect::at({50, 100}, {360, 62}));
    // The far corner is the last pixel inside: 185 + 100 - 1 = 284 and 111 + 20 - 1 = 130.
    EXPECT_STREQ(legend_.getImageCoor(1, 5, 1), "shape=\"rect\" coords=\"185,111,284,130\"");
}

// Of the 400 pixels, the margins and one gap of 20 leave 180 for each column, so the columns start
// 200 apart. The box is centred vertically on y 100: 61 / 2 = 30 puts its top at 70, and the row
// of 20 starts (61 - 20) / 2 = 20 below that.
TEST_F(Legend, SpreadsColumnsOverAGivenWidth) {
    addBlankEntries(2);
    legend_.setCols(2);
    legend_.setSize(400, 61);
    legend_.setAlignment(kLeft);
    EXPECT_THAT(corners(), ElementsAre(Point{60, 90}, Point{260, 90}));
    EXPECT_EQ(box(), Rect::at({50, 70}, {400, 61}));
}

// Here entries stand 30 apart. Three in a row would take 20 + 300 + 60 = 380, which is the limit
// itself, and the third still wraps. The box of 250 by 62 is centred on (250, 100), hence its
// corner at (125, 69).
TEST_F(Legend, WrapsRowsAndCentresOnItsPosition) {
    addBlankEntries(3);
    legend_.setCols(0);
    legend_.setMaxWidth(380);
    legend_.setPos(250, 100);
    legend_.setAlignment(kCenter);
    EXPECT_THAT(corners(), ElementsAre(Point{135, 79}, Point{265, 79}, Point{135, 101}));
    EXPECT_EQ(box(), Rect::at({125, 69}, {250, 62}));
}

// Sorting by the first argument gives "first", "a b", "it's", with the two keys of order 5 kept as
// added; reversing then turns the whole list round. The first layout fixes the entries, so "late"
// stays out even when layOut() runs again.
TEST_F(Legend, SortsThenReversesAndSkipsHiddenAndLateKeys) {
    legend_.addKey(5, "a b", 0);
    legend_.addKey(2, "first", 0);
    legend_.addKey(5, "it's", 0);
    legend_.addKey(LegendBoxImpl::kHiddenKey, "hidden", 0);
    legend_.setReverse();
    legend_.layout(canvas_.get());
    legend_.addKey("late", 0);
    legend_.paint(canvas_.get());

    const auto areas = layOut();
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0].attributes.at("title"), "it&#39;s");
    // A field that has no answer, here the data set, stays in the link as written, while the name
    // is percent-encoded.
    EXPECT_EQ(areas[1].href, "p?dataSet={dataSet}&dataSetName=a%20b");
    EXPECT_EQ(areas[2].attributes.at("title"), "first");
    EXPECT_EQ(legend_.getImageCoor(3, 0, 0), nullptr);
}

TEST_F(Legend, AColumnWithoutEntriesPaintsNothing) {
    const auto blank = test::pixelsOf(*canvas_);
    legend_.setPos(50, 100);
    legend_.setBackground(0xFF0000, 0);
    layOut();
    legend_.paint(canvas_.get());
    EXPECT_TRUE(test::pixelsOf(*canvas_) == blank);
}

// The hidden key takes no entry, yet its icon of 11 by 11 still counts towards the preferred key
// size.
TEST_F(Legend, IconsAndLinesTogetherMakeLineKeys) {
    const auto icon = test::makeCanvas(11, 11);
    legend_.addKey(LegendBoxImpl::kHiddenKey, "", 0, 0, icon.get());
    legend_.addKey("line", 0, 1);
    layOut();
    EXPECT_EQ(legend_.getPreferredKeyWidth(), 22);
    EXPECT_EQ(legend_.getPreferredKeyHeight(), 11);
}

TEST_F(Legend, DashedLinesMakeLineKeys) {
    legend_.addKey("dashed", canvas_->dashLineColor(0), 1);
    layOut();
    EXPECT_EQ(legend_.getPreferredKeyWidth(), 20);
}

TEST_F(Legend, DrawsBoxLineAndIconKeys) {
    const auto canvas = test::makeCanvas(17, 3), icon = test::makeCanvas(1, 3, 0x00FF00);
    legend_.setKeySize(5, 3, 0);
    legend_.setKeyBorder(0);
    legend_.setLineStyleKey();
    // Line width 0 draws a bordered box, and a positive width draws a line across the key. The
    // last call adds an icon one pixel wide, centred over its line at x 12 + 2 = 14.
    legend_.drawIcon(canvas.get(), 0, 0, 0xFF0000, 0, nullptr, nullptr, 0);
    legend_.drawIcon(canvas.get(), 6, 0, 0xFF0000, 1, nullptr, nullptr, 0);
    legend_.drawIcon(canvas.get(), 12, 0, 0x0000FF, 1, makeDrawAreaShape(icon.get()).get(), nullptr, 0);
    EXPECT_EQ(test::picture(*canvas), test::Picture({"#####.........G..", "#RRR#.RRRRR.BBGBB", "#####.........G.."}));
}

// In the result the two halves have joined into one character, the controls and the invisible
// character are gone, and the tab has become a space.
TEST_F(Legend, ImageMapsHoldTheCharactersThatThePictureShows) {
    // A surrogate pair written as two UTF-8 sequences, controls, DEL, a tab and a character that shows nothing.
    legend_.addKey("a\xED\xA0\xBD\xED\xB8\x80\x01\x7F\tb\u2060", 0);
    legend_.layout(canvas_.get());
    const std::string map = legend_.getHTMLImageMap("p?k={label}", "", "title='{label}'");
    EXPECT_THAT(map, testing::HasSubstr(" title='a\U0001F600 b' href=\"p?k=a\U0001F600 b&"));
    // The byte that stands for the query's own separators is the engine's, not the user's, and stays.
    const std::string script = legend_.getHTMLImageMap("javascript:show('{queryParam}')", "k={label}&n=1", "");
    EXPECT_THAT(script, testing::HasSubstr(" href=\"javascript:show('k=a\U0001F600 b\x1En=1')"));
}

}  // namespace
}  // namespace zovella
