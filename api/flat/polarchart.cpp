#include "api/flat/polarchart.h"

#include <zovella/angularaxis.h>
#include <zovella/polarchart.h>
#include <zovella/polarlayer.h>

TextBoxInternal* CAngularAxis_setLabelStyle(AngularAxisInternal* h, const char* font, double fontSize, int fontColor,
                                            double fontAngle) {
    return h->setLabelStyle(font, fontSize, fontColor, fontAngle);
}

void CAngularAxis_setLabelGap(AngularAxisInternal* h, int d) { h->setLabelGap(d); }

TextBoxInternal* CAngularAxis_setLabels(AngularAxisInternal* h, const char* const* labels, int count) {
    return h->setLabels({count, labels});
}

TextBoxInternal* CAngularAxis_setLabels2(AngularAxisInternal* h, const double* labels, int count,
                                         const char* formatString) {
    return h->setLabels({count, labels}, formatString);
}

void CAngularAxis_setLinearScale(AngularAxisInternal* h, double lowerLimit, double upperLimit, double majorTickInc,
                                 double minorTickInc) {
    h->setLinearScale(lowerLimit, upperLimit, majorTickInc, minorTickInc);
}

void CAngularAxis_setLinearScale2(AngularAxisInternal* h, double lowerLimit, double upperLimit,
                                  const char* const* labels, int count) {
    h->setLinearScale(lowerLimit, upperLimit, {count, labels});
}

void CAngularAxis_addLabel(AngularAxisInternal* h, double pos, const char* label) { h->addLabel(pos, label); }

void CAngularAxis_addZone(AngularAxisInternal* h, double startValue, double endValue, double startRadius,
                          double endRadius, int fillColor, int edgeColor) {
    h->addZone(startValue, endValue, startRadius, endRadius, fillColor, edgeColor);
}

void CAngularAxis_addZone2(AngularAxisInternal* h, double startValue, double endValue, int fillColor, int edgeColor) {
    h->addZone(startValue, endValue, fillColor, edgeColor);
}

const char* CAngularAxis_getAxisImageMap(AngularAxisInternal* h, int noOfSegments, int mapWidth, const char* url,
                                         const char* queryFormat, const char* extraAttr, int offsetX, int offsetY) {
    return h->getAxisImageMap(noOfSegments, mapWidth, url, queryFormat, extraAttr, offsetX, offsetY);
}

const char* CAngularAxis_getHTMLImageMap(AngularAxisInternal* h, const char* url, const char* queryFormat,
                                         const char* extraAttr, int offsetX, int offsetY) {
    return h->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
}

void CPolarLayer_setData(PolarLayerInternal* h, const double* data, int count, int color, const char* name) {
    h->setData({count, data}, color, name);
}

void CPolarLayer_setAngles(PolarLayerInternal* h, const double* angles, int count) { h->setAngles({count, angles}); }

void CPolarLayer_setBorderColor(PolarLayerInternal* h, int edgeColor) { h->setBorderColor(edgeColor); }

void CPolarLayer_setLineWidth(PolarLayerInternal* h, int width) { h->setLineWidth(width); }

void CPolarLayer_setDataSymbol(PolarLayerInternal* h, int symbol, int size, int fillColor, int edgeColor,
                               int lineWidth) {
    h->setDataSymbol(symbol, size, fillColor, edgeColor, lineWidth);
}

void CPolarLayer_setDataSymbol2(PolarLayerInternal* h, const char* path) { h->setDataSymbol(path); }

void CPolarLayer_setDataSymbol3(PolarLayerInternal* h, const DrawAreaInternal* image) { h->setDataSymbol(image); }

void CPolarLayer_setDataSymbol4(PolarLayerInternal* h, const int* polygon, int count, int size, int fillColor,
                                int edgeColor) {
    h->setDataSymbol({count, polygon}, size, fillColor, edgeColor);
}

void CPolarLayer_setSymbolScale(PolarLayerInternal* h, const double* zData, int count, int scaleType) {
    h->setSymbolScale({count, zData}, static_cast<ScaleType>(scaleType));
}

void CPolarLayer_setImageMapWidth(PolarLayerInternal* h, int width) { h->setImageMapWidth(width); }

const char* CPolarLayer_getImageCoor(PolarLayerInternal* h, int dataItem, int offsetX, int offsetY) {
    return h->getImageCoor(dataItem, offsetX, offsetY);
}

const char* CPolarLayer_getHTMLImageMap(PolarLayerInternal* h, const char* url, const char* queryFormat,
                                        const char* extraAttr, int offsetX, int offsetY) {
    return h->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
}

void CPolarLayer_setHTMLImageMap(PolarLayerInternal* h, const char* url, const char* queryFormat,
                                 const char* extraAttr) {
    h->setHTMLImageMap(url, queryFormat, extraAttr);
}

void CPolarLayer_setDataLabelFormat(PolarLayerInternal* h, const char* formatString) {
    h->setDataLabelFormat(formatString);
}

TextBoxInternal* CPolarLayer_setDataLabelStyle(PolarLayerInternal* h, const char* font, double fontSize, int fontColor,
                                               double fontAngle) {
    return h->setDataLabelStyle(font, fontSize, fontColor, fontAngle);
}

TextBoxInternal* CPolarLayer_addCustomDataLabel(PolarLayerInternal* h, int i, const char* label, const char* font,
                                                double fontSize, int fontColor, double fontAngle) {
    return h->addCustomDataLabel(i, label, font, fontSize, fontColor, fontAngle);
}

