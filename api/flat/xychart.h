/*
 * Declares the C-linkage interface of an XY chart and its plot area. A caller creates a chart,
 * sets its plot area and axes, adds layers from raw arrays and gets back pointers for further
 * calls. Since C linkage allows neither overloads nor methods, the object comes first as h and
 * variants of one operation carry a number. Arrays are passed as a pointer followed by its count.
 * No default arguments are declared, so each call spells out its full list.
 */
#pragma once

// The flat entries of the XY chart and its plot area. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

// The main colour comes first here, while CPlotArea_setAltBgColor starts with a direction flag.
void CPlotArea_setBackground(PlotAreaInternal* h, int color, int altBgColor, int edgeColor);
// Sets an image instead of colours; img is a string and align a plain int.
void CPlotArea_setBackground2(PlotAreaInternal* h, const char* img, int align);
// One colour per quadrant in order from 1 to 4, then the edge colour last.
void CPlotArea_set4QBgColor(PlotAreaInternal* h, int q1Color, int q2Color, int q3Color, int q4Color, int edgeColor);
void CPlotArea_setAltBgColor(PlotAreaInternal* h, bool horizontal, int color1, int color2, int edgeColor);
// The major lines come before the minor ones, and horizontal before vertical in each pair.
void CPlotArea_setGridColor(PlotAreaInternal* h, int hGridColor, int vGridColor, int minorHGridColor,
                            int minorVGridColor);
// Uses the same order as CPlotArea_setGridColor, so the nth width belongs to the nth colour.
void CPlotArea_setGridWidth(PlotAreaInternal* h, int hGridWidth, int vGridWidth, int minorHGridWidth,
                            int minorVGridWidth);
// The axes are taken as pointers to const, so an axis of the chart can be named here without
// giving up write access to it elsewhere.
void CPlotArea_setGridAxis(PlotAreaInternal* h, const AxisInternal* xGridAxis, const AxisInternal* yGridAxis);
// Takes the general layer type, so the pointer of a specific layer has to be converted before it
// fits.
void CPlotArea_moveGridBefore(PlotAreaInternal* h, LayerInternal* layer);
int CPlotArea_getLeftX(PlotAreaInternal* h);
int CPlotArea_getTopY(PlotAreaInternal* h);
int CPlotArea_getWidth(PlotAreaInternal* h);
int CPlotArea_getHeight(PlotAreaInternal* h);
int CPlotArea_getRightX(PlotAreaInternal* h);
int CPlotArea_getBottomY(PlotAreaInternal* h);

// Needed to pass an XY chart to entries that take a base chart, such as
// CViewPortManager_commitPendingSyncAxis.
BaseChartInternal* XYChart2BaseChart(XYChartInternal* h);
// The first two arguments are the size, and the rest set the look of the chart's background.
XYChartInternal* CXYChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
AxisInternal* CXYChart_xAxis(XYChartInternal* h);
AxisInternal* CXYChart_xAxis2(XYChartInternal* h);
AxisInternal* CXYChart_yAxis(XYChartInternal* h);
AxisInternal* CXYChart_yAxis2(XYChartInternal* h);
AxisInternal* CXYChart_addAxis(XYChartInternal* h, int align, int offset);
// The slope comes before the intercept; both are double, so a swap would go unnoticed.
void CXYChart_syncYAxis(XYChartInternal* h, double slope, double intercept);
void CXYChart_setYAxisOnRight(XYChartInternal* h, bool b);
void CXYChart_setXAxisOnTop(XYChartInternal* h, bool b);
void CXYChart_swapXY(XYChartInternal* h, bool b);
void CXYChart_setAxisAtOrigin(XYChartInternal* h, int originMode, int symmetryMode);
// Position and size lead, then three background colours and two grid colours. Grid widths and
// minor grid colours are left to the plot area entries.
PlotAreaInternal* CXYChart_setPlotArea(XYChartInternal* h, int x, int y, int width, int height, int bgColor,
                                       int altBgColor, int edgeColor, int hGridColor, int vGridColor);
