#include "api/flat/layer.h"

#include <zovella/dataset.h>
#include <zovella/layer.h>

void CDataSet_setData(DataSetInternal* h, const double* data, int count) { h->setData({count, data}); }

double CDataSet_getValue(DataSetInternal* h, int i) { return h->getValue(i); }

double CDataSet_getPosition(DataSetInternal* h, int i) { return h->getPosition(i); }

void CDataSet_setDataName(DataSetInternal* h, const char* name) { h->setDataName(name); }

const char* CDataSet_getDataName(DataSetInternal* h) { return h->getDataName(); }

void CDataSet_setDataColor(DataSetInternal* h, int dataColor, int edgeColor, int shadowColor, int shadowEdgeColor) {
    h->setDataColor(dataColor, edgeColor, shadowColor, shadowEdgeColor);
}

int CDataSet_getDataColor(DataSetInternal* h) { return h->getDataColor(); }

void CDataSet_setLineWidth(DataSetInternal* h, int width) { h->setLineWidth(width); }

void CDataSet_setDataSymbol(DataSetInternal* h, int symbol, int size, int fillColor, int edgeColor, int lineWidth) {
    h->setDataSymbol(symbol, size, fillColor, edgeColor, lineWidth);
}

void CDataSet_setDataSymbol2(DataSetInternal* h, const char* imageFile) { h->setDataSymbol(imageFile); }

void CDataSet_setDataSymbol3(DataSetInternal* h, const DrawAreaInternal* symbol) { h->setDataSymbol(symbol); }

void CDataSet_setDataSymbol4(DataSetInternal* h, const int* polygon, int count, int size, int fillColor,
                             int edgeColor) {
    h->setDataSymbol({count, polygon}, size, fillColor, edgeColor);
}

const char* CDataSet_getLegendIcon(DataSetInternal* h) { return h->getLegendIcon(); }

void CDataSet_setDataLabelFormat(DataSetInternal* h, const char* formatString) { h->setDataLabelFormat(formatString); }

TextBoxInternal* CDataSet_setDataLabelStyle(DataSetInternal* h, const char* font, double fontSize, int fontColor,
                                            double fontAngle) {
    return h->setDataLabelStyle(font, fontSize, fontColor, fontAngle);
}

void CDataSet_setUseYAxis2(DataSetInternal* h, bool b) { h->setUseYAxis2(b); }

void CDataSet_setUseYAxis(DataSetInternal* h, const AxisInternal* axis) { h->setUseYAxis(axis); }

const AxisInternal* CDataSet_getUseYAxis(DataSetInternal* h) { return h->getUseYAxis(); }

void CLayer_set3D(LayerInternal* h, int d, int zGap) { h->set3D(d, zGap); }

void CLayer_setLineWidth(LayerInternal* h, int width) { h->setLineWidth(width); }

void CLayer_setBorderColor(LayerInternal* h, int color, int lightingEffect) {
    h->setBorderColor(color, lightingEffect);
}

void CLayer_moveFront(LayerInternal* h, LayerInternal* layer) { h->moveFront(layer); }

void CLayer_moveBack(LayerInternal* h, LayerInternal* layer) { h->moveBack(layer); }

void CLayer_setLegend(LayerInternal* h, int mode) { h->setLegend(mode); }

void CLayer_setLegendOrder(LayerInternal* h, int dataSetOrder, int layerOrder) {
    h->setLegendOrder(dataSetOrder, layerOrder);
}

const char* CLayer_getLegendIcon(LayerInternal* h, int dataSetNo) { return h->getLegendIcon(dataSetNo); }

void CLayer_setDataCombineMethod(LayerInternal* h, int method) { h->setDataCombineMethod(method); }

DataSetInternal* CLayer_addDataSet(LayerInternal* h, const double* data, int count, int color, const char* name) {
    return h->addDataSet({count, data}, color, name);
}

void CLayer_addDataGroup(LayerInternal* h, const char* name) { h->addDataGroup(name); }

void CLayer_addExtraField(LayerInternal* h, const char* const* texts, int count) { h->addExtraField({count, texts}); }

void CLayer_addExtraField2(LayerInternal* h, const double* numbers, int count) { h->addExtraField({count, numbers}); }

DataSetInternal* CLayer_getDataSet(LayerInternal* h, int dataSet) { return h->getDataSet(dataSet); }

DataSetInternal* CLayer_getDataSetByZ(LayerInternal* h, int z) { return h->getDataSetByZ(z); }

int CLayer_getDataSetCount(LayerInternal* h) { return h->getDataSetCount(); }

