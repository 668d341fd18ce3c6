#include "api/flat/axis.h"

#include <zovella/axis.h>
#include <zovella/coloraxis.h>
#include <zovella/mark.h>

#include "api/flat/storeview.h"

TextBoxInternal* Mark2TextBox(MarkInternal* h) { return h; }

void CMark_setValue(MarkInternal* h, double value) { h->setValue(value); }

void CMark_setMarkColor(MarkInternal* h, int lineColor, int textColor, int tickColor) {
    h->setMarkColor(lineColor, textColor, tickColor);
}

void CMark_setLineWidth(MarkInternal* h, int width) { h->setLineWidth(width); }

void CMark_setDrawOnTop(MarkInternal* h, bool onTop) { h->setDrawOnTop(onTop); }

LineObjInternal* CMark_getLine(MarkInternal* h) { return h->getLine(); }

TextBoxInternal* CAxis_setLabelStyle(AxisInternal* h, const char* font, double fontSize, int fontColor,
                                     double fontAngle) {
    return h->setLabelStyle(font, fontSize, fontColor, fontAngle);
}

void CAxis_setLabelFormat(AxisInternal* h, const char* formatString) { h->setLabelFormat(formatString); }

const char* CAxis_getFormattedLabel(AxisInternal* h, double v, const char* options) {
    return h->getFormattedLabel(v, options);
}

void CAxis_setLabelGap(AxisInternal* h, int d) { h->setLabelGap(d); }

void CAxis_setMultiFormat(AxisInternal* h, int filter1, const char* format1, int filter2, const char* format2,
                          int labelSpan, bool promoteFirst) {
    h->setMultiFormat(filter1, format1, filter2, format2, labelSpan, promoteFirst);
}

void CAxis_setMultiFormat2(AxisInternal* h, int filter, const char* format, int labelSpan, bool promoteFirst) {
    h->setMultiFormat(filter, format, labelSpan, promoteFirst);
}

void CAxis_setFormatCondition(AxisInternal* h, const char* condition, double operand) {
    h->setFormatCondition(condition, operand);
}

TextBoxInternal* CAxis_setLabels(AxisInternal* h, const char* const* labels, int count) {
    return h->setLabels({count, labels});
}

TextBoxInternal* CAxis_setLabels2(AxisInternal* h, const double* labels, int count, const char* formatString) {
    return h->setLabels({count, labels}, formatString);
}

void CAxis_addLabel(AxisInternal* h, double pos, const char* label) { h->addLabel(pos, label); }

void CAxis_setLabelStep(AxisInternal* h, int majorTickStep, int minorTickStep, int majorTickOffset,
                        int minorTickOffset) {
    h->setLabelStep(majorTickStep, minorTickStep, majorTickOffset, minorTickOffset);
}

ZVMLTableInternal* CAxis_makeLabelTable(AxisInternal* h) { return h->makeLabelTable(); }

ZVMLTableInternal* CAxis_getLabelTable(AxisInternal* h) { return h->getLabelTable(); }

const char* CAxis_getLabel(AxisInternal* h, double v) { return h->getLabel(v); }

TextBoxInternal* CAxis_setTitle(AxisInternal* h, const char* text, const char* font, double fontSize, int fontColor) {
    return h->setTitle(text, font, fontSize, fontColor);
}

void CAxis_setTitlePos(AxisInternal* h, int alignment, int titleGap) { h->setTitlePos(alignment, titleGap); }

void CAxis_setColors(AxisInternal* h, int axisColor, int labelColor, int titleColor, int tickColor) {
    h->setColors(axisColor, labelColor, titleColor, tickColor);
}

void CAxis_setTickLength(AxisInternal* h, int majorTickLen) { h->setTickLength(majorTickLen); }

void CAxis_setTickLength2(AxisInternal* h, int majorTickLen, int minorTickLen) {
    h->setTickLength(majorTickLen, minorTickLen);
}

void CAxis_setTickWidth(AxisInternal* h, int majorTickWidth, int minorTickWidth) {
    h->setTickWidth(majorTickWidth, minorTickWidth);
}

void CAxis_setTickColor(AxisInternal* h, int majorTickColor, int minorTickColor) {
    h->setTickColor(majorTickColor, minorTickColor);
}

void CAxis_setWidth(AxisInternal* h, int width) { h->setWidth(width); }

void CAxis_setLength(AxisInternal* h, int length) { h->setLength(length); }

void CAxis_setAngle(AxisInternal* h, double angle) { h->setAngle(angle); }

void CAxis_setMargin(AxisInternal* h, int topMargin, int bottomMargin) { h->setMargin(topMargin, bottomMargin); }

void CAxis_setIndent(AxisInternal* h, bool indent) { h->setIndent(indent); }

void CAxis_setTickOffset(AxisInternal* h, double offset) { h->setTickOffset(offset); }

void CAxis_setLabelOffset(AxisInternal* h, double offset) { h->setLabelOffset(offset); }

void CAxis_setOffset(AxisInternal* h, int x, int y) { h->setOffset(x, y); }

int CAxis_getX(AxisInternal* h) { return h->getX(); }

int CAxis_getY(AxisInternal* h) { return h->getY(); }

int CAxis_getAlignment(AxisInternal* h) { return h->getAlignment(); }

int CAxis_getThickness(AxisInternal* h) { return h->getThickness(); }

void CAxis_setAutoScale(AxisInternal* h, double topExtension, double bottomExtension, double zeroAffinity) {
    h->setAutoScale(topExtension, bottomExtension, zeroAffinity);
}

void CAxis_setRounding(AxisInternal* h, bool roundMin, bool roundMax) { h->setRounding(roundMin, roundMax); }

