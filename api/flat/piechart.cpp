#include "api/flat/piechart.h"

#include <zovella/piechart.h>

void CSector_setExplode(SectorInternal* h, int distance) { h->setExplode(distance); }

void CSector_setLabelFormat(SectorInternal* h, const char* formatString) { h->setLabelFormat(formatString); }

TextBoxInternal* CSector_setLabelStyle(SectorInternal* h, const char* font, double fontSize, int fontColor) {
    return h->setLabelStyle(font, fontSize, fontColor);
}

void CSector_setLabelPos(SectorInternal* h, int pos, int joinLineColor) { h->setLabelPos(pos, joinLineColor); }

void CSector_setJoinLine(SectorInternal* h, int joinLineColor, int joinLineWidth) {
    h->setJoinLine(joinLineColor, joinLineWidth);
}

void CSector_setLabelLayout(SectorInternal* h, int layoutMethod, int pos) { h->setLabelLayout(layoutMethod, pos); }

void CSector_setColor(SectorInternal* h, int color, int edgeColor, int joinLineColor) {
    h->setColor(color, edgeColor, joinLineColor);
}

void CSector_setStyle(SectorInternal* h, int shadingMethod, int edgeColor, int edgeWidth) {
    h->setStyle(shadingMethod, edgeColor, edgeWidth);
}

const char* CSector_getImageCoor(SectorInternal* h, int offsetX, int offsetY) {
    return h->getImageCoor(offsetX, offsetY);
}

const char* CSector_getLabelCoor(SectorInternal* h, int offsetX, int offsetY) {
    return h->getLabelCoor(offsetX, offsetY);
}

BaseChartInternal* PieChart2BaseChart(PieChartInternal* h) { return h; }

PieChartInternal* CPieChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return PieChart::create(width, height, bgColor, edgeColor, raisedEffect);
}

void CPieChart_setPieSize(PieChartInternal* h, int x, int y, int r) { h->setPieSize(x, y, r); }

void CPieChart_setDonutSize(PieChartInternal* h, int x, int y, int r, int r2) { h->setDonutSize(x, y, r, r2); }

void CPieChart_set3D(PieChartInternal* h, int depth, double angle, bool shadowMode) {
    h->set3D(depth, angle, shadowMode);
}

void CPieChart_set3D2(PieChartInternal* h, const double* depths, int count, double angle, bool shadowMode) {
    h->set3D({count, depths}, angle, shadowMode);
}

void CPieChart_setSectorStyle(PieChartInternal* h, int shadingMethod, int edgeColor, int edgeWidth) {
    h->setSectorStyle(shadingMethod, edgeColor, edgeWidth);
}

void CPieChart_setStartAngle(PieChartInternal* h, double startAngle, bool clockwise) {
    h->setStartAngle(startAngle, clockwise);
}

void CPieChart_setExplode(PieChartInternal* h, int sectorNo, int distance) { h->setExplode(sectorNo, distance); }

void CPieChart_setExplodeGroup(PieChartInternal* h, int startSector, int endSector, int distance) {
    h->setExplodeGroup(startSector, endSector, distance);
}

void CPieChart_setLabelFormat(PieChartInternal* h, const char* formatString) { h->setLabelFormat(formatString); }

TextBoxInternal* CPieChart_setLabelStyle(PieChartInternal* h, const char* font, double fontSize, int fontColor) {
    return h->setLabelStyle(font, fontSize, fontColor);
}

void CPieChart_setLabelPos(PieChartInternal* h, int pos, int joinLineColor) { h->setLabelPos(pos, joinLineColor); }

void CPieChart_setJoinLine(PieChartInternal* h, int joinLineColor, int joinLineWidth) {
    h->setJoinLine(joinLineColor, joinLineWidth);
}

void CPieChart_setLabelLayout(PieChartInternal* h, int layoutMethod, int pos, int topBound, int bottomBound) {
    h->setLabelLayout(layoutMethod, pos, topBound, bottomBound);
}

void CPieChart_setLineColor(PieChartInternal* h, int edgeColor, int joinLineColor) {
    h->setLineColor(edgeColor, joinLineColor);
}

void CPieChart_setData(PieChartInternal* h, const double* data, int dataCount, const char* const* labels,
                       int labelsCount) {
    h->setData({dataCount, data}, {labelsCount, labels});
}

SectorInternal* CPieChart_sector(PieChartInternal* h, int sectorNo) { return h->sector(sectorNo); }
