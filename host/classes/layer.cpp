#include "api/wrappers/layer.h"
#include "api/wrappers/arraymath.h"
#include "host/chartblock.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::Layer;

int yCoorOn(Layer& l, double value, const abc::Axis* axis) {
    return axis ? l.getYCoor(value, axis) : l.getYCoor(value, true);
}

int yZoneColorOn(Hosted<Layer> self, double threshold, int below, int above, Hosted<abc::Axis> axis) {
    if (!axis.wrapper) return self->yZoneColor(threshold, below, above, true);
    if (!keepLendersAlive(self.owner(), {keeperOfAxis(axis.object)})) return kTransparent;
    return self->yZoneColor(threshold, below, above, axis.wrapper);
}

void setUseYAxis(Hosted<Layer> self, Hosted<abc::Axis> axis) {
    if (keepLendersAlive(self.owner(), {keeperOfAxis(axis.object)})) self->setUseYAxis(axis.wrapper);
}

void alignLayer(Hosted<Layer> self, Hosted<Layer> layer, int dataSet) {
    if (keepLendersAlive(self.owner(), {keeperOfLayer(layer.object)})) self->alignLayer(layer.wrapper, dataSet);
}

void setXDataFromObject(Layer& l, const abc::ArrayMath* data) {
    if (data) l.setXData(data->result());
}

