#include "api/wrappers/polarchart.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::AngularAxis;

// clang-format off
const MethodTable AngularAxisMethods(AngularAxisClass, {
    method<overload<double, double, double, double>(&AngularAxis::setLinearScale)>(
        "setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, "
        "minorTickInc as double = 0)"),
    method<overload<double, double, StringArray>(&AngularAxis::setLinearScale)>(
        "setLinearScale(lowerLimit as double, upperLimit as double, labels() as string)"),
    method<overload<StringArray>(&AngularAxis::setLabels)>("setLabels(labels() as string) as ZVTextBoxRuv"),
    method<overload<DoubleArray, const char*>(&AngularAxis::setLabels), nullIfEmpty(1)>(
        "setLabels(labels() as double, formatString as string = \"\") as ZVTextBoxRuv"),
    method<&AngularAxis::addLabel>("addLabel(pos as double, label as string)"),
    method<&AngularAxis::setLabelStyle>(
        "setLabelStyle(font as string = \"bold\", fontsize as double = 8, fontcolor as integer = &hffff0002, "
        "fontAngle as double = 0) as ZVTextBoxRuv"),
    method<&AngularAxis::setLabelGap>("setLabelGap(d as integer)"),
    method<overload<double, double, double, double, int, int>(&AngularAxis::addZone)>(
        "addZone(startValue as double, endValue as double, startRadius as double, endRadius as double, "
        "fillColor as integer, edgeColor as integer)",
        "addZone(startValue as double, endValue as double, startRadius as double, endRadius as double, "
        "fillColor as color, edgeColor as color)"),
    method<overload<double, double, int, int>(&AngularAxis::addZone)>(
        "addZone(startValue as double, endValue as double, fillColor as integer, edgeColor as integer = -1)",
        "addZone(startValue as double, endValue as double, fillColor as color, edgeColor as color)"),
    method<&AngularAxis::getHTMLImageMap, nullIfEmpty(1, 2)>(
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string"),
    method<&AngularAxis::getAxisImageMap, nullIfEmpty(3, 4)>(
        "getAxisImageMap(noOfSegments as integer, mapWidth as integer, url as string, queryFormat as string = \"\", "
        "extraAttr as string = \"\", offsetX as integer = 0, offsetY as integer = 0) as string"),
});
// clang-format on

}  // namespace
}  // namespace zovella
