#include "api/wrappers/pyramidchart.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::PyramidChart;

// clang-format off
const MethodTable PyramidChartMethods(PyramidChartClass, {
    constructor<PyramidChart, int, int, int, int, int>(
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, "
        "edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, "
        "raisedEffect as integer = 0)"),
    method("setData(data() as double)", [](PyramidChart& c, DoubleArray data) { c.setData(data); }),
    method<&PyramidChart::setData>("setData(data() as double, labels() as string)"),
    method<&PyramidChart::setPyramidSize>(
        "setPyramidSize(cx as integer, cy as integer, radius as integer, height as integer)"),
    method<&PyramidChart::setConeSize>(
        "setConeSize(cx as integer, cy as integer, radius as integer, height as integer)"),
    method<&PyramidChart::setFunnelSize>(
        "setFunnelSize(cx as integer, cy as integer, radius as integer, height as integer, "
        "tubeRadius as double = 0.2, tubeHeight as double = 0.3)"),
    method<&PyramidChart::setPyramidSides>("setPyramidSides(noOfSides as integer)"),
    method<&PyramidChart::setViewAngle>(
        "setViewAngle(elevation as double, rotation as double = 0, twist as double = 0)"),
    method<&PyramidChart::setGradientShading>("setGradientShading(startBrightness as double, endBrightness as double)"),
    method<&PyramidChart::setLighting>(
        "setLighting(ambientIntensity as double = 0.5, "
        "diffuseIntensity as double = 0.5,specularIntensity as double = 1, shininess as double = 8)"),
    method<&PyramidChart::setLayerGap>("setLayerGap(layerGap as double)"),
    method<&PyramidChart::setLayerBorder>(
        "setLayerBorder(ColorValue as integer, width as integer = -1)",
        "setLayerBorder(ColorValue as color, width as integer = -1)"),
    method<&PyramidChart::setJoinLine>(
        "setJoinLine(ColorValue as integer, width as integer = -1)",
        "setJoinLine(ColorValue as color, width as integer = -1)"),
    method(
        "setJoinLineGap(pyramidGap as integer)",
        [](PyramidChart& c, int pyramidGap) { c.setJoinLineGap(pyramidGap); }),
    method(
        "setJoinLineGap(pyramidGap as integer, pyramidMargin as integer)",
        [](PyramidChart& c, int pyramidGap, int pyramidMargin) { c.setJoinLineGap(pyramidGap, pyramidMargin); }),
    method<&PyramidChart::setJoinLineGap>(
        "setJoinLineGap(pyramidGap as integer, pyramidMargin as integer, textGap as integer)"),
    // The label setters pass their texts as they are, so that leaving them out empties the label's text and font;
    // C++ gives "{skip}" instead, which keeps the label.
    method<&PyramidChart::setLeftLabel>(
        "setLeftLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = -1, "
        "fontColor as integer = -1) as ZVTextBoxRuv",
        "setLeftLabel(labelTemplate as string, font as string, fontSize as double, "
        "fontColor as color) as ZVTextBoxRuv"),
    method<&PyramidChart::setRightLabel>(
        "setRightLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = -1, "
        "fontColor as integer = -1) as ZVTextBoxRuv",
        "setRightLabel(labelTemplate as string, font as string, fontSize as double, "
        "fontColor as color) as ZVTextBoxRuv"),
    method<&PyramidChart::setCenterLabel>(
        "setCenterLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = -1, "
        "fontColor as integer = -1) as ZVTextBoxRuv",
        "setCenterLabel(labelTemplate as string, font as string, fontSize as double, "
        "fontColor as color) as ZVTextBoxRuv"),
    method<&PyramidChart::getLayer>("getLayer(layerNo as integer) as ZVPyramidLayerRuv"),
});
// clang-format on

}  // namespace
}  // namespace zovella
