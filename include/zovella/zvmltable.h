#pragma once

#include <zovella/drawobj.h>

class TextBox;

/// A grid of text cells.
///
/// What a cell leaves unset comes from the styles of its column and its row (the one made later first), then from the
/// table's style. Cells and styles belong to the table and live as long as it does. Columns and rows count from 0; for
/// an index outside the table, cells and styles are null and measures are 0.
class ZVMLTable : public DrawObj {
public:
    /// An empty table at (0, 0) whose texts are drawn on `canvas`. Release it with `destroy()`, before the canvas.
    static ZVMLTable* create(DrawArea* canvas, int cols, int rows);

    /// Puts the point of the table that `alignment` names on (x, y).
    virtual void setPos(int x, int y, int alignment = kTopLeft) = 0;

    /// Inserts an empty column before `col` and returns its style. Cells that span the place grow.
    virtual TextBox* insertCol(int col) = 0;
    /// Adds an empty column at the right and returns its style.
    virtual TextBox* appendCol() = 0;
    /// The number of columns.
    virtual int getColCount() const = 0;
    /// Inserts an empty row before `row` and returns its style. Cells that span the place grow.
    virtual TextBox* insertRow(int row) = 0;
    /// Adds an empty row at the bottom and returns its style.
    virtual TextBox* appendRow() = 0;
    /// The number of rows.
    virtual int getRowCount() const = 0;

    /// Sets the text of the cell that covers a position, and returns the cell.
    virtual TextBox* setText(int col, int row, const char* text) = 0;
    /// Puts a cell over `colSpan` columns and `rowSpan` rows and returns it. The cells that it touches leave the grid.
    virtual TextBox* setCell(int col, int row, int colSpan, int rowSpan, const char* text) = 0;
    /// The cell that covers a position; an empty position gets one.
    virtual TextBox* getCell(int col, int row) = 0;
    /// The style of a column. A width given to it fixes the column's width.
    virtual TextBox* getColStyle(int col) = 0;
    /// The style of a row. A height given to it fixes the row's height.
    virtual TextBox* getRowStyle(int row) = 0;
    /// The style of the whole table: at first a border in `kLineColor` and no fill.
    virtual TextBox* getStyle() = 0;

    /// Has the table measured anew. Call it after changing texts, styles or spans once a measure has been asked for.
    virtual void layout() = 0;
    /// The width of a column in pixels.
    virtual int getColWidth(int col) = 0;
    /// The height of a row in pixels.
    virtual int getRowHeight(int row) = 0;
    /// The sum of the column widths.
    virtual int getWidth() = 0;
    /// The sum of the row heights.
    virtual int getHeight() = 0;

    // For the engine's own use.

    /// Sets an offset that is added to the position, so that an owner can place the table and leave `setPos` to users.
    virtual void setOrigin(int x, int y) = 0;
};
