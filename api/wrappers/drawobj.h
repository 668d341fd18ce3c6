#pragma once

// The wrappers of boxes, lines, legends and tables.
// The operations are described in <zovella/drawobj.h>, <zovella/legendbox.h>, <zovella/textbox.h>,
// <zovella/zvmltable.h>.

#include "api/flat/drawobj.h"
#include "api/wrappers/drawarea.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Wraps `::DrawObj`.
class DrawObj : public AutoDestroy {
public:
    DrawObjInternal* handle() const { return handle_; }

    void setZOrder(int z) { CDrawObj_setZOrder(handle_, z); }
    void paint(DrawArea* canvas) { CDrawObj_paint(handle_, handleOf(canvas)); }

protected:
    explicit DrawObj(DrawObjInternal* h) : handle_(h) {}

private:
    DrawObjInternal* handle_;
};

/// Wraps `::Box`.
class Box : public DrawObj {
public:
    BoxInternal* handle() const { return handle_; }

    void setPos(int x, int y) { CBox_setPos(handle_, x, y); }
    void setSize(int width, int height) { CBox_setSize(handle_, width, height); }
    void setBackground(int color, int edgeColor = kAutoColor, int raisedEffect = 0) {
        CBox_setBackground(handle_, color, edgeColor, raisedEffect);
    }
    void setRoundedCorners(int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1) {
        CBox_setRoundedCorners(handle_, r1, r2, r3, r4);
    }
    int getLeftX() const { return CBox_getLeftX(handle_); }
    int getTopY() const { return CBox_getTopY(handle_); }
    int getWidth() const { return CBox_getWidth(handle_); }
    int getHeight() const { return CBox_getHeight(handle_); }
    const char* getImageCoor(int offsetX = 0, int offsetY = 0) { return CBox_getImageCoor(handle_, offsetX, offsetY); }

protected:
    explicit Box(BoxInternal* h) : DrawObj(Box2DrawObj(h)), handle_(h) {}

private:
    BoxInternal* handle_;
};

/// Wraps `::TextBox`.
class TextBox : public Box {
public:
    explicit TextBox(TextBoxInternal* h) : Box(TextBox2Box(h)), handle_(h) {}
    TextBoxInternal* handle() const { return handle_; }

    void setText(const char* text) { CTextBox_setText(handle_, text); }
    void setAlignment(int alignment) { CTextBox_setAlignment(handle_, alignment); }
    void setFontStyle(const char* font, int fontIndex = 0) { CTextBox_setFontStyle(handle_, font, fontIndex); }
    void setFontSize(double fontHeight, double fontWidth = 0) { CTextBox_setFontSize(handle_, fontHeight, fontWidth); }
    void setFontAngle(double angle, bool vertical = false) { CTextBox_setFontAngle(handle_, angle, vertical); }
    void setFontColor(int color) { CTextBox_setFontColor(handle_, color); }
    void setMargin(int margin) { CTextBox_setMargin(handle_, margin); }
    void setMargin(int left, int right, int top, int bottom) { CTextBox_setMargin2(handle_, left, right, top, bottom); }
    void setWidth(int width) { CTextBox_setWidth(handle_, width); }
    void setHeight(int height) { CTextBox_setHeight(handle_, height); }
    void setMaxWidth(int maxWidth) { CTextBox_setMaxWidth(handle_, maxWidth); }
    void setTruncate(int maxWidth, int maxLines = 1) { CTextBox_setTruncate(handle_, maxWidth, maxLines); }

private:
    TextBoxInternal* handle_;
};

/// Wraps `::Line`.
class ZVLine : public DrawObj {
public:
    explicit ZVLine(LineInternal* h) : DrawObj(Line2DrawObj(h)), handle_(h) {}
    LineInternal* handle() const { return handle_; }

    void setPos(int x1, int y1, int x2, int y2) { CLine_setPos(handle_, x1, y1, x2, y2); }
    void setColor(int color) { CLine_setColor(handle_, color); }
    void setWidth(int width) { CLine_setWidth(handle_, width); }

private:
    LineInternal* handle_;
};

