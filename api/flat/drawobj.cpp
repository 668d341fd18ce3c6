/*
 * Gives C callers the drawable objects (boxes, text boxes, lines, legends and tables) by
 * forwarding to the object behind the handle. Inheritance doesn't show through plain C pointers,
 * so the conversion functions walk it one step at a time: a legend goes to a text box, that to a
 * box, that to a drawable. A setting is reached by converting to the type whose functions offer
 * it. The table functions lead back to the text box ones, because they return a text box for a
 * cell, a row, a column or the whole table.
 */
#include "api/flat/drawobj.h"

#include <zovella/drawobj.h>
#include <zovella/legendbox.h>
#include <zovella/textbox.h>
#include <zovella/zvmltable.h>

void CDrawObj_setZOrder(DrawObjInternal* h, int z) { h->setZOrder(z); }

void CDrawObj_paint(DrawObjInternal* h, DrawAreaInternal* canvas) { h->paint(canvas); }

// Compiles because the includes above define the classes: the implicit upcast needs to know the
// base. To set the z order of a legend, pass it through LegendBox2TextBox, TextBox2Box and this
// function, then call CDrawObj_setZOrder with the result. Nothing new is created, so the result
// isn't released separately.
DrawObjInternal* Box2DrawObj(BoxInternal* h) { return h; }

void CBox_setPos(BoxInternal* h, int x, int y) { h->setPos(x, y); }

void CBox_setSize(BoxInternal* h, int width, int height) { h->setSize(width, height); }

void CBox_setBackground(BoxInternal* h, int color, int edgeColor, int raisedEffect) {
    h->setBackground(color, edgeColor, raisedEffect);
}

void CBox_setRoundedCorners(BoxInternal* h, int r1, int r2, int r3, int r4) { h->setRoundedCorners(r1, r2, r3, r4); }

int CBox_getLeftX(BoxInternal* h) { return h->getLeftX(); }

int CBox_getTopY(BoxInternal* h) { return h->getTopY(); }

int CBox_getWidth(BoxInternal* h) { return h->getWidth(); }

int CBox_getHeight(BoxInternal* h) { return h->getHeight(); }

const char* CBox_getImageCoor(BoxInternal* h, int offsetX, int offsetY) { return h->getImageCoor(offsetX, offsetY); }

BoxInternal* TextBox2Box(TextBoxInternal* h) { return h; }

void CTextBox_setText(TextBoxInternal* h, const char* text) { h->setText(text); }

void CTextBox_setAlignment(TextBoxInternal* h, int alignment) { h->setAlignment(alignment); }

void CTextBox_setFontStyle(TextBoxInternal* h, const char* font, int fontIndex) { h->setFontStyle(font, fontIndex); }

void CTextBox_setFontSize(TextBoxInternal* h, double fontHeight, double fontWidth) {
    h->setFontSize(fontHeight, fontWidth);
}

void CTextBox_setFontAngle(TextBoxInternal* h, double angle, bool vertical) { h->setFontAngle(angle, vertical); }

void CTextBox_setFontColor(TextBoxInternal* h, int color) { h->setFontColor(color); }

void CTextBox_setMargin(TextBoxInternal* h, int margin) { h->setMargin(margin); }

// Four arguments pick the overload with separate margins, in the order left, right, top, bottom
// rather than clockwise: 5, 5, 2, 2 gives 5 at the sides and 2 above and below.
void CTextBox_setMargin2(TextBoxInternal* h, int left, int right, int top, int bottom) {
    h->setMargin(left, right, top, bottom);
}

void CTextBox_setWidth(TextBoxInternal* h, int width) { h->setWidth(width); }

void CTextBox_setHeight(TextBoxInternal* h, int height) { h->setHeight(height); }

void CTextBox_setMaxWidth(TextBoxInternal* h, int maxWidth) { h->setMaxWidth(maxWidth); }

void CTextBox_setTruncate(TextBoxInternal* h, int maxWidth, int maxLines) { h->setTruncate(maxWidth, maxLines); }

DrawObjInternal* Line2DrawObj(LineInternal* h) { return h; }

void CLine_setPos(LineInternal* h, int x1, int y1, int x2, int y2) { h->setPos(x1, y1, x2, y2); }

void CLine_setColor(LineInternal* h, int color) { h->setColor(color); }

void CLine_setWidth(LineInternal* h, int width) { h->setWidth(width); }

TextBoxInternal* LegendBox2TextBox(LegendBoxInternal* h) { return h; }

void CLegendBox_setCols(LegendBoxInternal* h, int noOfCols) { h->setCols(noOfCols); }

