#pragma once

// The flat entries of axes, their marks and the colour axis. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

TextBoxInternal* Mark2TextBox(MarkInternal* h);
void CMark_setValue(MarkInternal* h, double value);
void CMark_setMarkColor(MarkInternal* h, int lineColor, int textColor, int tickColor);
void CMark_setLineWidth(MarkInternal* h, int width);
void CMark_setDrawOnTop(MarkInternal* h, bool onTop);
LineObjInternal* CMark_getLine(MarkInternal* h);

TextBoxInternal* CAxis_setLabelStyle(AxisInternal* h, const char* font, double fontSize, int fontColor,
                                     double fontAngle);
void CAxis_setLabelFormat(AxisInternal* h, const char* formatString);
const char* CAxis_getFormattedLabel(AxisInternal* h, double v, const char* options);
void CAxis_setLabelGap(AxisInternal* h, int d);
void CAxis_setMultiFormat(AxisInternal* h, int filter1, const char* format1, int filter2, const char* format2,
                          int labelSpan, bool promoteFirst);
void CAxis_setMultiFormat2(AxisInternal* h, int filter, const char* format, int labelSpan, bool promoteFirst);
void CAxis_setFormatCondition(AxisInternal* h, const char* condition, double operand);
TextBoxInternal* CAxis_setLabels(AxisInternal* h, const char* const* labels, int count);
TextBoxInternal* CAxis_setLabels2(AxisInternal* h, const double* labels, int count, const char* formatString);
void CAxis_addLabel(AxisInternal* h, double pos, const char* label);
void CAxis_setLabelStep(AxisInternal* h, int majorTickStep, int minorTickStep, int majorTickOffset,
                        int minorTickOffset);
ZVMLTableInternal* CAxis_makeLabelTable(AxisInternal* h);
ZVMLTableInternal* CAxis_getLabelTable(AxisInternal* h);
const char* CAxis_getLabel(AxisInternal* h, double v);
TextBoxInternal* CAxis_setTitle(AxisInternal* h, const char* text, const char* font, double fontSize, int fontColor);
void CAxis_setTitlePos(AxisInternal* h, int alignment, int titleGap);
void CAxis_setColors(AxisInternal* h, int axisColor, int labelColor, int titleColor, int tickColor);
void CAxis_setTickLength(AxisInternal* h, int majorTickLen);
void CAxis_setTickLength2(AxisInternal* h, int majorTickLen, int minorTickLen);
void CAxis_setTickWidth(AxisInternal* h, int majorTickWidth, int minorTickWidth);
void CAxis_setTickColor(AxisInternal* h, int majorTickColor, int minorTickColor);
void CAxis_setWidth(AxisInternal* h, int width);
void CAxis_setLength(AxisInternal* h, int length);
void CAxis_setAngle(AxisInternal* h, double angle);
void CAxis_setMargin(AxisInternal* h, int topMargin, int bottomMargin);
void CAxis_setIndent(AxisInternal* h, bool indent);
void CAxis_setTickOffset(AxisInternal* h, double offset);
void CAxis_setLabelOffset(AxisInternal* h, double offset);
void CAxis_setOffset(AxisInternal* h, int x, int y);
int CAxis_getX(AxisInternal* h);
int CAxis_getY(AxisInternal* h);
int CAxis_getAlignment(AxisInternal* h);
int CAxis_getThickness(AxisInternal* h);
void CAxis_setAutoScale(AxisInternal* h, double topExtension, double bottomExtension, double zeroAffinity);
void CAxis_setRounding(AxisInternal* h, bool roundMin, bool roundMax);
void CAxis_setTickDensity(AxisInternal* h, int majorTickSpacing, int minorTickSpacing);
void CAxis_setReverse(AxisInternal* h, bool reverse);
void CAxis_setMinTickInc(AxisInternal* h, double value);
void CAxis_setLinearScale(AxisInternal* h, double lowerLimit, double upperLimit, double majorTickInc,
                          double minorTickInc);
void CAxis_setLinearScale2(AxisInternal* h, double lowerLimit, double upperLimit, const char* const* labels, int count);
void CAxis_setLinearScale3(AxisInternal* h, const char* formatString);
void CAxis_setLogScale(AxisInternal* h, double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc);
void CAxis_setLogScale2(AxisInternal* h, double lowerLimit, double upperLimit, const char* const* labels, int count);
void CAxis_setLogScale3(AxisInternal* h, const char* formatString);
void CAxis_setDateScale(AxisInternal* h, double lowerLimit, double upperLimit, double majorTickInc,
                        double minorTickInc);
void CAxis_setDateScale2(AxisInternal* h, double lowerLimit, double upperLimit, const char* const* labels, int count);
void CAxis_setDateScale3(AxisInternal* h, const char* formatString);
void CAxis_syncAxis(AxisInternal* h, const AxisInternal* axis, double slope, double intercept);
void CAxis_copyAxis(AxisInternal* h, const AxisInternal* axis);
int CAxis_getCoor(AxisInternal* h, double v);
double CAxis_getMinValue(AxisInternal* h);
double CAxis_getMaxValue(AxisInternal* h);
void CAxis_getTicks(AxisInternal* h, const double** result, int* resultCount);
MarkInternal* CAxis_addMark(AxisInternal* h, double value, int lineColor, const char* text, const char* font,
                            double fontSize);
void CAxis_addZone(AxisInternal* h, double startValue, double endValue, int color);
const char* CAxis_getAxisImageMap(AxisInternal* h, int noOfSegments, int mapWidth, const char* url,
                                  const char* queryFormat, const char* extraAttr, int offsetX, int offsetY);
const char* CAxis_getHTMLImageMap(AxisInternal* h, const char* url, const char* queryFormat, const char* extraAttr,
                                  int offsetX, int offsetY);

AxisInternal* ColorAxis2Axis(ColorAxisInternal* h);
void CColorAxis_setColorGradient(ColorAxisInternal* h, bool isContinuous, const int* colors, int count,
                                 int underflowColor, int overflowColor);
void CColorAxis_setAxisPos(ColorAxisInternal* h, int x, int y, int alignment);
void CColorAxis_setLevels(ColorAxisInternal* h, int maxLevels);
void CColorAxis_setCompactAxis(ColorAxisInternal* h, bool compact);
void CColorAxis_setAxisBorder(ColorAxisInternal* h, int edgeColor, int raisedEffect);
void CColorAxis_setBoundingBox(ColorAxisInternal* h, int fillColor, int edgeColor, int raisedEffect);
void CColorAxis_setBoxMargin(ColorAxisInternal* h, int m);
void CColorAxis_setBoxMargin2(ColorAxisInternal* h, int leftMargin, int rightMargin, int topMargin, int bottomMargin);
void CColorAxis_setRoundedCorners(ColorAxisInternal* h, int r1, int r2, int r3, int r4);
int CColorAxis_getBoxWidth(ColorAxisInternal* h);
int CColorAxis_getBoxHeight(ColorAxisInternal* h);
int CColorAxis_getColor(ColorAxisInternal* h, double z);

}  // extern "C"
