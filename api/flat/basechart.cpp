#include "api/flat/basechart.h"

#include <zovella/basechart.h>
#include <zovella/multichart.h>

void CBaseChart_destroy(BaseChartInternal* h) { h->destroy(); }

void CBaseChart_setSize(BaseChartInternal* h, int width, int height) { h->setSize(width, height); }

int CBaseChart_getWidth(BaseChartInternal* h) { return h->getWidth(); }

int CBaseChart_getHeight(BaseChartInternal* h) { return h->getHeight(); }

int CBaseChart_getAbsOffsetX(BaseChartInternal* h) { return h->getAbsOffsetX(); }

int CBaseChart_getAbsOffsetY(BaseChartInternal* h) { return h->getAbsOffsetY(); }

void CBaseChart_setBackground(BaseChartInternal* h, int color, int edgeColor, int raisedEffect) {
    h->setBackground(color, edgeColor, raisedEffect);
}

void CBaseChart_setBorder(BaseChartInternal* h, int color) { h->setBorder(color); }

void CBaseChart_setRoundedFrame(BaseChartInternal* h, int extColor, int r1, int r2, int r3, int r4) {
    h->setRoundedFrame(extColor, r1, r2, r3, r4);
}

void CBaseChart_setWallpaper(BaseChartInternal* h, const char* path) { h->setWallpaper(path); }

void CBaseChart_setBgImage(BaseChartInternal* h, const char* path, int alignment) { h->setBgImage(path, alignment); }

void CBaseChart_setDropShadow(BaseChartInternal* h, int color, int offsetX, int offsetY, int blurRadius) {
    h->setDropShadow(color, offsetX, offsetY, blurRadius);
}

void CBaseChart_setTransparentColor(BaseChartInternal* h, int color) { h->setTransparentColor(color); }

void CBaseChart_setAntiAlias(BaseChartInternal* h, bool shapeAntiAlias, int textAntiAlias) {
    h->setAntiAlias(shapeAntiAlias, textAntiAlias);
}

void CBaseChart_setSearchPath(BaseChartInternal* h, const char* path) { h->setSearchPath(path); }

void CBaseChart_enableVectorOutput(BaseChartInternal* h) { h->enableVectorOutput(); }

TextBoxInternal* CBaseChart_addTitle(BaseChartInternal* h, const char* text, const char* font, double fontSize,
                                     int fontColor, int bgColor, int edgeColor) {
    return h->addTitle(text, font, fontSize, fontColor, bgColor, edgeColor);
}

TextBoxInternal* CBaseChart_addTitle2(BaseChartInternal* h, int alignment, const char* text, const char* font,
                                      double fontSize, int fontColor, int bgColor, int edgeColor) {
    return h->addTitle(alignment, text, font, fontSize, fontColor, bgColor, edgeColor);
}

TextBoxInternal* CBaseChart_addText(BaseChartInternal* h, int x, int y, const char* text, const char* font,
                                    double fontSize, int fontColor, int alignment, double angle, bool vertical) {
    return h->addText(x, y, text, font, fontSize, fontColor, alignment, angle, vertical);
}

LineInternal* CBaseChart_addLine(BaseChartInternal* h, int x1, int y1, int x2, int y2, int color, int lineWidth) {
    return h->addLine(x1, y1, x2, y2, color, lineWidth);
}

ZVMLTableInternal* CBaseChart_addTable(BaseChartInternal* h, int x, int y, int alignment, int cols, int rows) {
    return h->addTable(x, y, alignment, cols, rows);
}

LegendBoxInternal* CBaseChart_addLegend(BaseChartInternal* h, int x, int y, bool vertical, const char* font,
                                        double fontSize) {
    return h->addLegend(x, y, vertical, font, fontSize);
}

LegendBoxInternal* CBaseChart_addLegend2(BaseChartInternal* h, int x, int y, int noOfCols, const char* font,
                                         double fontSize) {
    return h->addLegend2(x, y, noOfCols, font, fontSize);
}

LegendBoxInternal* CBaseChart_getLegend(BaseChartInternal* h) { return h->getLegend(); }

DrawAreaInternal* CBaseChart_getDrawArea(BaseChartInternal* h) { return h->getDrawArea(); }

DrawAreaInternal* CBaseChart_initDynamicLayer(BaseChartInternal* h) { return h->initDynamicLayer(); }

void CBaseChart_removeDynamicLayer(BaseChartInternal* h) { h->removeDynamicLayer(); }

void CBaseChart_setColors(BaseChartInternal* h, int paletteEntry, const int* colors, int count) {
    h->setColors(paletteEntry, {count, colors});
}

int CBaseChart_getColor(BaseChartInternal* h, int paletteEntry) { return h->getColor(paletteEntry); }

int CBaseChart_halfColor(BaseChartInternal* h, int color) { return h->halfColor(color); }