void CAxis_setTickDensity(AxisInternal* h, int majorTickSpacing, int minorTickSpacing) {
    h->setTickDensity(majorTickSpacing, minorTickSpacing);
}

void CAxis_setReverse(AxisInternal* h, bool reverse) { h->setReverse(reverse); }

void CAxis_setMinTickInc(AxisInternal* h, double value) { h->setMinTickInc(value); }

void CAxis_setLinearScale(AxisInternal* h, double lowerLimit, double upperLimit, double majorTickInc,
                          double minorTickInc) {
    h->setLinearScale(lowerLimit, upperLimit, majorTickInc, minorTickInc);
}

void CAxis_setLinearScale2(AxisInternal* h, double lowerLimit, double upperLimit, const char* const* labels,
                           int count) {
    h->setLinearScale(lowerLimit, upperLimit, {count, labels});
}

void CAxis_setLinearScale3(AxisInternal* h, const char* formatString) { h->setLinearScale(formatString); }

void CAxis_setLogScale(AxisInternal* h, double lowerLimit, double upperLimit, double majorTickInc,
                       double minorTickInc) {
    h->setLogScale(lowerLimit, upperLimit, majorTickInc, minorTickInc);
}

void CAxis_setLogScale2(AxisInternal* h, double lowerLimit, double upperLimit, const char* const* labels, int count) {
    h->setLogScale(lowerLimit, upperLimit, {count, labels});
}

void CAxis_setLogScale3(AxisInternal* h, const char* formatString) { h->setLogScale(formatString); }

void CAxis_setDateScale(AxisInternal* h, double lowerLimit, double upperLimit, double majorTickInc,
                        double minorTickInc) {
    h->setDateScale(lowerLimit, upperLimit, majorTickInc, minorTickInc);
}

void CAxis_setDateScale2(AxisInternal* h, double lowerLimit, double upperLimit, const char* const* labels, int count) {
    h->setDateScale(lowerLimit, upperLimit, {count, labels});
}

void CAxis_setDateScale3(AxisInternal* h, const char* formatString) { h->setDateScale(formatString); }

void CAxis_syncAxis(AxisInternal* h, const AxisInternal* axis, double slope, double intercept) {
    h->syncAxis(axis, slope, intercept);
}

void CAxis_copyAxis(AxisInternal* h, const AxisInternal* axis) { h->copyAxis(axis); }

int CAxis_getCoor(AxisInternal* h, double v) { return h->getCoor(v); }

double CAxis_getMinValue(AxisInternal* h) { return h->getMinValue(); }

double CAxis_getMaxValue(AxisInternal* h) { return h->getMaxValue(); }

void CAxis_getTicks(AxisInternal* h, const double** result, int* resultCount) {
    zovella::storeView(h->getTicks(), result, resultCount);
}

MarkInternal* CAxis_addMark(AxisInternal* h, double value, int lineColor, const char* text, const char* font,
                            double fontSize) {
    return h->addMark(value, lineColor, text, font, fontSize);
}

void CAxis_addZone(AxisInternal* h, double startValue, double endValue, int color) {
    h->addZone(startValue, endValue, color);
}

const char* CAxis_getAxisImageMap(AxisInternal* h, int noOfSegments, int mapWidth, const char* url,
                                  const char* queryFormat, const char* extraAttr, int offsetX, int offsetY) {
    return h->getAxisImageMap(noOfSegments, mapWidth, url, queryFormat, extraAttr, offsetX, offsetY);
}

const char* CAxis_getHTMLImageMap(AxisInternal* h, const char* url, const char* queryFormat, const char* extraAttr,
                                  int offsetX, int offsetY) {
    return h->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
}

AxisInternal* ColorAxis2Axis(ColorAxisInternal* h) { return h; }

void CColorAxis_setColorGradient(ColorAxisInternal* h, bool isContinuous, const int* colors, int count,
                                 int underflowColor, int overflowColor) {
    h->setColorGradient(isContinuous, {count, colors}, underflowColor, overflowColor);
}

void CColorAxis_setAxisPos(ColorAxisInternal* h, int x, int y, int alignment) { h->setAxisPos(x, y, alignment); }

void CColorAxis_setLevels(ColorAxisInternal* h, int maxLevels) { h->setLevels(maxLevels); }

void CColorAxis_setCompactAxis(ColorAxisInternal* h, bool compact) { h->setCompactAxis(compact); }

void CColorAxis_setAxisBorder(ColorAxisInternal* h, int edgeColor, int raisedEffect) {
    h->setAxisBorder(edgeColor, raisedEffect);
}

void CColorAxis_setBoundingBox(ColorAxisInternal* h, int fillColor, int edgeColor, int raisedEffect) {
    h->setBoundingBox(fillColor, edgeColor, raisedEffect);
}

void CColorAxis_setBoxMargin(ColorAxisInternal* h, int m) { h->setBoxMargin(m); }

void CColorAxis_setBoxMargin2(ColorAxisInternal* h, int leftMargin, int rightMargin, int topMargin, int bottomMargin) {
    h->setBoxMargin(leftMargin, rightMargin, topMargin, bottomMargin);
}

void CColorAxis_setRoundedCorners(ColorAxisInternal* h, int r1, int r2, int r3, int r4) {
    h->setRoundedCorners(r1, r2, r3, r4);
}

int CColorAxis_getBoxWidth(ColorAxisInternal* h) { return h->getBoxWidth(); }

int CColorAxis_getBoxHeight(ColorAxisInternal* h) { return h->getBoxHeight(); }

int CColorAxis_getColor(ColorAxisInternal* h, double z) { return h->getColor(z); }
