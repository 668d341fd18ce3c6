#include "api/wrappers/meter.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::LinearMeter;

// clang-format off
const MethodTable LinearMeterMethods(LinearMeterClass, {
    constructor<LinearMeter, int, int, int, int, int>(
        "Constructor(width as integer, height as integer, bgColor as integer = &hffff0000, "
        "edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, "
        "raisedEffect as integer = 0)"),
    method<&LinearMeter::setMeter>(
        "setMeter(leftX as integer, topY as integer, width as integer, height as integer, axisPos as integer = 4, "
        "isReversed as boolean=false)"),
    method<&LinearMeter::setRail>(
        "setRail(railColor as integer, railWidth as integer = 2, railOffset as integer = 6)",
        "setRail(railColor as color, railWidth as integer = 2, railOffset as integer = 6)"),
    method<&LinearMeter::addZone, nullIfEmpty(3)>(
        "addZone(startValue as double, endValue as double, colorvalue as integer, "
        "label as string = \"\") as ZVTextBoxRuv",
        "addZone(startValue as double, endValue as double, colorvalue as color, "
        "label as string = \"\") as ZVTextBoxRuv"),
});
// clang-format on

}  // namespace
}  // namespace zovella
