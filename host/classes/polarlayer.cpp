#include "api/wrappers/polarchart.h"
#include "host/chartblock.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::PolarLayer;

void setPictureSymbol(Hosted<PolarLayer> layer, TAVLpicture picture) {
    if (const abc::DrawArea* symbol = makePictureSymbol(picture, layer.owner())) layer->setDataSymbol(symbol);
}

// clang-format off
const MethodTable PolarLayerMethods(PolarLayerClass, {
    method<&PolarLayer::setData, nullIfEmpty(2)>(
        "setData(data() as double, colorvalue as integer = -1, name as string = \"\")",
        "setData(data() as double, colorvalue as color, name as string = \"\")"),
    method<&PolarLayer::setAngles>("setAngles(data() as double)"),
    method<&PolarLayer::setSymbolScale>("setSymbolScale(data() as double, scaleType as integer = 0)"),
    method<&PolarLayer::setLineWidth>("setLineWidth(w as integer)"),
    method<&PolarLayer::setBorderColor>(
        "setBorderColor(edgeColor as integer)",
        "setBorderColor(edgeColor as color)"),
    method<overload<int, int, int, int, int>(&PolarLayer::setDataSymbol)>(
        "setDataSymbol(symbol as integer, size as integer = 7, fillColor as integer = -1, edgeColor as integer = -1, "
        "lineWidth as integer = 1)",
        "setDataSymbol(symbol as integer, size as integer, fillColor as color, edgeColor as color, "
        "lineWidth as integer = 1)"),
    method<overload<IntArray, int, int, int>(&PolarLayer::setDataSymbol)>(
        "setDataSymbol(polygon() as integer, size as integer = 11, fillcolor as integer = -1, "
        "edgecolor as integer = -1)",
        "setDataSymbol(polygon() as integer, size as integer, fillcolor as color, edgecolor as integer = -1)"),
    method(
        "setDataSymbol(area as ZVDrawAreaRuv)",
        [](Hosted<PolarLayer> l, Hosted<abc::DrawArea> area) {
            if (keepSymbolAlive(l.owner(), area.object)) l->setDataSymbol(area.wrapper);
        }),
    method("setDataSymbol(image as folderitem)", [](PolarLayer& l, FilePath file) { l.setDataSymbol(file.path); }),
    method<setPictureSymbol>("setDataSymbol(pic as Picture)"),
    method<&PolarLayer::setDataLabelFormat>("setDataLabelFormat(formatString as string)"),
    // A polar layer's labels start black in host programs, where C++ starts them in the chart's text colour.
    method<&PolarLayer::setDataLabelStyle, nullIfEmpty(0)>(
        "setDataLabelStyle(font as string = \"\", fontsize as double = 8, fontcolor as integer = 0, "
        "fontangle as double = 0) as ZVTextBoxRuv",
        "setDataLabelStyle(font as string, fontsize as double, fontcolor as color, "
        "fontangle as double = 0) as ZVTextBoxRuv"),
    method<&PolarLayer::addCustomDataLabel, nullIfEmpty(2)>(
        "addCustomDataLabel(i as integer, label as string, font as string = \"\", fontSize as double = 8, "
        "fontColor as integer = &hffff0002, fontAngle as double = 0) as ZVTextBoxRuv",
        "addCustomDataLabel(i as integer, label as string, font as string, fontSize as double, fontColor as color, "
        "fontAngle as double = 0) as ZVTextBoxRuv"),
    method<&PolarLayer::setHTMLImageMap, nullIfEmpty(1, 2)>(
        "setHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\")"),
    method<&PolarLayer::getHTMLImageMap, nullIfEmpty(1, 2)>(
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string"),
    method<&PolarLayer::getImageCoor>(
        "getImageCoor(dataItem as integer, offsetX as integer = 0, offsetY as integer = 0) as string"),
    method<&PolarLayer::setImageMapWidth>("setImageMapWidth(width as integer)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