PolarLayerInternal* PolarAreaLayer2PolarLayer(PolarAreaLayerInternal* h) { return h; }

PolarLayerInternal* PolarLineLayer2PolarLayer(PolarLineLayerInternal* h) { return h; }

void CPolarLineLayer_setCloseLoop(PolarLineLayerInternal* h, bool closeLoop) { h->setCloseLoop(closeLoop); }

void CPolarLineLayer_setGapColor(PolarLineLayerInternal* h, int lineColor, int lineWidth) {
    h->setGapColor(lineColor, lineWidth);
}

PolarAreaLayerInternal* PolarSplineAreaLayer2PolarAreaLayer(PolarSplineAreaLayerInternal* h) { return h; }

void CPolarSplineAreaLayer_setTension(PolarSplineAreaLayerInternal* h, double tension) { h->setTension(tension); }

PolarLineLayerInternal* PolarSplineLineLayer2PolarLineLayer(PolarSplineLineLayerInternal* h) { return h; }

void CPolarSplineLineLayer_setTension(PolarSplineLineLayerInternal* h, double tension) { h->setTension(tension); }

PolarLayerInternal* PolarVectorLayer2PolarLayer(PolarVectorLayerInternal* h) { return h; }

void CPolarVectorLayer_setVector(PolarVectorLayerInternal* h, const double* lengths, int lengthsCount,
                                 const double* directions, int directionsCount, int lengthScale) {
    h->setVector({lengthsCount, lengths}, {directionsCount, directions}, lengthScale);
}

void CPolarVectorLayer_setArrowHead(PolarVectorLayerInternal* h, int width, int height) {
    h->setArrowHead(width, height);
}

void CPolarVectorLayer_setArrowHead2(PolarVectorLayerInternal* h, const int* polygon, int count) {
    h->setArrowHead({count, polygon});
}

void CPolarVectorLayer_setArrowStem(PolarVectorLayerInternal* h, const int* polygon, int count) {
    h->setArrowStem({count, polygon});
}

void CPolarVectorLayer_setArrowAlignment(PolarVectorLayerInternal* h, int alignment) {
    h->setArrowAlignment(alignment);
}

void CPolarVectorLayer_setIconSize(PolarVectorLayerInternal* h, int height, int width) {
    h->setIconSize(height, width);
}

void CPolarVectorLayer_setVectorMargin(PolarVectorLayerInternal* h, double startMargin, double endMargin) {
    h->setVectorMargin(startMargin, endMargin);
}

BaseChartInternal* PolarChart2BaseChart(PolarChartInternal* h) { return h; }

PolarChartInternal* CPolarChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return PolarChart::create(width, height, bgColor, edgeColor, raisedEffect);
}

void CPolarChart_setPlotArea(PolarChartInternal* h, int x, int y, int r, int bgColor, int edgeColor, int edgeWidth) {
    h->setPlotArea(x, y, r, bgColor, edgeColor, edgeWidth);
}

void CPolarChart_setPlotAreaBg(PolarChartInternal* h, int bgColor1, int bgColor2, bool altRings) {
    h->setPlotAreaBg(bgColor1, bgColor2, altRings);
}

void CPolarChart_setGridColor(PolarChartInternal* h, int rGridColor, int rGridWidth, int aGridColor, int aGridWidth) {
    h->setGridColor(rGridColor, rGridWidth, aGridColor, aGridWidth);
}

void CPolarChart_setGridStyle(PolarChartInternal* h, bool polygonGrid, bool gridOnTop) {
    h->setGridStyle(polygonGrid, gridOnTop);
}

void CPolarChart_setStartAngle(PolarChartInternal* h, double startAngle, bool clockwise) {
    h->setStartAngle(startAngle, clockwise);
}

AngularAxisInternal* CPolarChart_angularAxis(PolarChartInternal* h) { return h->angularAxis(); }

AxisInternal* CPolarChart_radialAxis(PolarChartInternal* h) { return h->radialAxis(); }

int CPolarChart_getXCoor(PolarChartInternal* h, double r, double a) { return h->getXCoor(r, a); }

int CPolarChart_getYCoor(PolarChartInternal* h, double r, double a) { return h->getYCoor(r, a); }

PolarAreaLayerInternal* CPolarChart_addAreaLayer(PolarChartInternal* h, const double* data, int count, int color,
                                                 const char* name) {
    return h->addAreaLayer({count, data}, color, name);
}

PolarLineLayerInternal* CPolarChart_addLineLayer(PolarChartInternal* h, const double* data, int count, int color,
                                                 const char* name) {
    return h->addLineLayer({count, data}, color, name);
}

PolarSplineLineLayerInternal* CPolarChart_addSplineLineLayer(PolarChartInternal* h, const double* data, int count,
                                                             int color, const char* name) {
    return h->addSplineLineLayer({count, data}, color, name);
}

PolarSplineAreaLayerInternal* CPolarChart_addSplineAreaLayer(PolarChartInternal* h, const double* data, int count,
                                                             int color, const char* name) {
    return h->addSplineAreaLayer({count, data}, color, name);
}

PolarVectorLayerInternal* CPolarChart_addVectorLayer(PolarChartInternal* h, const double* rData, int rDataCount,
                                                     const double* aData, int aDataCount, const double* lengths,
                                                     int lengthsCount, const double* directions, int directionsCount,
                                                     int lengthScale, int color, const char* name) {
    return h->addVectorLayer({rDataCount, rData}, {aDataCount, aData}, {lengthsCount, lengths},
                             {directionsCount, directions}, lengthScale, color, name);
}
