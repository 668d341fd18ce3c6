#pragma once

// The flat entries of the surface and 3D scatter charts. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

BaseChartInternal* ThreeDChart2BaseChart(ThreeDChartInternal* h);
void CThreeDChart_setPlotRegion(ThreeDChartInternal* h, int cx, int cy, int xWidth, int yDepth, int zHeight);
void CThreeDChart_setViewAngle(ThreeDChartInternal* h, double elevation, double rotation, double twist);
void CThreeDChart_setPerspective(ThreeDChartInternal* h, double perspective);
AxisInternal* CThreeDChart_xAxis(ThreeDChartInternal* h);
AxisInternal* CThreeDChart_yAxis(ThreeDChartInternal* h);
AxisInternal* CThreeDChart_zAxis(ThreeDChartInternal* h);
void CThreeDChart_setZAxisPos(ThreeDChartInternal* h, int pos);
ColorAxisInternal* CThreeDChart_setColorAxis(ThreeDChartInternal* h, int x, int y, int alignment, int length,
                                             int orientation);
ColorAxisInternal* CThreeDChart_colorAxis(ThreeDChartInternal* h);
void CThreeDChart_setWallVisibility(ThreeDChartInternal* h, bool xyVisible, bool yzVisible, bool zxVisible);
void CThreeDChart_setWallColor(ThreeDChartInternal* h, int xyColor, int yzColor, int zxColor, int borderColor);
void CThreeDChart_setWallThickness(ThreeDChartInternal* h, int xyThickness, int yzThickness, int zxThickness);
void CThreeDChart_setWallGrid(ThreeDChartInternal* h, int majorXGridColor, int majorYGridColor, int majorZGridColor,
                              int minorXGridColor, int minorYGridColor, int minorZGridColor);

ThreeDChartInternal* SurfaceChart2ThreeDChart(SurfaceChartInternal* h);
SurfaceChartInternal* CSurfaceChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
void CSurfaceChart_setData(SurfaceChartInternal* h, const double* xData, int xDataCount, const double* yData,
                           int yDataCount, const double* zData, int zDataCount);
void CSurfaceChart_setInterpolation(SurfaceChartInternal* h, int xSamples, int ySamples, bool isSmooth);
void CSurfaceChart_setLighting(SurfaceChartInternal* h, double ambientIntensity, double diffuseIntensity,
                               double specularIntensity, double shininess);
void CSurfaceChart_setShadingMode(SurfaceChartInternal* h, int shadingMode, int wireWidth);
void CSurfaceChart_setSurfaceAxisGrid(SurfaceChartInternal* h, int majorXGridColor, int majorYGridColor,
                                      int minorXGridColor, int minorYGridColor);
void CSurfaceChart_setSurfaceDataGrid(SurfaceChartInternal* h, int xGridColor, int yGridColor);
void CSurfaceChart_setContourColor(SurfaceChartInternal* h, int contourColor, int minorContourColor);
void CSurfaceChart_setBackSideBrightness(SurfaceChartInternal* h, double brightness);
void CSurfaceChart_setBackSideColor(SurfaceChartInternal* h, int color);
void CSurfaceChart_setBackSideLighting(SurfaceChartInternal* h, double ambientLight, double diffuseLight,
                                       double specularLight, double shininess);

void CThreeDScatterGroup_setDataSymbol(ThreeDScatterGroupInternal* h, int symbol, int size, int fillColor,
                                       int edgeColor, int lineWidth);
void CThreeDScatterGroup_setDataSymbol2(ThreeDScatterGroupInternal* h, const char* imageFile);
void CThreeDScatterGroup_setDataSymbol3(ThreeDScatterGroupInternal* h, const DrawAreaInternal* image);
void CThreeDScatterGroup_setDataSymbol4(ThreeDScatterGroupInternal* h, const int* polygon, int count, int size,
                                        int fillColor, int edgeColor);
void CThreeDScatterGroup_setDropLine(ThreeDScatterGroupInternal* h, int dropLineColor, int dropLineWidth);
void CThreeDScatterGroup_setLegendIcon(ThreeDScatterGroupInternal* h, int width, int height, int color);

ThreeDChartInternal* ThreeDScatterChart2ThreeDChart(ThreeDScatterChartInternal* h);
ThreeDScatterChartInternal* CThreeDScatterChart_create(int width, int height, int bgColor, int edgeColor,
                                                       int raisedEffect);
ThreeDScatterGroupInternal* CThreeDScatterChart_addScatterGroup(ThreeDScatterChartInternal* h, const double* xData,
                                                                int xDataCount, const double* yData, int yDataCount,
                                                                const double* zData, int zDataCount, const char* name,
                                                                int symbol, int symbolSize, int fillColor,
                                                                int edgeColor);

}  // extern "C"
