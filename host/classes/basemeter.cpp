#include "api/wrappers/meter.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::BaseMeter;

// clang-format off
const MethodTable BaseMeterMethods(BaseMeterClass, {
    method<overload<double, double, double, double, double>(&BaseMeter::setScale)>(
        "setScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, "
        "minorTickInc as double = 0, microTickInc as double = 0)"),
    method<overload<double, double, StringArray>(&BaseMeter::setScale)>(
        "setScale(lowerLimit as double, upperLimit as double, labels() as string)"),
    method<overload<double, double, DoubleArray, const char*>(&BaseMeter::setScale), nullIfEmpty(3)>(
        "setScale(lowerLimit as double, upperLimit as double, labels() as double, formatstring as string = \"\")"),
    method("setTickLength(majorLen as integer)", [](BaseMeter& m, int majorLen) { m.setTickLength(majorLen); }),
    method(
        "setTickLength(majorLen as integer, minorLen as integer)",
        [](BaseMeter& m, int majorLen, int minorLen) { m.setTickLength(majorLen, minorLen); }),
    method<&BaseMeter::setTickLength>("setTickLength(majorLen as integer, minorLen as integer, microLen as integer)"),
    method<&BaseMeter::setLineWidth>(
        "setLineWidth(axisWidth as integer, majorTickWidth as integer = 1, minorTickWidth as integer = 1, "
        "microTickWidth as integer = 1)"),
    method<&BaseMeter::setMeterColors>(
        "setMeterColors(axisColor as integer, labelColor as integer = -1, tickColor as integer = -1)",
        "setMeterColors(axisColor as color, labelColor as color, tickColor as color)"),
    method<&BaseMeter::setLabelPos>("setLabelPos(labelInside as boolean, labelOffset as integer = 0)"),
    method<&BaseMeter::setLabelFormat, nullIfEmpty(0)>("setLabelFormat(mainLabelFormat as string)"),
    method<&BaseMeter::setLabelStyle, nullIfEmpty(0)>(
        "setLabelStyle(font as string = \"\", fontsize as double = -1, fontcolor as integer = &hffff0002, "
        "fontAngle as double = 0) as ZVTextBoxRuv",
        "setLabelStyle(font as string, fontsize as double, fontcolor as color, "
        "fontAngle as double = 0) as ZVTextBoxRuv"),
    method<&BaseMeter::addLabel, nullIfEmpty(1)>("addLabel(v as double, label as string)"),
    method<&BaseMeter::getLabel>("getLabel(v as double) as string"),
    method<&BaseMeter::getCoor>("getCoor(v as double) as integer"),
    method("getTicks as ZVArrayRuv", [](BaseMeter& m) { return ArrayObject{m.getTicks()}; }),
    method<&BaseMeter::addPointer>(
        "addPointer(value as double, fillColor as integer = &hffff0001, "
        "edgeColor as integer = -1) as ZVMeterPointerRuv",
        "addPointer(value as double, fillColor as color, edgeColor as color) as ZVMeterPointerRuv"),
});
// clang-format on

}  // namespace
}  // namespace zovella
