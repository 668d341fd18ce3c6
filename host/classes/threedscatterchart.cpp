#include "api/wrappers/threedchart.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::ThreeDScatterChart;

// clang-format off
const MethodTable ThreeDScatterChartMethods(ThreeDScatterChartClass, {
    constructor<ThreeDScatterChart, int, int, int, int, int>(
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, "
        "edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, "
        "raisedEffect as integer = 0)"),
    method<&ThreeDScatterChart::addScatterGroup, nullIfEmpty(3)>(
        "addScatterGroup(xData() as double, yData() as double, zData() as double, name as string = \"\", "
        "symbol as integer = 7, symbolSize as integer = 5, fillcolor as integer = -1, "
        "edgeColor as integer = -1) as ZVThreeDScatterGroupRuv",
        "addScatterGroup(xData() as double, yData() as double, zData() as double, name as string, symbol as integer, "
        "symbolSize as integer, fillcolor as color, edgeColor as color) as ZVThreeDScatterGroupRuv"),
});
// clang-format on

}  // namespace
}  // namespace zovella
