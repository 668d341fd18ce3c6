#pragma once

// The flat entries of the polar chart, its angular axis and its layers. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

TextBoxInternal* CAngularAxis_setLabelStyle(AngularAxisInternal* h, const char* font, double fontSize, int fontColor,
                                            double fontAngle);
void CAngularAxis_setLabelGap(AngularAxisInternal* h, int d);
TextBoxInternal* CAngularAxis_setLabels(AngularAxisInternal* h, const char* const* labels, int count);
TextBoxInternal* CAngularAxis_setLabels2(AngularAxisInternal* h, const double* labels, int count,
                                         const char* formatString);
void CAngularAxis_setLinearScale(AngularAxisInternal* h, double lowerLimit, double upperLimit, double majorTickInc,
                                 double minorTickInc);
void CAngularAxis_setLinearScale2(AngularAxisInternal* h, double lowerLimit, double upperLimit,
                                  const char* const* labels, int count);
void CAngularAxis_addLabel(AngularAxisInternal* h, double pos, const char* label);
void CAngularAxis_addZone(AngularAxisInternal* h, double startValue, double endValue, double startRadius,
                          double endRadius, int fillColor, int edgeColor);
void CAngularAxis_addZone2(AngularAxisInternal* h, double startValue, double endValue, int fillColor, int edgeColor);
const char* CAngularAxis_getAxisImageMap(AngularAxisInternal* h, int noOfSegments, int mapWidth, const char* url,
                                         const char* queryFormat, const char* extraAttr, int offsetX, int offsetY);
const char* CAngularAxis_getHTMLImageMap(AngularAxisInternal* h, const char* url, const char* queryFormat,
                                         const char* extraAttr, int offsetX, int offsetY);

void CPolarLayer_setData(PolarLayerInternal* h, const double* data, int count, int color, const char* name);
void CPolarLayer_setAngles(PolarLayerInternal* h, const double* angles, int count);
void CPolarLayer_setBorderColor(PolarLayerInternal* h, int edgeColor);
void CPolarLayer_setLineWidth(PolarLayerInternal* h, int width);
void CPolarLayer_setDataSymbol(PolarLayerInternal* h, int symbol, int size, int fillColor, int edgeColor,
                               int lineWidth);
void CPolarLayer_setDataSymbol2(PolarLayerInternal* h, const char* path);
void CPolarLayer_setDataSymbol3(PolarLayerInternal* h, const DrawAreaInternal* image);
void CPolarLayer_setDataSymbol4(PolarLayerInternal* h, const int* polygon, int count, int size, int fillColor,
                                int edgeColor);
void CPolarLayer_setSymbolScale(PolarLayerInternal* h, const double* zData, int count, int scaleType);
void CPolarLayer_setImageMapWidth(PolarLayerInternal* h, int width);
const char* CPolarLayer_getImageCoor(PolarLayerInternal* h, int dataItem, int offsetX, int offsetY);
const char* CPolarLayer_getHTMLImageMap(PolarLayerInternal* h, const char* url, const char* queryFormat,
                                        const char* extraAttr, int offsetX, int offsetY);
void CPolarLayer_setHTMLImageMap(PolarLayerInternal* h, const char* url, const char* queryFormat,
                                 const char* extraAttr);
void CPolarLayer_setDataLabelFormat(PolarLayerInternal* h, const char* formatString);
TextBoxInternal* CPolarLayer_setDataLabelStyle(PolarLayerInternal* h, const char* font, double fontSize, int fontColor,
                                               double fontAngle);
TextBoxInternal* CPolarLayer_addCustomDataLabel(PolarLayerInternal* h, int i, const char* label, const char* font,
                                                double fontSize, int fontColor, double fontAngle);

PolarLayerInternal* PolarAreaLayer2PolarLayer(PolarAreaLayerInternal* h);

PolarLayerInternal* PolarLineLayer2PolarLayer(PolarLineLayerInternal* h);
void CPolarLineLayer_setCloseLoop(PolarLineLayerInternal* h, bool closeLoop);
void CPolarLineLayer_setGapColor(PolarLineLayerInternal* h, int lineColor, int lineWidth);

PolarAreaLayerInternal* PolarSplineAreaLayer2PolarAreaLayer(PolarSplineAreaLayerInternal* h);
void CPolarSplineAreaLayer_setTension(PolarSplineAreaLayerInternal* h, double tension);

PolarLineLayerInternal* PolarSplineLineLayer2PolarLineLayer(PolarSplineLineLayerInternal* h);
void CPolarSplineLineLayer_setTension(PolarSplineLineLayerInternal* h, double tension);

PolarLayerInternal* PolarVectorLayer2PolarLayer(PolarVectorLayerInternal* h);
void CPolarVectorLayer_setVector(PolarVectorLayerInternal* h, const double* lengths, int lengthsCount,
                                 const double* directions, int directionsCount, int lengthScale);
void CPolarVectorLayer_setArrowHead(PolarVectorLayerInternal* h, int width, int height);
void CPolarVectorLayer_setArrowHead2(PolarVectorLayerInternal* h, const int* polygon, int count);
void CPolarVectorLayer_setArrowStem(PolarVectorLayerInternal* h, const int* polygon, int count);
void CPolarVectorLayer_setArrowAlignment(PolarVectorLayerInternal* h, int alignment);
void CPolarVectorLayer_setIconSize(PolarVectorLayerInternal* h, int height, int width);
void CPolarVectorLayer_setVectorMargin(PolarVectorLayerInternal* h, double startMargin, double endMargin);

BaseChartInternal* PolarChart2BaseChart(PolarChartInternal* h);
PolarChartInternal* CPolarChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
void CPolarChart_setPlotArea(PolarChartInternal* h, int x, int y, int r, int bgColor, int edgeColor, int edgeWidth);
void CPolarChart_setPlotAreaBg(PolarChartInternal* h, int bgColor1, int bgColor2, bool altRings);
void CPolarChart_setGridColor(PolarChartInternal* h, int rGridColor, int rGridWidth, int aGridColor, int aGridWidth);
void CPolarChart_setGridStyle(PolarChartInternal* h, bool polygonGrid, bool gridOnTop);
void CPolarChart_setStartAngle(PolarChartInternal* h, double startAngle, bool clockwise);
AngularAxisInternal* CPolarChart_angularAxis(PolarChartInternal* h);
AxisInternal* CPolarChart_radialAxis(PolarChartInternal* h);
int CPolarChart_getXCoor(PolarChartInternal* h, double r, double a);
int CPolarChart_getYCoor(PolarChartInternal* h, double r, double a);
PolarAreaLayerInternal* CPolarChart_addAreaLayer(PolarChartInternal* h, const double* data, int count, int color,
                                                 const char* name);
PolarLineLayerInternal* CPolarChart_addLineLayer(PolarChartInternal* h, const double* data, int count, int color,
                                                 const char* name);
PolarSplineLineLayerInternal* CPolarChart_addSplineLineLayer(PolarChartInternal* h, const double* data, int count,
                                                             int color, const char* name);
PolarSplineAreaLayerInternal* CPolarChart_addSplineAreaLayer(PolarChartInternal* h, const double* data, int count,
                                                             int color, const char* name);
PolarVectorLayerInternal* CPolarChart_addVectorLayer(PolarChartInternal* h, const double* rData, int rDataCount,
                                                     const double* aData, int aDataCount, const double* lengths,
                                                     int lengthsCount, const double* directions, int directionsCount,
                                                     int lengthScale, int color, const char* name);

}  // extern "C"