PlotAreaInternal* CXYChart_getPlotArea(XYChartInternal* h);
void CXYChart_setClipping(XYChartInternal* h, int margin);
// The second number is a length, not an end position: for positions 10 to 14 pass 10 and 5.
void CXYChart_setTrimData(XYChartInternal* h, int startPos, int len);
void CXYChart_layoutAxes(XYChartInternal* h);
// The first four arguments are the left, top, right and bottom edges of the outer box, and the
// last two keep the plot area from getting too small.
void CXYChart_packPlotArea(XYChartInternal* h, int leftX, int topY, int rightX, int bottomY, int minWidth,
                           int minHeight);
int CXYChart_getXCoor(XYChartInternal* h, double value);
// The axis is a required argument even for a chart with one y axis.
int CXYChart_getYCoor(XYChartInternal* h, double value, const AxisInternal* yAxis);
// The inverse direction of CXYChart_getXCoor, limited to whole coordinates.
double CXYChart_getXValue(XYChartInternal* h, int xCoor);
double CXYChart_getYValue(XYChartInternal* h, int yCoor, const AxisInternal* yAxis);
double CXYChart_getNearestXValue(XYChartInternal* h, double xCoor);
// Takes one threshold and two colours, the one for the low side first.
int CXYChart_xZoneColor(XYChartInternal* h, double threshold, int belowColor, int aboveColor);
// The axis decides on which scale the threshold is read, so it should be the axis the coloured
// data is plotted on.
int CXYChart_yZoneColor(XYChartInternal* h, double threshold, int belowColor, int aboveColor,
                        const AxisInternal* yAxis);
LayerInternal* CXYChart_getLayer(XYChartInternal* h, int i);
LayerInternal* CXYChart_getLayerByZ(XYChartInternal* h, int z);
// Gives the number of layers, to bound the index passed to CXYChart_getLayer.
int CXYChart_getLayerCount(XYChartInternal* h);
// One data set with one colour and name. With no data a null pointer should go with a count of 0,
// so that pointer and count agree.
BarLayerInternal* CXYChart_addBarLayer(XYChartInternal* h, const double* data, int count, int color, const char* name,
                                       int depth);
BarLayerInternal* CXYChart_addBarLayer2(XYChartInternal* h, int dataCombineMethod, int depth);
// For per-bar colours and names. names points to colorsCount-independent strings, namesCount of
// them, each a separate const char pointer.
BarLayerInternal* CXYChart_addBarLayer3(XYChartInternal* h, const double* data, int dataCount, const int* colors,
                                        int colorsCount, const char* const* names, int namesCount, int depth);
// Has the same parameter list as CXYChart_addBarLayer, so changing the kind of layer changes only
// the call and the result type.
LineLayerInternal* CXYChart_addLineLayer(XYChartInternal* h, const double* data, int count, int color, const char* name,
                                         int depth);
LineLayerInternal* CXYChart_addLineLayer2(XYChartInternal* h, int dataCombineMethod, int depth);
SplineLayerInternal* CXYChart_addSplineLayer(XYChartInternal* h, const double* data, int count, int color,
                                             const char* name);
StepLineLayerInternal* CXYChart_addStepLineLayer(XYChartInternal* h, const double* data, int count, int color,
                                                 const char* name);
// Both coordinates are explicit, so x and y each need a count, and the point at index i takes its
// x and y from index i of the two arrays.
LineLayerInternal* CXYChart_addScatterLayer(XYChartInternal* h, const double* xData, int xDataCount,
                                            const double* yData, int yDataCount, const char* name, int symbol,
                                            int symbolSize, int fillColor, int edgeColor);
// Works on line pointers obtained earlier, not on data arrays, so both lines must exist before
// this call.
InterLineLayerInternal* CXYChart_addInterLineLayer(XYChartInternal* h, LineObjInternal* line1, LineObjInternal* line2,
                                                   int color12, int color21);
