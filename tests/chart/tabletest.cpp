/*
 * Builds small ZVMLTable grids and checks how cells take their look from styles, how rows and
 * columns get their sizes, and how spans react to replacing and inserting. The fixture's table has
 * three columns and three rows on a canvas of 11 by 7. Styles are shared by cells, and of two that
 * set the same property the newer one wins. Sizes are worked out on demand and then kept until
 * layout() is called again.
 */
#include <gtest/gtest.h>
#include <zovella/zvmltable.h>

#include "engine/chart/textboximpl2.h"
#include "tests/support/picture.h"

namespace zovella {
namespace {

class Table : public testing::Test {
protected:
    Table() {
        const int palette[] = {0xFFFFFF, 0, 0};
        canvas_->setColorTable(palette, 3, 0);
    }

    /// Makes a cell `width` pixels wide, whatever the font.
    static void padTo(TextBox* cell, int width) {
        // The margins go to zero first so that getWidth() returns the text alone; one margin then
        // takes up the rest. The width asked for must be at least that of the text.
        cell->setMargin(0);
        cell->setMargin(width - cell->getWidth(), 0, 0, 0);
    }
    // Use this only for positions that the table has, because getCell() returns nullptr outside it
    // and the result is dereferenced.
    const TextBoxImpl2& cell(int col, int row) { return dynamic_cast<TextBoxImpl2&>(*table_->getCell(col, row)); }

    // Members are built in the order of declaration, and the table needs the canvas, so this one
    // has to come first.
    const Owned<DrawArea> canvas_ = test::makeCanvas(11, 7);
    const Owned<ZVMLTable> table_{ZVMLTable::create(canvas_.get(), 3, 3)};
};

// Neighbours share one border line, so three columns of 3 and two rows of 2 paint 3 * 3 + 1 = 10
// by 2 * 2 + 1 = 5 pixels. The blue cell covers two columns without a line between them. The third
// row, which has neither cell nor style, takes no height.
TEST_F(Table, PaintsSharedBordersSpansAndEmptyPositions) {
    table_->getStyle()->setSize(3, 2);
    for (int i = 0; i < 3; ++i) table_->getColStyle(i);
    table_->getRowStyle(0);
    table_->getRowStyle(1)->setBackground(0xFF0000, 0);
    table_->setCell(1, 0, 2, 1, "")->setBackground(0x0000FF, 0);
    table_->setPos(9, 4, kBottomRight);
    table_->paint(canvas_.get());
    EXPECT_EQ(test::picture(*canvas_), test::Picture({
                                           "...........",
                                           ".##########",
                                           ".#..#BBBBB#",
                                           ".##########",
                                           ".#RR#RR#RR#",
                                           ".##########",
                                           "...........",
                                       }));
}

// At (0, 0) the row style is newer than the column style, so colour 2 beats 1, while alignment and
// font size come from the older styles because the row sets neither. At (1, 0) the column style is
// the newest and 3 wins.
TEST_F(Table, CellsAskTheNewerStyleFirst) {
    table_->getStyle()->setFontSize(20);
    table_->getColStyle(0)->setFontColor(1);
    table_->getColStyle(0)->setAlignment(kLeft);
    table_->getRowStyle(0)->setFontColor(2);
    table_->getColStyle(1)->setFontColor(3);
    EXPECT_EQ(cell(0, 0).getTextColor(), 2);
    EXPECT_EQ(cell(0, 0).getAlignment(), kLeft);
    EXPECT_EQ(cell(0, 0).getFontHeight(), 20);
    EXPECT_EQ(cell(1, 0).getTextColor(), 3);
    EXPECT_EQ(cell(2, 2).getTextColor(), kTextColor);
}

TEST_F(Table, AGivenWidthWrapsItsOwnColumnOnly) {
    // The 40 wraps the text of this column. The 99 does not become a row height, as the limit of
    // 20 on row 1 shows.
    table_->getColStyle(0)->setSize(40, 99);
    table_->getColStyle(1);
    table_->getRowStyle(0)->setFontColor(0);
    table_->setText(0, 0, "several words to wrap");
    table_->setText(0, 1, "one");
    // The result is dropped on purpose: asking for a colour, which the row style holds, must not
    // disturb the width that the column style gives.
    cell(0, 0).getTextColor();
    EXPECT_EQ(table_->getColWidth(0), 40);
    EXPECT_EQ(table_->getColWidth(1), 0);
    EXPECT_GT(table_->getRowHeight(0), table_->getRowHeight(1) * 3 / 2);
    EXPECT_LT(table_->getRowHeight(1), 20);
}

// The span is cut to the three existing columns and needs 120. Column 2 keeps its given 20, and
// the other 100 are shared in the ratio 30 to 10, which makes 75 and 25.
TEST_F(Table, SpansWidenFreeColumnsInProportion) {
    padTo(table_->setText(0, 0, "i"), 30);
    padTo(table_->setText(1, 0, "i"), 10);
    table_->getColStyle(2)->setWidth(20);
    EXPECT_EQ(table_->getWidth(), 60);

    padTo(table_->setCell(0, 1, 99, 1, "i"), 120);
    EXPECT_EQ(table_->getWidth(), 60) << "stale until layout()";
    table_->layout();
    EXPECT_EQ(table_->getColWidth(0), 75);
    EXPECT_EQ(table_->getColWidth(1), 25);
    EXPECT_EQ(table_->getColWidth(2), 20);
}

// The new span overlaps the older one at (1, 1) and removes it as a whole, so (2, 1) gets another
// cell. The old pointer can still be read.
TEST_F(Table, SpansReplaceCellsAndGrowWithInsertions) {
    TextBox* replaced = table_->setCell(1, 1, 2, 1, "replaced");
    TextBox* span = table_->setCell(0, 0, 2, 2, "span");
    TextBox* last = table_->setText(2, 2, "last");
    EXPECT_NE(table_->getCell(2, 1), replaced);
    EXPECT_STREQ(replaced->getText(), "replaced");

    TextBox* style = table_->insertRow(1);
    // A negative index inserts at the front. Everything moves one column to the right, and the row
    // inserted inside the span has made it three rows high.
    table_->insertCol(-5);
    EXPECT_EQ(style, table_->getRowStyle(1));
    for (int row = 0; row < 3; ++row) EXPECT_EQ(table_->getCell(2, row), span);
    EXPECT_NE(table_->getCell(0, 0), span);
    EXPECT_EQ(table_->getCell(3, 3), last);
    EXPECT_EQ(table_->getCell(4, 0), nullptr);
    EXPECT_EQ(table_->getRowHeight(-1), 0);
}

// Negative counts make an empty table that can still grow, and excessive ones are limited; a full
// table answers appendRow() with nullptr.
TEST_F(Table, SizesAreBounded) {
    const Owned<ZVMLTable> none(ZVMLTable::create(canvas_.get(), -1, INT_MIN));
    EXPECT_EQ(none->getWidth(), 0);
    none->appendRow();
    none->appendCol();
    EXPECT_NE(none->getCell(0, 0), nullptr);

    const Owned<ZVMLTable> full(ZVMLTable::create(canvas_.get(), 4096, INT_MAX));
    EXPECT_EQ(full->appendRow(), nullptr);
}

}  // namespace
}  // namespace zovella