void CLegendBox_setReverse(LegendBoxInternal* h, bool reverse) { h->setReverse(reverse); }

void CLegendBox_setLineStyleKey(LegendBoxInternal* h, bool lineStyle) { h->setLineStyleKey(lineStyle); }

void CLegendBox_setKeySize(LegendBoxInternal* h, int width, int height, int gap) { h->setKeySize(width, height, gap); }

void CLegendBox_setKeySpacing(LegendBoxInternal* h, int keySpacing, int lineSpacing) {
    h->setKeySpacing(keySpacing, lineSpacing);
}

void CLegendBox_setKeyBorder(LegendBoxInternal* h, int edgeColor, int raisedEffect) {
    h->setKeyBorder(edgeColor, raisedEffect);
}

void CLegendBox_addKey(LegendBoxInternal* h, const char* text, int color, int lineWidth, const DrawAreaInternal* icon) {
    h->addKey(text, color, lineWidth, icon);
}

// The leading int pos selects the overload of addKey with a position; the rest matches
// CLegendBox_addKey.
void CLegendBox_addKey2(LegendBoxInternal* h, int pos, const char* text, int color, int lineWidth,
                        const DrawAreaInternal* icon) {
    h->addKey(pos, text, color, lineWidth, icon);
}

// dataItem picks one entry of the legend, while CBox_getImageCoor, called on the converted legend,
// uses the box form without it.
const char* CLegendBox_getImageCoor(LegendBoxInternal* h, int dataItem, int offsetX, int offsetY) {
    return h->getImageCoor(dataItem, offsetX, offsetY);
}

const char* CLegendBox_getHTMLImageMap(LegendBoxInternal* h, const char* url, const char* queryFormat,
                                       const char* extraAttr, int offsetX, int offsetY) {
    return h->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
}

// A table becomes a drawable in one step, with no conversion to BoxInternal here, so its position
// and size are reached through the table functions below.
DrawObjInternal* ZVMLTable2DrawObj(ZVMLTableInternal* h) { return h; }

void CZVMLTable_setPos(ZVMLTableInternal* h, int x, int y, int alignment) { h->setPos(x, y, alignment); }

// The returned text box can be styled with the CTextBox functions, or with the CBox ones after
// TextBox2Box.
TextBoxInternal* CZVMLTable_insertCol(ZVMLTableInternal* h, int col) { return h->insertCol(col); }

TextBoxInternal* CZVMLTable_appendCol(ZVMLTableInternal* h) { return h->appendCol(); }

int CZVMLTable_getColCount(ZVMLTableInternal* h) { return h->getColCount(); }

TextBoxInternal* CZVMLTable_insertRow(ZVMLTableInternal* h, int row) { return h->insertRow(row); }

TextBoxInternal* CZVMLTable_appendRow(ZVMLTableInternal* h) { return h->appendRow(); }

int CZVMLTable_getRowCount(ZVMLTableInternal* h) { return h->getRowCount(); }

TextBoxInternal* CZVMLTable_setText(ZVMLTableInternal* h, int col, int row, const char* text) {
    return h->setText(col, row, text);
}

// Column comes before row, for the position and for the spans: 1, 0, 2, 1 starts at column 1 of
// row 0 and spans two columns and one row.
TextBoxInternal* CZVMLTable_setCell(ZVMLTableInternal* h, int col, int row, int colSpan, int rowSpan,
                                    const char* text) {
    return h->setCell(col, row, colSpan, rowSpan, text);
}

TextBoxInternal* CZVMLTable_getCell(ZVMLTableInternal* h, int col, int row) { return h->getCell(col, row); }

TextBoxInternal* CZVMLTable_getColStyle(ZVMLTableInternal* h, int col) { return h->getColStyle(col); }

TextBoxInternal* CZVMLTable_getRowStyle(ZVMLTableInternal* h, int row) { return h->getRowStyle(row); }

TextBoxInternal* CZVMLTable_getStyle(ZVMLTableInternal* h) { return h->getStyle(); }

// A step the caller asks for: the width and height functions below forward their own question and
// don't call it from here.
void CZVMLTable_layout(ZVMLTableInternal* h) { h->layout(); }

int CZVMLTable_getColWidth(ZVMLTableInternal* h, int col) { return h->getColWidth(col); }

int CZVMLTable_getRowHeight(ZVMLTableInternal* h, int row) { return h->getRowHeight(row); }

int CZVMLTable_getWidth(ZVMLTableInternal* h) { return h->getWidth(); }

int CZVMLTable_getHeight(ZVMLTableInternal* h) { return h->getHeight(); }
