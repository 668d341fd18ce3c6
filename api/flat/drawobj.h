#pragma once

// The flat entries of boxes, lines, legends and tables. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

void CDrawObj_setZOrder(DrawObjInternal* h, int z);
void CDrawObj_paint(DrawObjInternal* h, DrawAreaInternal* canvas);

DrawObjInternal* Box2DrawObj(BoxInternal* h);
void CBox_setPos(BoxInternal* h, int x, int y);
void CBox_setSize(BoxInternal* h, int width, int height);
void CBox_setBackground(BoxInternal* h, int color, int edgeColor, int raisedEffect);
void CBox_setRoundedCorners(BoxInternal* h, int r1, int r2, int r3, int r4);
int CBox_getLeftX(BoxInternal* h);
int CBox_getTopY(BoxInternal* h);
int CBox_getWidth(BoxInternal* h);
int CBox_getHeight(BoxInternal* h);
const char* CBox_getImageCoor(BoxInternal* h, int offsetX, int offsetY);

BoxInternal* TextBox2Box(TextBoxInternal* h);
void CTextBox_setText(TextBoxInternal* h, const char* text);
void CTextBox_setAlignment(TextBoxInternal* h, int alignment);
void CTextBox_setFontStyle(TextBoxInternal* h, const char* font, int fontIndex);
void CTextBox_setFontSize(TextBoxInternal* h, double fontHeight, double fontWidth);
void CTextBox_setFontAngle(TextBoxInternal* h, double angle, bool vertical);
void CTextBox_setFontColor(TextBoxInternal* h, int color);
void CTextBox_setMargin(TextBoxInternal* h, int margin);
void CTextBox_setMargin2(TextBoxInternal* h, int left, int right, int top, int bottom);
void CTextBox_setWidth(TextBoxInternal* h, int width);
void CTextBox_setHeight(TextBoxInternal* h, int height);
void CTextBox_setMaxWidth(TextBoxInternal* h, int maxWidth);
void CTextBox_setTruncate(TextBoxInternal* h, int maxWidth, int maxLines);

DrawObjInternal* Line2DrawObj(LineInternal* h);
void CLine_setPos(LineInternal* h, int x1, int y1, int x2, int y2);
void CLine_setColor(LineInternal* h, int color);
void CLine_setWidth(LineInternal* h, int width);

TextBoxInternal* LegendBox2TextBox(LegendBoxInternal* h);
void CLegendBox_setCols(LegendBoxInternal* h, int noOfCols);
void CLegendBox_setReverse(LegendBoxInternal* h, bool reverse);
void CLegendBox_setLineStyleKey(LegendBoxInternal* h, bool lineStyle);
void CLegendBox_setKeySize(LegendBoxInternal* h, int width, int height, int gap);
void CLegendBox_setKeySpacing(LegendBoxInternal* h, int keySpacing, int lineSpacing);
void CLegendBox_setKeyBorder(LegendBoxInternal* h, int edgeColor, int raisedEffect);
void CLegendBox_addKey(LegendBoxInternal* h, const char* text, int color, int lineWidth, const DrawAreaInternal* icon);
void CLegendBox_addKey2(LegendBoxInternal* h, int pos, const char* text, int color, int lineWidth,
                        const DrawAreaInternal* icon);
const char* CLegendBox_getImageCoor(LegendBoxInternal* h, int dataItem, int offsetX, int offsetY);
const char* CLegendBox_getHTMLImageMap(LegendBoxInternal* h, const char* url, const char* queryFormat,
                                       const char* extraAttr, int offsetX, int offsetY);

DrawObjInternal* ZVMLTable2DrawObj(ZVMLTableInternal* h);
void CZVMLTable_setPos(ZVMLTableInternal* h, int x, int y, int alignment);
TextBoxInternal* CZVMLTable_insertCol(ZVMLTableInternal* h, int col);
TextBoxInternal* CZVMLTable_appendCol(ZVMLTableInternal* h);
int CZVMLTable_getColCount(ZVMLTableInternal* h);
TextBoxInternal* CZVMLTable_insertRow(ZVMLTableInternal* h, int row);
TextBoxInternal* CZVMLTable_appendRow(ZVMLTableInternal* h);
int CZVMLTable_getRowCount(ZVMLTableInternal* h);
TextBoxInternal* CZVMLTable_setText(ZVMLTableInternal* h, int col, int row, const char* text);
TextBoxInternal* CZVMLTable_setCell(ZVMLTableInternal* h, int col, int row, int colSpan, int rowSpan, const char* text);
TextBoxInternal* CZVMLTable_getCell(ZVMLTableInternal* h, int col, int row);
TextBoxInternal* CZVMLTable_getColStyle(ZVMLTableInternal* h, int col);
TextBoxInternal* CZVMLTable_getRowStyle(ZVMLTableInternal* h, int row);
TextBoxInternal* CZVMLTable_getStyle(ZVMLTableInternal* h);
void CZVMLTable_layout(ZVMLTableInternal* h);
int CZVMLTable_getColWidth(ZVMLTableInternal* h, int col);
int CZVMLTable_getRowHeight(ZVMLTableInternal* h, int row);
int CZVMLTable_getWidth(ZVMLTableInternal* h);
int CZVMLTable_getHeight(ZVMLTableInternal* h);

}  // extern "C"
