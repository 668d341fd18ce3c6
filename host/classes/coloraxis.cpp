#include "api/wrappers/axis.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::ColorAxis;

// clang-format off
const MethodTable ColorAxisMethods(ColorAxisClass, {
    method(
        "setColorGradient(isContinuous as boolean=true)",
        [](ColorAxis& a, bool isContinuous) { a.setColorGradient(isContinuous, {}, kAutoColor, kAutoColor); }),
    method<&ColorAxis::setColorGradient>(
        "setColorGradient(isContinuous as boolean, Colors() as integer, underflowColor as integer = -1, "
        "overflowColor as integer = -1)",
        "setColorGradient(isContinuous as boolean, Colors() as color, underflowColor as color, "
        "overflowColor as color)"),
    method<&ColorAxis::setColorGradient>(
        "setColorGradient(isContinuous as boolean, Colors() as color, underflowColor as integer, "
        "overflowColor as integer = -1)"),
    method<&ColorAxis::setLevels>("setLevels(maxLevels as integer)"),
    method<&ColorAxis::setCompactAxis>("setCompactAxis(b as boolean=true)"),
    method<&ColorAxis::setAxisPos>("setAxisPos(x as integer, y as integer, alignment as integer)"),
    method<&ColorAxis::setAxisBorder>(
        "setAxisBorder(edgeColor as integer, raisedEffect as integer = 0)",
        "setAxisBorder(edgeColor as color, raisedEffect as integer = 0)"),
    method<&ColorAxis::setBoundingBox>(
        "setBoundingBox(fillColor as integer, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
        "setBoundingBox(fillColor as color, edgeColor as color, raisedEffect as integer = 0)"),
    method<overload<int>(&ColorAxis::setBoxMargin)>("setBoxMargin(m as integer)"),
    method<overload<int, int, int, int>(&ColorAxis::setBoxMargin)>(
        "setBoxMargin(leftMargin as integer, rightMargin as integer, topMargin as integer, bottomMargin as integer)"),
    method<&ColorAxis::setRoundedCorners>(
        "setRoundedCorners(r1 as integer = 10, r2 as integer = -1, r3 as integer = -1, r4 as integer = -1)"),
    method<&ColorAxis::getBoxWidth>("getBoxWidth as integer"),
    method<&ColorAxis::getBoxHeight>("getBoxHeight as integer"),
    method<&ColorAxis::getColor>("getColor(z as double) as integer"),
});
// clang-format on

}  // namespace
}  // namespace zovella
