#pragma once

// The wrappers of data sets and of what all XY layers share.
// The operations are described in <zovella/dataset.h>, <zovella/layer.h>.

#include "api/flat/layer.h"
#include "api/wrappers/axis.h"
#include "api/wrappers/drawarea.h"
#include "api/wrappers/drawobj.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Wraps `::DataSet`.
class DataSet : public AutoDestroy, protected GarbageContainer {
public:
    explicit DataSet(DataSetInternal* h) : handle_(h) {}
    DataSetInternal* handle() const { return handle_; }

    void setData(DoubleArray data) { CDataSet_setData(handle_, data.data, data.len); }
    double getValue(int i) const { return CDataSet_getValue(handle_, i); }
    double getPosition(int i) const { return CDataSet_getPosition(handle_, i); }
    void setDataName(const char* name) { CDataSet_setDataName(handle_, name); }
    const char* getDataName() const { return CDataSet_getDataName(handle_); }
    void setDataColor(int dataColor, int edgeColor = kAutoColor, int shadowColor = kAutoColor,
                      int shadowEdgeColor = kAutoColor) {
        CDataSet_setDataColor(handle_, dataColor, edgeColor, shadowColor, shadowEdgeColor);
    }
    int getDataColor() const { return CDataSet_getDataColor(handle_); }
    void setLineWidth(int width) { CDataSet_setLineWidth(handle_, width); }
    void setDataSymbol(int symbol, int size = 5, int fillColor = kAutoColor, int edgeColor = kAutoColor,
                       int lineWidth = 1) {
        CDataSet_setDataSymbol(handle_, symbol, size, fillColor, edgeColor, lineWidth);
    }
    void setDataSymbol(const char* imageFile) { CDataSet_setDataSymbol2(handle_, imageFile); }
    void setDataSymbol(const DrawArea* symbol) { CDataSet_setDataSymbol3(handle_, handleOf(symbol)); }
    void setDataSymbol(IntArray polygon, int size = 11, int fillColor = kAutoColor, int edgeColor = kAutoColor) {
        CDataSet_setDataSymbol4(handle_, polygon.data, polygon.len, size, fillColor, edgeColor);
    }
    const char* getLegendIcon() const { return CDataSet_getLegendIcon(handle_); }
    void setDataLabelFormat(const char* formatString) { CDataSet_setDataLabelFormat(handle_, formatString); }
    TextBox* setDataLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor,
                               double fontAngle = 0) {
        return keep<TextBox>(CDataSet_setDataLabelStyle(handle_, font, fontSize, fontColor, fontAngle));
    }
    void setUseYAxis2(bool b = true) { CDataSet_setUseYAxis2(handle_, b); }
    void setUseYAxis(const Axis* axis) { CDataSet_setUseYAxis(handle_, handleOf(axis)); }
    /// Gives the same wrapper for as long as the data set stays on the same axis.
    Axis* getUseYAxis() { return keepCached(yAxis_, const_cast<AxisInternal*>(CDataSet_getUseYAxis(handle_))); }

private:
    DataSetInternal* handle_;
    Axis* yAxis_ = nullptr;
};

/// Wraps `::Layer`.
class Layer : public AutoDestroy, protected GarbageContainer {
public:
    explicit Layer(LayerInternal* h) : handle_(h) {}
    LayerInternal* handle() const { return handle_; }

