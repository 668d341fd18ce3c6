#pragma once

// The flat entries of the pie chart and its sectors. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

void CSector_setExplode(SectorInternal* h, int distance);
void CSector_setLabelFormat(SectorInternal* h, const char* formatString);
TextBoxInternal* CSector_setLabelStyle(SectorInternal* h, const char* font, double fontSize, int fontColor);
void CSector_setLabelPos(SectorInternal* h, int pos, int joinLineColor);
void CSector_setJoinLine(SectorInternal* h, int joinLineColor, int joinLineWidth);
void CSector_setLabelLayout(SectorInternal* h, int layoutMethod, int pos);
void CSector_setColor(SectorInternal* h, int color, int edgeColor, int joinLineColor);
void CSector_setStyle(SectorInternal* h, int shadingMethod, int edgeColor, int edgeWidth);
const char* CSector_getImageCoor(SectorInternal* h, int offsetX, int offsetY);
const char* CSector_getLabelCoor(SectorInternal* h, int offsetX, int offsetY);

BaseChartInternal* PieChart2BaseChart(PieChartInternal* h);
PieChartInternal* CPieChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
void CPieChart_setPieSize(PieChartInternal* h, int x, int y, int r);
void CPieChart_setDonutSize(PieChartInternal* h, int x, int y, int r, int r2);
void CPieChart_set3D(PieChartInternal* h, int depth, double angle, bool shadowMode);
void CPieChart_set3D2(PieChartInternal* h, const double* depths, int count, double angle, bool shadowMode);
void CPieChart_setSectorStyle(PieChartInternal* h, int shadingMethod, int edgeColor, int edgeWidth);
void CPieChart_setStartAngle(PieChartInternal* h, double startAngle, bool clockwise);
void CPieChart_setExplode(PieChartInternal* h, int sectorNo, int distance);
void CPieChart_setExplodeGroup(PieChartInternal* h, int startSector, int endSector, int distance);
void CPieChart_setLabelFormat(PieChartInternal* h, const char* formatString);
TextBoxInternal* CPieChart_setLabelStyle(PieChartInternal* h, const char* font, double fontSize, int fontColor);
void CPieChart_setLabelPos(PieChartInternal* h, int pos, int joinLineColor);
void CPieChart_setJoinLine(PieChartInternal* h, int joinLineColor, int joinLineWidth);
void CPieChart_setLabelLayout(PieChartInternal* h, int layoutMethod, int pos, int topBound, int bottomBound);
void CPieChart_setLineColor(PieChartInternal* h, int edgeColor, int joinLineColor);
void CPieChart_setData(PieChartInternal* h, const double* data, int dataCount, const char* const* labels,
                       int labelsCount);
SectorInternal* CPieChart_sector(PieChartInternal* h, int sectorNo);

}  // extern "C"
