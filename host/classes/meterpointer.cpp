#include "api/wrappers/meter.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::MeterPointer;

// clang-format off
const MethodTable MeterPointerMethods(MeterPointerClass, {
    method<&MeterPointer::setPos>("setPos(value as double)"),
    method<&MeterPointer::setColor>(
        "setColor(fillColor as integer, edgeColor as integer = -1)",
        "setColor(fillColor as color, edgeColor as color)"),
    method("setShape(pointerType as integer)", [](MeterPointer& p, int pointerType) { p.setShape(pointerType); }),
    method(
        "setShape(pointerType as integer, lengthRatio as double)",
        [](MeterPointer& p, int pointerType, double lengthRatio) { p.setShape(pointerType, lengthRatio); }),
    method<overload<int, double, double>(&MeterPointer::setShape)>(
        "setShape(pointerType as integer, lengthRatio as double, widthRatio as double)"),
    method(
        "setShape(pointerCoor() as integer)",
        [](MeterPointer& p, IntArray pointerCoor) { p.setShape(pointerCoor); }),
    method(
        "setShape(pointerCoor() as integer, lengthRatio as double)",
        [](MeterPointer& p, IntArray pointerCoor, double lengthRatio) { p.setShape(pointerCoor, lengthRatio); }),
    method<overload<IntArray, double, double>(&MeterPointer::setShape)>(
        "setShape(pointerCoor() as integer, lengthRatio as double, widthRatio as double)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