    void set3D(int d = -1, int zGap = 0) { CLayer_set3D(handle_, d, zGap); }
    void setLineWidth(int width) { CLayer_setLineWidth(handle_, width); }
    void setBorderColor(int color, int lightingEffect = 0) { CLayer_setBorderColor(handle_, color, lightingEffect); }
    void moveFront(Layer* layer = nullptr) { CLayer_moveFront(handle_, handleOf(layer)); }
    void moveBack(Layer* layer = nullptr) { CLayer_moveBack(handle_, handleOf(layer)); }
    void setLegend(int mode) { CLayer_setLegend(handle_, mode); }
    void setLegendOrder(int dataSetOrder, int layerOrder = -1) {
        CLayer_setLegendOrder(handle_, dataSetOrder, layerOrder);
    }
    const char* getLegendIcon(int dataSetNo) { return CLayer_getLegendIcon(handle_, dataSetNo); }
    void setDataCombineMethod(int method) { CLayer_setDataCombineMethod(handle_, method); }
    DataSet* addDataSet(DoubleArray data, int color = kAutoColor, const char* name = nullptr) {
        return regDataSet(CLayer_addDataSet(handle_, data.data, data.len, color, name));
    }
    void addDataGroup(const char* name = nullptr) { CLayer_addDataGroup(handle_, name); }
    void addExtraField(StringArray texts) { CLayer_addExtraField(handle_, texts.data, texts.len); }
    void addExtraField(DoubleArray numbers) { CLayer_addExtraField2(handle_, numbers.data, numbers.len); }
    DataSet* getDataSet(int dataSet) { return regDataSet(CLayer_getDataSet(handle_, dataSet)); }
    DataSet* getDataSetByZ(int z) { return regDataSet(CLayer_getDataSetByZ(handle_, z)); }
    int getDataSetCount() const { return CLayer_getDataSetCount(handle_); }
    void setUseYAxis2(bool b = true) { CLayer_setUseYAxis2(handle_, b); }
    void setUseYAxis(const Axis* axis) { CLayer_setUseYAxis(handle_, handleOf(axis)); }
    void setBaseLine(double baseLine) { CLayer_setBaseLine(handle_, baseLine); }
    void setXData(DoubleArray data) { CLayer_setXData(handle_, data.data, data.len); }
    void setXData(double minValue, double maxValue) { CLayer_setXData2(handle_, minValue, maxValue); }
    double getXPosition(int i) const { return CLayer_getXPosition(handle_, i); }
    void alignLayer(const Layer* layer, int dataSet) { CLayer_alignLayer(handle_, handleOf(layer), dataSet); }
    int getXCoor(double value) const { return CLayer_getXCoor(handle_, value); }
    int getYCoor(double value, bool yAxis) const { return CLayer_getYCoor(handle_, value, yAxis); }
    int getYCoor(double value, const Axis* yAxis = nullptr) const {
        return CLayer_getYCoor2(handle_, value, handleOf(yAxis));
    }
    double getNearestXValue(double xCoor) const { return CLayer_getNearestXValue(handle_, xCoor); }
    int getXIndexOf(double xValue, double tolerance = 0) const {
        return CLayer_getXIndexOf(handle_, xValue, tolerance);
    }
    int xZoneColor(double threshold, int belowColor, int aboveColor) {
        return CLayer_xZoneColor(handle_, threshold, belowColor, aboveColor);
    }
    int yZoneColor(double threshold, int belowColor, int aboveColor, bool yAxis) {
        return CLayer_yZoneColor(handle_, threshold, belowColor, aboveColor, yAxis);
    }
    int yZoneColor(double threshold, int belowColor, int aboveColor, const Axis* yAxis = nullptr) {
        return CLayer_yZoneColor2(handle_, threshold, belowColor, aboveColor, handleOf(yAxis));
    }
    const char* getImageCoor(int dataSet, int dataItem, int offsetX = 0, int offsetY = 0) {
        return CLayer_getImageCoor(handle_, dataSet, dataItem, offsetX, offsetY);
    }
    const char* getImageCoor2(int dataItem, int offsetX = 0, int offsetY = 0) {
        return CLayer_getImageCoor2(handle_, dataItem, offsetX, offsetY);
    }
    const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr, const char* extraAttr = nullptr,
                                int offsetX = 0, int offsetY = 0) {
        return CLayer_getHTMLImageMap(handle_, url, queryFormat, extraAttr, offsetX, offsetY);
    }
    void setHTMLImageMap(const char* url, const char* queryFormat = nullptr, const char* extraAttr = nullptr) {
        CLayer_setHTMLImageMap(handle_, url, queryFormat, extraAttr);
    }
    void setDataLabelFormat(const char* formatString) { CLayer_setDataLabelFormat(handle_, formatString); }
    TextBox* setDataLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor,
                               double fontAngle = 0) {
        return keep<TextBox>(CLayer_setDataLabelStyle(handle_, font, fontSize, fontColor, fontAngle));
    }
    void setAggregateLabelFormat(const char* formatString) { CLayer_setAggregateLabelFormat(handle_, formatString); }
    TextBox* setAggregateLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor,
                                    double fontAngle = 0) {
        return keep<TextBox>(CLayer_setAggregateLabelStyle(handle_, font, fontSize, fontColor, fontAngle));
    }
    TextBox* addCustomDataLabel(int dataSet, int dataItem, const char* label, const char* font = nullptr,
                                double fontSize = 8, int fontColor = kTextColor, double fontAngle = 0) {
        return keep<TextBox>(
            CLayer_addCustomDataLabel(handle_, dataSet, dataItem, label, font, fontSize, fontColor, fontAngle));
    }
    TextBox* addCustomAggregateLabel(int dataItem, const char* label, const char* font = nullptr, double fontSize = 8,
                                     int fontColor = kTextColor, double fontAngle = 0) {
        return keep<TextBox>(
            CLayer_addCustomAggregateLabel(handle_, dataItem, label, font, fontSize, fontColor, fontAngle));
    }
    TextBox* addCustomGroupLabel(int dataGroup, int dataItem, const char* label, const char* font = nullptr,
                                 double fontSize = 8, int fontColor = kTextColor, double fontAngle = 0) {
        return keep<TextBox>(
            CLayer_addCustomGroupLabel(handle_, dataGroup, dataItem, label, font, fontSize, fontColor, fontAngle));
    }

    /// The one wrapper of a data set of this layer, made on first use. Null for a null handle.
    DataSet* regDataSet(DataSetInternal* dataSet) { return keepOnce(dataSets_, dataSet); }

private:
    LayerInternal* handle_;
    Registry<DataSet> dataSets_;
};

}  // namespace abc
