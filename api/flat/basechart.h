#pragma once

// The flat entries of what all charts share, and of the multi-chart. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

/// Releases a chart of any kind, which ends every handle obtained from it.
void CBaseChart_destroy(BaseChartInternal* h);
void CBaseChart_setSize(BaseChartInternal* h, int width, int height);
int CBaseChart_getWidth(BaseChartInternal* h);
int CBaseChart_getHeight(BaseChartInternal* h);
int CBaseChart_getAbsOffsetX(BaseChartInternal* h);
int CBaseChart_getAbsOffsetY(BaseChartInternal* h);
void CBaseChart_setBackground(BaseChartInternal* h, int color, int edgeColor, int raisedEffect);
void CBaseChart_setBorder(BaseChartInternal* h, int color);
void CBaseChart_setRoundedFrame(BaseChartInternal* h, int extColor, int r1, int r2, int r3, int r4);
void CBaseChart_setWallpaper(BaseChartInternal* h, const char* path);
void CBaseChart_setBgImage(BaseChartInternal* h, const char* path, int alignment);
void CBaseChart_setDropShadow(BaseChartInternal* h, int color, int offsetX, int offsetY, int blurRadius);
void CBaseChart_setTransparentColor(BaseChartInternal* h, int color);
void CBaseChart_setAntiAlias(BaseChartInternal* h, bool shapeAntiAlias, int textAntiAlias);
void CBaseChart_setSearchPath(BaseChartInternal* h, const char* path);
void CBaseChart_enableVectorOutput(BaseChartInternal* h);
TextBoxInternal* CBaseChart_addTitle(BaseChartInternal* h, const char* text, const char* font, double fontSize,
                                     int fontColor, int bgColor, int edgeColor);
TextBoxInternal* CBaseChart_addTitle2(BaseChartInternal* h, int alignment, const char* text, const char* font,
                                      double fontSize, int fontColor, int bgColor, int edgeColor);
TextBoxInternal* CBaseChart_addText(BaseChartInternal* h, int x, int y, const char* text, const char* font,
                                    double fontSize, int fontColor, int alignment, double angle, bool vertical);
LineInternal* CBaseChart_addLine(BaseChartInternal* h, int x1, int y1, int x2, int y2, int color, int lineWidth);
ZVMLTableInternal* CBaseChart_addTable(BaseChartInternal* h, int x, int y, int alignment, int cols, int rows);
LegendBoxInternal* CBaseChart_addLegend(BaseChartInternal* h, int x, int y, bool vertical, const char* font,
                                        double fontSize);
LegendBoxInternal* CBaseChart_addLegend2(BaseChartInternal* h, int x, int y, int noOfCols, const char* font,
                                         double fontSize);
LegendBoxInternal* CBaseChart_getLegend(BaseChartInternal* h);
DrawAreaInternal* CBaseChart_getDrawArea(BaseChartInternal* h);
DrawAreaInternal* CBaseChart_initDynamicLayer(BaseChartInternal* h);
void CBaseChart_removeDynamicLayer(BaseChartInternal* h);
void CBaseChart_setColors(BaseChartInternal* h, int paletteEntry, const int* colors, int count);
int CBaseChart_getColor(BaseChartInternal* h, int paletteEntry);
int CBaseChart_halfColor(BaseChartInternal* h, int color);
int CBaseChart_adjustBrightness(BaseChartInternal* h, int color, double brightness);
int CBaseChart_dashLineColor(BaseChartInternal* h, int color, int patternCode);
int CBaseChart_patternColor(BaseChartInternal* h, const int* colors, int count, int height, int startX, int startY);
int CBaseChart_patternColor2(BaseChartInternal* h, const char* file, int startX, int startY);
int CBaseChart_gradientColor(BaseChartInternal* h, int startX, int startY, int endX, int endY, int startColor,
                             int endColor);
int CBaseChart_gradientColor2(BaseChartInternal* h, const int* colors, int count, double angle, double scale,
                              int startX, int startY);
int CBaseChart_linearGradientColor(BaseChartInternal* h, int startX, int startY, int endX, int endY, int startColor,
                                   int endColor, bool periodic);
int CBaseChart_linearGradientColor2(BaseChartInternal* h, int startX, int startY, int endX, int endY, const int* colors,
                                    int count, bool periodic);
int CBaseChart_radialGradientColor(BaseChartInternal* h, int cx, int cy, int rx, int ry, int startColor, int endColor,
                                   bool periodic);
int CBaseChart_radialGradientColor2(BaseChartInternal* h, int cx, int cy, int rx, int ry, const int* colors, int count,
                                    bool periodic);
void CBaseChart_setDefaultFonts(BaseChartInternal* h, const char* normal, const char* bold, const char* italic,
                                const char* boldItalic);
void CBaseChart_setFontTable(BaseChartInternal* h, int index, const char* font);
void CBaseChart_setNumberFormat(BaseChartInternal* h, char thousandSeparator, char decimalPointChar, char signChar);
void CBaseChart_setMonthNames(BaseChartInternal* h, const char* const* names, int count);
void CBaseChart_setWeekDayNames(BaseChartInternal* h, const char* const* names, int count);
void CBaseChart_setAMPM(BaseChartInternal* h, const char* am, const char* pm);
void CBaseChart_addExtraField(BaseChartInternal* h, const char* const* texts, int count);
void CBaseChart_addExtraField2(BaseChartInternal* h, const double* values, int count);
const char* CBaseChart_formatValue(BaseChartInternal* h, double value, const char* format);
LegendBoxInternal* CBaseChart_layoutLegend(BaseChartInternal* h);
void CBaseChart_layout(BaseChartInternal* h);
int CBaseChart_makeChart(BaseChartInternal* h, const char* path);
int CBaseChart_makeChart2(BaseChartInternal* h, int format, const char** data, int* len);
DrawAreaInternal* CBaseChart_makeChart3(BaseChartInternal* h);
const char* CBaseChart_getHTMLImageMap(BaseChartInternal* h, const char* url, const char* queryFormat,
                                       const char* extraAttr, int offsetX, int offsetY);
const char* CBaseChart_getChartMetrics(BaseChartInternal* h);

BaseChartInternal* MultiChart2BaseChart(MultiChartInternal* h);
MultiChartInternal* CMultiChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
void CMultiChart_addChart(MultiChartInternal* h, int x, int y, BaseChartInternal* chart);
void CMultiChart_setMainChart(MultiChartInternal* h, BaseChartInternal* chart);

}  // extern "C"
