#pragma once

// The wrappers of data sets and of what all XY layers share.
// The operations are described in <zovella/layer.h>.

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
    void setDataColor(int dataColor, int edgeColor = -1, int shadowColor = -1, int shadowEdgeColor = -1) {
        CDataSet_setDataColor(handle_, dataColor, edgeColor, shadowColor, shadowEdgeColor);
    }
    int getDataColor() const { return CDataSet_getDataColor(handle_); }
    void setDataSymbol(int symbol, int size = 5, int fillColor = -1, int edgeColor = -1, int lineWidth = 1) {
        CDataSet_setDataSymbol(handle_, symbol, size, fillColor, edgeColor, lineWidth);
    }
    void setDataSymbol(const char* path) { CDataSet_setDataSymbol2(handle_, path); }
    void setDataSymbol(const DrawArea* image) { CDataSet_setDataSymbol3(handle_, handleOf(image)); }
    void setDataSymbol(IntArray polygon, int size = 11, int fillColor = -1, int edgeColor = -1) {
        CDataSet_setDataSymbol4(handle_, polygon.data, polygon.len, size, fillColor, edgeColor);
    }
    const char* getLegendIcon() const { return CDataSet_getLegendIcon(handle_); }
    void setLineWidth(int width) { CDataSet_setLineWidth(handle_, width); }
    void setDataLabelFormat(const char* formatString) { CDataSet_setDataLabelFormat(handle_, formatString); }
    TextBox* setDataLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor,
                               double fontAngle = 0) {
        return keep<TextBox>(CDataSet_setDataLabelStyle(handle_, font, fontSize, fontColor, fontAngle));
    }
    void setUseYAxis2(bool useSecondary = true) { CDataSet_setUseYAxis2(handle_, useSecondary); }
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

    void set3D(int depth = -1, int zGap = 0) { CLayer_set3D(handle_, depth, zGap); }
    void setLineWidth(int width) { CLayer_setLineWidth(handle_, width); }
    void setBorderColor(int color, int lightingEffect = 0) { CLayer_setBorderColor(handle_, color, lightingEffect); }
    void setLegend(int mode) { CLayer_setLegend(handle_, mode); }
    void setLegendOrder(int dataSetOrder, int layerOrder = -1) {
        CLayer_setLegendOrder(handle_, dataSetOrder, layerOrder);
    }
    const char* getLegendIcon(int dataSet) { return CLayer_getLegendIcon(handle_, dataSet); }
    void moveFront(Layer* layer = nullptr) { CLayer_moveFront(handle_, handleOf(layer)); }
    void moveBack(Layer* layer = nullptr) { CLayer_moveBack(handle_, handleOf(layer)); }
    void setDataCombineMethod(int method) { CLayer_setDataCombineMethod(handle_, method); }
    DataSet* addDataSet(DoubleArray data, int color = -1, const char* name = nullptr) {
        return regDataSet(CLayer_addDataSet(handle_, data.data, data.len, color, name));
    }
    void addDataGroup(const char* name = nullptr) { CLayer_addDataGroup(handle_, name); }
    void addExtraField(StringArray texts) { CLayer_addExtraField(handle_, texts.data, texts.len); }
    void addExtraField(DoubleArray values) { CLayer_addExtraField2(handle_, values.data, values.len); }
    DataSet* getDataSet(int dataSet) { return regDataSet(CLayer_getDataSet(handle_, dataSet)); }
    DataSet* getDataSetByZ(int z) { return regDataSet(CLayer_getDataSetByZ(handle_, z)); }
    int getDataSetCount() const { return CLayer_getDataSetCount(handle_); }
    void setUseYAxis2(bool useSecondary = true) { CLayer_setUseYAxis2(handle_, useSecondary); }
    void setUseYAxis(const Axis* axis) { CLayer_setUseYAxis(handle_, handleOf(axis)); }
    void setXData(DoubleArray xData) { CLayer_setXData(handle_, xData.data, xData.len); }
    void setXData(double minValue, double maxValue) { CLayer_setXData2(handle_, minValue, maxValue); }
    double getXPosition(int i) const { return CLayer_getXPosition(handle_, i); }
    double getNearestXValue(double target) const { return CLayer_getNearestXValue(handle_, target); }
    int getXIndexOf(double xValue, double tolerance = 0) const {
        return CLayer_getXIndexOf(handle_, xValue, tolerance);
    }
    void alignLayer(const Layer* layer, int dataSet) { CLayer_alignLayer(handle_, handleOf(layer), dataSet); }
    void setBaseLine(double baseLine) { CLayer_setBaseLine(handle_, baseLine); }
    int getXCoor(double v) const { return CLayer_getXCoor(handle_, v); }
    int getYCoor(double v, bool primary = true) const { return CLayer_getYCoor(handle_, v, primary); }
    int getYCoor(double v, const Axis* axis) const { return CLayer_getYCoor2(handle_, v, handleOf(axis)); }
    int xZoneColor(double threshold, int belowColor, int aboveColor) {
        return CLayer_xZoneColor(handle_, threshold, belowColor, aboveColor);
    }
    int yZoneColor(double threshold, int belowColor, int aboveColor, bool primary = true) {
        return CLayer_yZoneColor(handle_, threshold, belowColor, aboveColor, primary);
    }
    int yZoneColor(double threshold, int belowColor, int aboveColor, const Axis* axis) {
        return CLayer_yZoneColor2(handle_, threshold, belowColor, aboveColor, handleOf(axis));
    }
    const char* getImageCoor(int dataSet, int dataItem = -0x7FFFFFFF, int offsetX = 0, int offsetY = 0) {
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
