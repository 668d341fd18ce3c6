#include "api/wrappers/threedchart.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::ThreeDChart;

// clang-format off
const MethodTable ThreeDChartMethods(ThreeDChartClass, {
    emptyConstructor(),
    method<&ThreeDChart::setPlotRegion>(
        "setPlotRegion(cx as integer, cy as integer, xWidth as integer, yDepth as integer, zHeight as integer)"),
    method<&ThreeDChart::setViewAngle>(
        "setViewAngle(elevation as double, rotation as double = 0, twist as double = 0)"),
    method<&ThreeDChart::setPerspective>("setPerspective(perspective as double)"),
    method<&ThreeDChart::setWallVisibility>(
        "setWallVisibility(xyVisible as boolean, yzVisible as boolean, zxVisible as boolean)"),
    method<&ThreeDChart::setWallColor>(
        "setWallColor(xyColor as integer, yzColor as integer = -1, zxColor as integer = -1, "
        "borderColor as integer = -1)",
        "setWallColor(xyColor as color, yzColor as color, zxColor as color, borderColor as color)"),
    method<&ThreeDChart::setWallThickness>(
        "setWallThickness(xyThickness as integer, yzThickness as integer = -1, zxThickness as integer = -1)"),
    method<&ThreeDChart::setWallGrid>(
        "setWallGrid(majorXGridColor as integer, majorYGridColor as integer = -1, majorZGridColor as integer = -1, "
        "minorXGridColor as integer = -1, minorYGridColor as integer = -1, minorZGridColor as integer = -1)",
        "setWallGrid(majorXGridColor as color, majorYGridColor as color, majorZGridColor as color, "
        "minorXGridColor as color, minorYGridColor as color, minorZGridColor as color)"),
    method<&ThreeDChart::setZAxisPos>("setZAxisPos(pos as integer)"),
    method<&ThreeDChart::xAxis>("xAxis as ZVAxisRuv"),
    method<&ThreeDChart::yAxis>("yAxis as ZVAxisRuv"),
    method<&ThreeDChart::zAxis>("zAxis as ZVAxisRuv"),
    method<&ThreeDChart::colorAxis>("colorAxis as ZVColorAxisRuv"),
    method<&ThreeDChart::setColorAxis>(
        "setColorAxis(x as integer, y as integer, alignment as integer, length as integer, "
        "orientation as integer) as ZVColorAxisRuv"),
});
// clang-format on

}  // namespace
}  // namespace zovella
