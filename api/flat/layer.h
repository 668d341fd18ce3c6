#pragma once

// The flat entries of data sets and of what all XY layers share. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

void CDataSet_setData(DataSetInternal* h, const double* data, int count);
double CDataSet_getValue(DataSetInternal* h, int i);
double CDataSet_getPosition(DataSetInternal* h, int i);
void CDataSet_setDataName(DataSetInternal* h, const char* name);
const char* CDataSet_getDataName(DataSetInternal* h);
void CDataSet_setDataColor(DataSetInternal* h, int dataColor, int edgeColor, int shadowColor, int shadowEdgeColor);
int CDataSet_getDataColor(DataSetInternal* h);
void CDataSet_setLineWidth(DataSetInternal* h, int width);
void CDataSet_setDataSymbol(DataSetInternal* h, int symbol, int size, int fillColor, int edgeColor, int lineWidth);
void CDataSet_setDataSymbol2(DataSetInternal* h, const char* imageFile);
void CDataSet_setDataSymbol3(DataSetInternal* h, const DrawAreaInternal* symbol);
void CDataSet_setDataSymbol4(DataSetInternal* h, const int* polygon, int count, int size, int fillColor, int edgeColor);
const char* CDataSet_getLegendIcon(DataSetInternal* h);
void CDataSet_setDataLabelFormat(DataSetInternal* h, const char* formatString);
TextBoxInternal* CDataSet_setDataLabelStyle(DataSetInternal* h, const char* font, double fontSize, int fontColor,
                                            double fontAngle);
void CDataSet_setUseYAxis2(DataSetInternal* h, bool b);
void CDataSet_setUseYAxis(DataSetInternal* h, const AxisInternal* axis);
const AxisInternal* CDataSet_getUseYAxis(DataSetInternal* h);

void CLayer_set3D(LayerInternal* h, int d, int zGap);
void CLayer_setLineWidth(LayerInternal* h, int width);
void CLayer_setBorderColor(LayerInternal* h, int color, int lightingEffect);
void CLayer_moveFront(LayerInternal* h, LayerInternal* layer);
void CLayer_moveBack(LayerInternal* h, LayerInternal* layer);
void CLayer_setLegend(LayerInternal* h, int mode);
void CLayer_setLegendOrder(LayerInternal* h, int dataSetOrder, int layerOrder);
const char* CLayer_getLegendIcon(LayerInternal* h, int dataSetNo);
void CLayer_setDataCombineMethod(LayerInternal* h, int method);
DataSetInternal* CLayer_addDataSet(LayerInternal* h, const double* data, int count, int color, const char* name);
void CLayer_addDataGroup(LayerInternal* h, const char* name);
void CLayer_addExtraField(LayerInternal* h, const char* const* texts, int count);
void CLayer_addExtraField2(LayerInternal* h, const double* numbers, int count);
DataSetInternal* CLayer_getDataSet(LayerInternal* h, int dataSet);
DataSetInternal* CLayer_getDataSetByZ(LayerInternal* h, int z);
int CLayer_getDataSetCount(LayerInternal* h);
void CLayer_setUseYAxis2(LayerInternal* h, bool b);
void CLayer_setUseYAxis(LayerInternal* h, const AxisInternal* axis);
void CLayer_setBaseLine(LayerInternal* h, double baseLine);
void CLayer_setXData(LayerInternal* h, const double* data, int count);
void CLayer_setXData2(LayerInternal* h, double minValue, double maxValue);
double CLayer_getXPosition(LayerInternal* h, int i);
void CLayer_alignLayer(LayerInternal* h, const LayerInternal* layer, int dataSet);
int CLayer_getXCoor(LayerInternal* h, double value);
int CLayer_getYCoor(LayerInternal* h, double value, bool yAxis);
int CLayer_getYCoor2(LayerInternal* h, double value, const AxisInternal* yAxis);
double CLayer_getNearestXValue(LayerInternal* h, double xCoor);
int CLayer_getXIndexOf(LayerInternal* h, double xValue, double tolerance);
int CLayer_xZoneColor(LayerInternal* h, double threshold, int belowColor, int aboveColor);
int CLayer_yZoneColor(LayerInternal* h, double threshold, int belowColor, int aboveColor, bool yAxis);
int CLayer_yZoneColor2(LayerInternal* h, double threshold, int belowColor, int aboveColor, const AxisInternal* yAxis);
const char* CLayer_getImageCoor(LayerInternal* h, int dataSet, int dataItem, int offsetX, int offsetY);
const char* CLayer_getImageCoor2(LayerInternal* h, int dataItem, int offsetX, int offsetY);
const char* CLayer_getHTMLImageMap(LayerInternal* h, const char* url, const char* queryFormat, const char* extraAttr,
                                   int offsetX, int offsetY);
void CLayer_setHTMLImageMap(LayerInternal* h, const char* url, const char* queryFormat, const char* extraAttr);
void CLayer_setDataLabelFormat(LayerInternal* h, const char* formatString);
TextBoxInternal* CLayer_setDataLabelStyle(LayerInternal* h, const char* font, double fontSize, int fontColor,
                                          double fontAngle);
void CLayer_setAggregateLabelFormat(LayerInternal* h, const char* formatString);
TextBoxInternal* CLayer_setAggregateLabelStyle(LayerInternal* h, const char* font, double fontSize, int fontColor,
                                               double fontAngle);
TextBoxInternal* CLayer_addCustomDataLabel(LayerInternal* h, int dataSet, int dataItem, const char* label,
                                           const char* font, double fontSize, int fontColor, double fontAngle);
TextBoxInternal* CLayer_addCustomAggregateLabel(LayerInternal* h, int dataItem, const char* label, const char* font,
                                                double fontSize, int fontColor, double fontAngle);
TextBoxInternal* CLayer_addCustomGroupLabel(LayerInternal* h, int dataGroup, int dataItem, const char* label,
                                            const char* font, double fontSize, int fontColor, double fontAngle);

}  // extern "C"