// clang-format off
const MethodTable LayerMethods(LayerClass, {
    // Coordinates
    method<&Layer::getXIndexOf>("getXIndexOf(xValue as double, tolerance as double = 0) as integer"),
    method<&Layer::getNearestXValue>("getNearestXValue(target as double) as double"),
    method<&Layer::getXPosition>("getXPosition(i as integer) as double"),
    method<&Layer::getXCoor>("getXCoor(value as double) as integer"),
    method<overload<double, bool>(&Layer::getYCoor)>("getYCoor(value as double, axis as boolean=true) as integer"),
    method<yCoorOn>("getYCoor(value as double, axis as ZVAxisRuv) as integer"),

    // Data
    method<&Layer::getDataSetCount>("getDataSetCount as integer"),
    method<&Layer::getDataSet>("getDataSet(dataSet as integer) as ZVDataSetRuv"),
    method<&Layer::getDataSetByZ>("getDataSetByZ(z as integer) as ZVDataSetRuv"),
    method<&Layer::addDataSet, nullIfEmpty(2)>(
        "addDataSet(data() as double, colorvalue as integer = -1, name as string = \"\") as ZVDataSetRuv",
        "addDataSet(data() as double, colorvalue as color, name as string = \"\") as ZVDataSetRuv"),
    method(
        "addDataSet(data as ZVArrayRuv, colorvalue as integer = -1, name as string = \"\") as ZVDataSetRuv",
        "addDataSet(data as ZVArrayRuv, colorvalue as color, name as string = \"\") as ZVDataSetRuv",
        [](Layer& l, ArrayObject data, int color, OptionalText name) { return l.addDataSet(data, color, name); }),
    method<&Layer::addDataGroup>("addDataGroup(name as string)"),
    method<&Layer::setDataCombineMethod>("setDataCombineMethod(m as integer)"),
    method<overload<DoubleArray>(&Layer::setXData)>("setXData(data() as double)"),
    method("setXData(dates() as date)", [](Layer& l, DateArray dates) { l.setXData(dates); }),
    method<setXDataFromObject>("setXData(data as ZVArrayRuv)"),
    method<overload<double, double>(&Layer::setXData)>("setXData(minValue as double, maxValue as double)"),
    method<overload<StringArray>(&Layer::addExtraField)>("addExtraField(texts() as string)"),
    method<overload<DoubleArray>(&Layer::addExtraField)>("addExtraField(numbers() as double)"),

    // Placement and look
    method<setUseYAxis>("setUseYAxis(axis as ZVAxisRuv)"),
    method<&Layer::setUseYAxis2>("setUseYAxis2(b as boolean=true)"),
    method<alignLayer>("alignLayer(layer as ZVLayerRuv, dataSet as integer)"),
    method<&Layer::moveBack>("moveBack(layer as ZVLayerRuv=nil)"),
    method<&Layer::moveFront>("moveFront(layer as ZVLayerRuv=nil)"),
    method<&Layer::setBaseLine>("setBaseLine(BaseLine as double)"),
    method<&Layer::setLineWidth>("setLineWidth(w as integer)"),
    method<&Layer::setBorderColor>(
        "setBorderColor(colorvalue as integer, lightingEffect as integer = 0)",
        "setBorderColor(colorvalue as color, lightingEffect as integer = 0)"),
    method<&Layer::set3D>("set3D(d as integer = -1, zGap as integer = 0)"),
    method<&Layer::setLegend>("setLegend(m as integer)"),
    method<&Layer::setLegendOrder>("setLegendOrder(dataSetOrder as integer, layerOrder as integer = -1)"),
    method<&Layer::getLegendIcon>("getLegendIcon(dataSetNo as integer) as string"),
    method<&Layer::xZoneColor>(
        "xZoneColor(threshold as double, belowColor as integer, aboveColor as integer) as integer",
        "xZoneColor(threshold as double, belowColor as color, aboveColor as color) as integer"),
    method<overload<double, int, int, bool>(&Layer::yZoneColor)>(
        "yZoneColor(threshold as double, belowColor as integer, aboveColor as integer, "
        "yAxis as boolean=true) as integer",
        "yZoneColor(threshold as double, belowColor as color, aboveColor as color, yAxis as boolean=true) as integer"),
    method<yZoneColorOn>(
        "yZoneColor(threshold as double, belowColor as integer, aboveColor as integer, yAxis as ZVAxisRuv) as integer",
        "yZoneColor(threshold as double, belowColor as color, aboveColor as color, yAxis as ZVAxisRuv) as integer"),

    // Labels
    method<&Layer::setDataLabelFormat, nullIfEmpty(0)>("setDataLabelFormat(formatString as string)"),
    method<&Layer::setAggregateLabelFormat, nullIfEmpty(0)>("setAggregateLabelFormat(formatString as string)"),
    // Unlike the other colour forms, this one keeps the defaults of the font and the size: host programs are given the
    // declaration as it stands, and the two defaults serve no call, since the colour after them must be given.
    method<&Layer::setDataLabelStyle, nullIfEmpty(0)>(
        "setDataLabelStyle(font as string = \"\", fontSize as double = 8, fontcolor as integer = &hffff0002, "
        "fontAngle as double = 0) as ZVTextBoxRuv",
        "setDataLabelStyle(font as string = \"\", fontSize as double = 8, fontcolor as color, "
        "fontAngle as double = 0) as ZVTextBoxRuv"),
    method<&Layer::setAggregateLabelStyle, nullIfEmpty(0)>(
        "setAggregateLabelStyle(font as string = \"\", fontSize as double = 8, fontcolor as integer = &hffff0002, "
        "fontAngle as double = 0) as ZVTextBoxRuv",
        "setAggregateLabelStyle(font as string, fontSize as double, fontcolor as color, "
        "fontAngle as double = 0) as ZVTextBoxRuv"),
    method<&Layer::addCustomDataLabel, nullIfEmpty(3)>(
        "addCustomDataLabel(dataSet as integer, dataItem as integer, label as string, font as string = \"\", "
        "fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double = 0) as ZVTextBoxRuv",
        "addCustomDataLabel(dataSet as integer, dataItem as integer, label as string, font as string, "
        "fontSize as double, fontColor as color, fontAngle as double = 0) as ZVTextBoxRuv"),
    method<&Layer::addCustomAggregateLabel, nullIfEmpty(2)>(
        "addCustomAggregateLabel(dataItem as integer, label as string, font as string = \"\", "
        "fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double = 0) as ZVTextBoxRuv",
        "addCustomAggregateLabel(dataItem as integer, label as string, font as string, fontSize as double, "
        "fontColor as color, fontAngle as double = 0) as ZVTextBoxRuv"),
    method<&Layer::addCustomGroupLabel, nullIfEmpty(3)>(
        "addCustomGroupLabel(dataGroup as integer, dataItem as integer, label as string, font as string =\"\", "
        "fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double = 0) as ZVTextBoxRuv",
        "addCustomGroupLabel(dataGroup as integer, dataItem as integer, label as string, font as string, "
        "fontSize as double, fontColor as color, fontAngle as double = 0) as ZVTextBoxRuv"),

    // Image maps
    method<&Layer::setHTMLImageMap, nullIfEmpty(1, 2)>(
        "setHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\")"),
    method<&Layer::getHTMLImageMap, nullIfEmpty(1, 2)>(
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string"),
    method<&Layer::getImageCoor>(
        "getImageCoor(dataSet as integer, dataItem as integer = &h80000001, offsetX as integer = 0, "
        "offsetY as integer = 0) as string"),
    method<&Layer::getImageCoor2>(
        "getImageCoor2(dataItem as integer, offsetX as integer = 0, offsetY as integer = 0) as string"),
});
// clang-format on

}  // namespace
}  // namespace zovella