int CBaseChart_adjustBrightness(BaseChartInternal* h, int color, double brightness) {
    return h->adjustBrightness(color, brightness);
}

int CBaseChart_dashLineColor(BaseChartInternal* h, int color, int patternCode) {
    return h->dashLineColor(color, patternCode);
}

int CBaseChart_patternColor(BaseChartInternal* h, const int* colors, int count, int height, int startX, int startY) {
    return h->patternColor({count, colors}, height, startX, startY);
}

int CBaseChart_patternColor2(BaseChartInternal* h, const char* file, int startX, int startY) {
    return h->patternColor(file, startX, startY);
}

int CBaseChart_gradientColor(BaseChartInternal* h, int startX, int startY, int endX, int endY, int startColor,
                             int endColor) {
    return h->gradientColor(startX, startY, endX, endY, startColor, endColor);
}

int CBaseChart_gradientColor2(BaseChartInternal* h, const int* colors, int count, double angle, double scale,
                              int startX, int startY) {
    return h->gradientColor({count, colors}, angle, scale, startX, startY);
}

int CBaseChart_linearGradientColor(BaseChartInternal* h, int startX, int startY, int endX, int endY, int startColor,
                                   int endColor, bool periodic) {
    return h->linearGradientColor(startX, startY, endX, endY, startColor, endColor, periodic);
}

int CBaseChart_linearGradientColor2(BaseChartInternal* h, int startX, int startY, int endX, int endY, const int* colors,
                                    int count, bool periodic) {
    return h->linearGradientColor(startX, startY, endX, endY, {count, colors}, periodic);
}

int CBaseChart_radialGradientColor(BaseChartInternal* h, int cx, int cy, int rx, int ry, int startColor, int endColor,
                                   bool periodic) {
    return h->radialGradientColor(cx, cy, rx, ry, startColor, endColor, periodic);
}

int CBaseChart_radialGradientColor2(BaseChartInternal* h, int cx, int cy, int rx, int ry, const int* colors, int count,
                                    bool periodic) {
    return h->radialGradientColor(cx, cy, rx, ry, {count, colors}, periodic);
}

void CBaseChart_setDefaultFonts(BaseChartInternal* h, const char* normal, const char* bold, const char* italic,
                                const char* boldItalic) {
    h->setDefaultFonts(normal, bold, italic, boldItalic);
}

void CBaseChart_setFontTable(BaseChartInternal* h, int index, const char* font) { h->setFontTable(index, font); }

void CBaseChart_setNumberFormat(BaseChartInternal* h, char thousandSeparator, char decimalPointChar, char signChar) {
    h->setNumberFormat(thousandSeparator, decimalPointChar, signChar);
}

void CBaseChart_setMonthNames(BaseChartInternal* h, const char* const* names, int count) {
    h->setMonthNames({count, names});
}

void CBaseChart_setWeekDayNames(BaseChartInternal* h, const char* const* names, int count) {
    h->setWeekDayNames({count, names});
}

void CBaseChart_setAMPM(BaseChartInternal* h, const char* am, const char* pm) { h->setAMPM(am, pm); }

void CBaseChart_addExtraField(BaseChartInternal* h, const char* const* texts, int count) {
    h->addExtraField({count, texts});
}

void CBaseChart_addExtraField2(BaseChartInternal* h, const double* values, int count) {
    h->addExtraField({count, values});
}

const char* CBaseChart_formatValue(BaseChartInternal* h, double value, const char* format) {
    return h->formatValue(value, format);
}

LegendBoxInternal* CBaseChart_layoutLegend(BaseChartInternal* h) { return h->layoutLegend(); }

void CBaseChart_layout(BaseChartInternal* h) { h->layout(); }

int CBaseChart_makeChart(BaseChartInternal* h, const char* path) { return h->makeChart(path); }

int CBaseChart_makeChart2(BaseChartInternal* h, int format, const char** data, int* len) {
    return h->makeChart(format, data, len);
}

DrawAreaInternal* CBaseChart_makeChart3(BaseChartInternal* h) { return h->makeChart(); }

const char* CBaseChart_getHTMLImageMap(BaseChartInternal* h, const char* url, const char* queryFormat,
                                       const char* extraAttr, int offsetX, int offsetY) {
    return h->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
}

const char* CBaseChart_getChartMetrics(BaseChartInternal* h) { return h->getChartMetrics(); }

BaseChartInternal* MultiChart2BaseChart(MultiChartInternal* h) { return h; }

MultiChartInternal* CMultiChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return MultiChart::create(width, height, bgColor, edgeColor, raisedEffect);
}

void CMultiChart_addChart(MultiChartInternal* h, int x, int y, BaseChartInternal* chart) { h->addChart(x, y, chart); }

void CMultiChart_setMainChart(MultiChartInternal* h, BaseChartInternal* chart) { h->setMainChart(chart); }