void CLayer_setUseYAxis2(LayerInternal* h, bool b) { h->setUseYAxis2(b); }

void CLayer_setUseYAxis(LayerInternal* h, const AxisInternal* axis) { h->setUseYAxis(axis); }

void CLayer_setBaseLine(LayerInternal* h, double baseLine) { h->setBaseLine(baseLine); }

void CLayer_setXData(LayerInternal* h, const double* data, int count) { h->setXData({count, data}); }

void CLayer_setXData2(LayerInternal* h, double minValue, double maxValue) { h->setXData(minValue, maxValue); }

double CLayer_getXPosition(LayerInternal* h, int i) { return h->getXPosition(i); }

void CLayer_alignLayer(LayerInternal* h, const LayerInternal* layer, int dataSet) { h->alignLayer(layer, dataSet); }

int CLayer_getXCoor(LayerInternal* h, double value) { return h->getXCoor(value); }

int CLayer_getYCoor(LayerInternal* h, double value, bool yAxis) { return h->getYCoor(value, yAxis); }

int CLayer_getYCoor2(LayerInternal* h, double value, const AxisInternal* yAxis) { return h->getYCoor(value, yAxis); }

double CLayer_getNearestXValue(LayerInternal* h, double xCoor) { return h->getNearestXValue(xCoor); }

int CLayer_getXIndexOf(LayerInternal* h, double xValue, double tolerance) { return h->getXIndexOf(xValue, tolerance); }

int CLayer_xZoneColor(LayerInternal* h, double threshold, int belowColor, int aboveColor) {
    return h->xZoneColor(threshold, belowColor, aboveColor);
}

int CLayer_yZoneColor(LayerInternal* h, double threshold, int belowColor, int aboveColor, bool yAxis) {
    return h->yZoneColor(threshold, belowColor, aboveColor, yAxis);
}

int CLayer_yZoneColor2(LayerInternal* h, double threshold, int belowColor, int aboveColor, const AxisInternal* yAxis) {
    return h->yZoneColor(threshold, belowColor, aboveColor, yAxis);
}

const char* CLayer_getImageCoor(LayerInternal* h, int dataSet, int dataItem, int offsetX, int offsetY) {
    return h->getImageCoor(dataSet, dataItem, offsetX, offsetY);
}

const char* CLayer_getImageCoor2(LayerInternal* h, int dataItem, int offsetX, int offsetY) {
    return h->getImageCoor2(dataItem, offsetX, offsetY);
}

const char* CLayer_getHTMLImageMap(LayerInternal* h, const char* url, const char* queryFormat, const char* extraAttr,
                                   int offsetX, int offsetY) {
    return h->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
}

void CLayer_setHTMLImageMap(LayerInternal* h, const char* url, const char* queryFormat, const char* extraAttr) {
    h->setHTMLImageMap(url, queryFormat, extraAttr);
}

void CLayer_setDataLabelFormat(LayerInternal* h, const char* formatString) { h->setDataLabelFormat(formatString); }

TextBoxInternal* CLayer_setDataLabelStyle(LayerInternal* h, const char* font, double fontSize, int fontColor,
                                          double fontAngle) {
    return h->setDataLabelStyle(font, fontSize, fontColor, fontAngle);
}

void CLayer_setAggregateLabelFormat(LayerInternal* h, const char* formatString) {
    h->setAggregateLabelFormat(formatString);
}

TextBoxInternal* CLayer_setAggregateLabelStyle(LayerInternal* h, const char* font, double fontSize, int fontColor,
                                               double fontAngle) {
    return h->setAggregateLabelStyle(font, fontSize, fontColor, fontAngle);
}

TextBoxInternal* CLayer_addCustomDataLabel(LayerInternal* h, int dataSet, int dataItem, const char* label,
                                           const char* font, double fontSize, int fontColor, double fontAngle) {
    return h->addCustomDataLabel(dataSet, dataItem, label, font, fontSize, fontColor, fontAngle);
}

TextBoxInternal* CLayer_addCustomAggregateLabel(LayerInternal* h, int dataItem, const char* label, const char* font,
                                                double fontSize, int fontColor, double fontAngle) {
    return h->addCustomAggregateLabel(dataItem, label, font, fontSize, fontColor, fontAngle);
}

TextBoxInternal* CLayer_addCustomGroupLabel(LayerInternal* h, int dataGroup, int dataItem, const char* label,
                                            const char* font, double fontSize, int fontColor, double fontAngle) {
    return h->addCustomGroupLabel(dataGroup, dataItem, label, font, fontSize, fontColor, fontAngle);
}