AreaLayerInternal* CXYChart_addAreaLayer(XYChartInternal* h, const double* data, int count, int color, const char* name,
                                         int depth);
AreaLayerInternal* CXYChart_addAreaLayer2(XYChartInternal* h, int dataCombineMethod, int depth);
// One colour serves all prices; CXYChart_addHLOCLayer3 is the variant with up and down colours.
HLOCLayerInternal* CXYChart_addHLOCLayer(XYChartInternal* h, const double* highData, int highDataCount,
                                         const double* lowData, int lowDataCount, const double* openData,
                                         int openDataCount, const double* closeData, int closeDataCount, int color);
HLOCLayerInternal* CXYChart_addHLOCLayer2(XYChartInternal* h);
// leadValue is a double while the three arguments before it are int.
HLOCLayerInternal* CXYChart_addHLOCLayer3(XYChartInternal* h, const double* highData, int highDataCount,
                                          const double* lowData, int lowDataCount, const double* openData,
                                          int openDataCount, const double* closeData, int closeDataCount, int upColor,
                                          int downColor, int colorMode, double leadValue);
// Three colours close the list: rising, falling and edge.
CandleStickLayerInternal* CXYChart_addCandleStickLayer(XYChartInternal* h, const double* highData, int highDataCount,
                                                       const double* lowData, int lowDataCount, const double* openData,
                                                       int openDataCount, const double* closeData, int closeDataCount,
                                                       int riseColor, int fallColor, int edgeColor);
// Needs five arrays in a fixed order, each directly followed by its own count.
BoxWhiskerLayerInternal* CXYChart_addBoxWhiskerLayer(XYChartInternal* h, const double* boxTop, int boxTopCount,
                                                     const double* boxBottom, int boxBottomCount, const double* maxData,
                                                     int maxDataCount, const double* minData, int minDataCount,
                                                     const double* midData, int midDataCount, int fillColor,
                                                     int whiskerColor, int edgeColor);
// Takes the same five arrays in the same order as the entry above; the differences start after
// midDataCount.
BoxWhiskerLayerInternal* CXYChart_addBoxWhiskerLayer2(XYChartInternal* h, const double* boxTop, int boxTopCount,
                                                      const double* boxBottom, int boxBottomCount,
                                                      const double* maxData, int maxDataCount, const double* minData,
                                                      int minDataCount, const double* midData, int midDataCount,
                                                      const int* fillColors, int fillColorsCount,
                                                      double whiskerBrightness, const char* const* names,
                                                      int namesCount);
BoxWhiskerLayerInternal* CXYChart_addBoxLayer(XYChartInternal* h, const double* boxTop, int boxTopCount,
                                              const double* boxBottom, int boxBottomCount, int color, const char* name);
TrendLayerInternal* CXYChart_addTrendLayer(XYChartInternal* h, const double* data, int count, int color,
                                           const char* name, int depth);
// Takes the x array before the y array; use it when the points have x values of their own instead
// of only an order.
TrendLayerInternal* CXYChart_addTrendLayer2(XYChartInternal* h, const double* xData, int xDataCount,
                                            const double* yData, int yDataCount, int color, const char* name,
                                            int depth);
// Each vector is made of a position, a length and a direction, so the four arrays are read side by
// side.
VectorLayerInternal* CXYChart_addVectorLayer(XYChartInternal* h, const double* xData, int xDataCount,
                                             const double* yData, int yDataCount, const double* lengths,
                                             int lengthsCount, const double* directions, int directionsCount,
                                             int lengthScale, int color, const char* name);
// Takes no colour or name, as opposed to the vector and trend layers.
ContourLayerInternal* CXYChart_addContourLayer(XYChartInternal* h, const double* xData, int xDataCount,
                                               const double* yData, int yDataCount, const double* zData,
                                               int zDataCount);

}  // extern "C"