/// Wraps `::LegendBox`.
class LegendBox : public TextBox {
public:
    explicit LegendBox(LegendBoxInternal* h) : TextBox(LegendBox2TextBox(h)), handle_(h) {}
    LegendBoxInternal* handle() const { return handle_; }

    void setCols(int noOfCols) { CLegendBox_setCols(handle_, noOfCols); }
    void setReverse(bool reverse = true) { CLegendBox_setReverse(handle_, reverse); }
    void setLineStyleKey(bool lineStyle = true) { CLegendBox_setLineStyleKey(handle_, lineStyle); }
    void setKeySize(int width = -1, int height = -1, int gap = -1) {
        CLegendBox_setKeySize(handle_, width, height, gap);
    }
    void setKeySpacing(int keySpacing, int lineSpacing = -1) {
        CLegendBox_setKeySpacing(handle_, keySpacing, lineSpacing);
    }
    void setKeyBorder(int edgeColor, int raisedEffect = 0) {
        CLegendBox_setKeyBorder(handle_, edgeColor, raisedEffect);
    }
    void addKey(const char* text, int color, int lineWidth = -1, const DrawArea* icon = nullptr) {
        CLegendBox_addKey(handle_, text, color, lineWidth, handleOf(icon));
    }
    void addKey(int pos, const char* text, int color, int lineWidth = -1, const DrawArea* icon = nullptr) {
        CLegendBox_addKey2(handle_, pos, text, color, lineWidth, handleOf(icon));
    }
    const char* getImageCoor(int dataItem, int offsetX = 0, int offsetY = 0) {
        return CLegendBox_getImageCoor(handle_, dataItem, offsetX, offsetY);
    }
    const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr, const char* extraAttr = nullptr,
                                int offsetX = 0, int offsetY = 0) {
        return CLegendBox_getHTMLImageMap(handle_, url, queryFormat, extraAttr, offsetX, offsetY);
    }

private:
    LegendBoxInternal* handle_;
};

/// Wraps `::ZVMLTable`.
class ZVMLTable : public DrawObj, protected GarbageContainer {
public:
    explicit ZVMLTable(ZVMLTableInternal* h) : DrawObj(ZVMLTable2DrawObj(h)), handle_(h) {}
    ZVMLTableInternal* handle() const { return handle_; }

    void setPos(int x, int y, int alignment = kTopLeft) { CZVMLTable_setPos(handle_, x, y, alignment); }
    TextBox* insertCol(int col) { return keep<TextBox>(CZVMLTable_insertCol(handle_, col)); }
    TextBox* appendCol() { return keep<TextBox>(CZVMLTable_appendCol(handle_)); }
    int getColCount() const { return CZVMLTable_getColCount(handle_); }
    TextBox* insertRow(int row) { return keep<TextBox>(CZVMLTable_insertRow(handle_, row)); }
    TextBox* appendRow() { return keep<TextBox>(CZVMLTable_appendRow(handle_)); }
    int getRowCount() const { return CZVMLTable_getRowCount(handle_); }
    TextBox* setText(int col, int row, const char* text) {
        return keep<TextBox>(CZVMLTable_setText(handle_, col, row, text));
    }
    TextBox* setCell(int col, int row, int colSpan, int rowSpan, const char* text) {
        return keep<TextBox>(CZVMLTable_setCell(handle_, col, row, colSpan, rowSpan, text));
    }
    TextBox* getCell(int col, int row) { return keep<TextBox>(CZVMLTable_getCell(handle_, col, row)); }
    TextBox* getColStyle(int col) { return keep<TextBox>(CZVMLTable_getColStyle(handle_, col)); }
    TextBox* getRowStyle(int row) { return keep<TextBox>(CZVMLTable_getRowStyle(handle_, row)); }
    TextBox* getStyle() { return keep<TextBox>(CZVMLTable_getStyle(handle_)); }
    void layout() { CZVMLTable_layout(handle_); }
    int getColWidth(int col) { return CZVMLTable_getColWidth(handle_, col); }
    int getRowHeight(int row) { return CZVMLTable_getRowHeight(handle_, row); }
    int getWidth() { return CZVMLTable_getWidth(handle_); }
    int getHeight() { return CZVMLTable_getHeight(handle_); }

private:
    ZVMLTableInternal* handle_;
};

}  // namespace abc
