#include "api/wrappers/meter.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::AngularMeter;

// clang-format off
const MethodTable AngularMeterMethods(AngularMeterClass, {
    constructor<AngularMeter, int, int, int, int, int>(
        "Constructor(width as integer, height as integer, bgColor as integer = &hffff0000, "
        "edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, "
        "raisedEffect as integer = 0)"),
    method<&AngularMeter::setMeter>(
        "setMeter(cx as integer, cy as integer, radius as integer, startAngle as double, endAngle as double)"),
    method<&AngularMeter::addRing>(
        "addRing(startRadius as integer, endRadius as integer, fillColor as integer, edgeColor as integer = -1)",
        "addRing(startRadius as integer, endRadius as integer, fillColor as color, edgeColor as color)"),
    method<&AngularMeter::addRingSector>(
        "addRingSector(startRadius as integer, endRadius as integer, a1 as double, a2 as double, "
        "fillColor as integer, edgeColor as integer = -1)",
        "addRingSector(startRadius as integer, endRadius as integer, a1 as double, a2 as double, fillColor as color, "
        "edgeColor as color)"),
    method<overload<double, double, int, int, int, int>(&AngularMeter::addZone)>(
        "addZone(startValue as double, endValue as double, startRadius as integer, endRadius as integer, "
        "fillColor as integer, edgeColor as integer = -1)",
        "addZone(startValue as double, endValue as double, startRadius as integer, endRadius as integer, "
        "fillColor as color, edgeColor as color)"),
    method<overload<double, double, int, int>(&AngularMeter::addZone)>(
        "addZone(startValue as double, endValue as double, fillColor as integer, edgeColor as integer = -1)",
        "addZone(startValue as double, endValue as double, fillColor as color, edgeColor as color)"),
    method<&AngularMeter::setCap>(
        "setCap(radius as integer, fillColor as integer, edgeColor as integer = &hffff0001)",
        "setCap(radius as integer, fillColor as color, edgeColor as color)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
