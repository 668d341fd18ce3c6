#include "api/flat/threedchart.h"

#include <zovella/surfacechart.h>
#include <zovella/threedchart.h>
#include <zovella/threedscatterchart.h>

BaseChartInternal* ThreeDChart2BaseChart(ThreeDChartInternal* h) { return h; }

void CThreeDChart_setPlotRegion(ThreeDChartInternal* h, int cx, int cy, int xWidth, int yDepth, int zHeight) {
    h->setPlotRegion(cx, cy, xWidth, yDepth, zHeight);
}

void CThreeDChart_setViewAngle(ThreeDChartInternal* h, double elevation, double rotation, double twist) {
    h->setViewAngle(elevation, rotation, twist);
}

void CThreeDChart_setPerspective(ThreeDChartInternal* h, double perspective) { h->setPerspective(perspective); }

AxisInternal* CThreeDChart_xAxis(ThreeDChartInternal* h) { return h->xAxis(); }

AxisInternal* CThreeDChart_yAxis(ThreeDChartInternal* h) { return h->yAxis(); }

AxisInternal* CThreeDChart_zAxis(ThreeDChartInternal* h) { return h->zAxis(); }

void CThreeDChart_setZAxisPos(ThreeDChartInternal* h, int pos) { h->setZAxisPos(pos); }

ColorAxisInternal* CThreeDChart_setColorAxis(ThreeDChartInternal* h, int x, int y, int alignment, int length,
                                             int orientation) {
    return h->setColorAxis(x, y, alignment, length, orientation);
}

ColorAxisInternal* CThreeDChart_colorAxis(ThreeDChartInternal* h) { return h->colorAxis(); }

void CThreeDChart_setWallVisibility(ThreeDChartInternal* h, bool xyVisible, bool yzVisible, bool zxVisible) {
    h->setWallVisibility(xyVisible, yzVisible, zxVisible);
}

void CThreeDChart_setWallColor(ThreeDChartInternal* h, int xyColor, int yzColor, int zxColor, int borderColor) {
    h->setWallColor(xyColor, yzColor, zxColor, borderColor);
}

void CThreeDChart_setWallThickness(ThreeDChartInternal* h, int xyThickness, int yzThickness, int zxThickness) {
    h->setWallThickness(xyThickness, yzThickness, zxThickness);
}

void CThreeDChart_setWallGrid(ThreeDChartInternal* h, int majorXGridColor, int majorYGridColor, int majorZGridColor,
                              int minorXGridColor, int minorYGridColor, int minorZGridColor) {
    h->setWallGrid(majorXGridColor, majorYGridColor, majorZGridColor, minorXGridColor, minorYGridColor,
                   minorZGridColor);
}

ThreeDChartInternal* SurfaceChart2ThreeDChart(SurfaceChartInternal* h) { return h; }

SurfaceChartInternal* CSurfaceChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return SurfaceChart::create(width, height, bgColor, edgeColor, raisedEffect);
}

void CSurfaceChart_setData(SurfaceChartInternal* h, const double* xData, int xDataCount, const double* yData,
                           int yDataCount, const double* zData, int zDataCount) {
    h->setData({xDataCount, xData}, {yDataCount, yData}, {zDataCount, zData});
}

void CSurfaceChart_setInterpolation(SurfaceChartInternal* h, int xSamples, int ySamples, bool isSmooth) {
    h->setInterpolation(xSamples, ySamples, isSmooth);
}

void CSurfaceChart_setLighting(SurfaceChartInternal* h, double ambientIntensity, double diffuseIntensity,
                               double specularIntensity, double shininess) {
    h->setLighting(ambientIntensity, diffuseIntensity, specularIntensity, shininess);
}

void CSurfaceChart_setShadingMode(SurfaceChartInternal* h, int shadingMode, int wireWidth) {
    h->setShadingMode(shadingMode, wireWidth);
}

void CSurfaceChart_setSurfaceAxisGrid(SurfaceChartInternal* h, int majorXGridColor, int majorYGridColor,
                                      int minorXGridColor, int minorYGridColor) {
    h->setSurfaceAxisGrid(majorXGridColor, majorYGridColor, minorXGridColor, minorYGridColor);
}

void CSurfaceChart_setSurfaceDataGrid(SurfaceChartInternal* h, int xGridColor, int yGridColor) {
    h->setSurfaceDataGrid(xGridColor, yGridColor);
}

void CSurfaceChart_setContourColor(SurfaceChartInternal* h, int contourColor, int minorContourColor) {
    h->setContourColor(contourColor, minorContourColor);
}

void CSurfaceChart_setBackSideBrightness(SurfaceChartInternal* h, double brightness) {
    h->setBackSideBrightness(brightness);
}

void CSurfaceChart_setBackSideColor(SurfaceChartInternal* h, int color) { h->setBackSideColor(color); }

void CSurfaceChart_setBackSideLighting(SurfaceChartInternal* h, double ambientLight, double diffuseLight,
                                       double specularLight, double shininess) {
    h->setBackSideLighting(ambientLight, diffuseLight, specularLight, shininess);
}

void CThreeDScatterGroup_setDataSymbol(ThreeDScatterGroupInternal* h, int symbol, int size, int fillColor,
                                       int edgeColor, int lineWidth) {
    h->setDataSymbol(symbol, size, fillColor, edgeColor, lineWidth);
}

void CThreeDScatterGroup_setDataSymbol2(ThreeDScatterGroupInternal* h, const char* imageFile) {
    h->setDataSymbol(imageFile);
}

void CThreeDScatterGroup_setDataSymbol3(ThreeDScatterGroupInternal* h, const DrawAreaInternal* image) {
    h->setDataSymbol(image);
}

void CThreeDScatterGroup_setDataSymbol4(ThreeDScatterGroupInternal* h, const int* polygon, int count, int size,
                                        int fillColor, int edgeColor) {
    h->setDataSymbol({count, polygon}, size, fillColor, edgeColor);
}

void CThreeDScatterGroup_setDropLine(ThreeDScatterGroupInternal* h, int dropLineColor, int dropLineWidth) {
    h->setDropLine(dropLineColor, dropLineWidth);
}

void CThreeDScatterGroup_setLegendIcon(ThreeDScatterGroupInternal* h, int width, int height, int color) {
    h->setLegendIcon(width, height, color);
}

ThreeDChartInternal* ThreeDScatterChart2ThreeDChart(ThreeDScatterChartInternal* h) { return h; }

ThreeDScatterChartInternal* CThreeDScatterChart_create(int width, int height, int bgColor, int edgeColor,
                                                       int raisedEffect) {
    return ThreeDScatterChart::create(width, height, bgColor, edgeColor, raisedEffect);
}

ThreeDScatterGroupInternal* CThreeDScatterChart_addScatterGroup(ThreeDScatterChartInternal* h, const double* xData,
                                                                int xDataCount, const double* yData, int yDataCount,
                                                                const double* zData, int zDataCount, const char* name,
                                                                int symbol, int symbolSize, int fillColor,
                                                                int edgeColor) {
    return h->addScatterGroup({xDataCount, xData}, {yDataCount, yData}, {zDataCount, zData}, name, symbol, symbolSize,
                              fillColor, edgeColor);
}
