#include "api/wrappers/piechart.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::PieChart;

// clang-format off
const MethodTable PieChartMethods(PieChartClass, {
    constructor<PieChart, int, int, int, int, int>(
        "Constructor(width as integer = 640, height as integer = 480, bgcolor as integer = &hFFFF0000, "
        "edgeColor as integer = &hFF000000, raisedEffect as integer = 0)",
        "Constructor(width as integer = 640, height as integer = 480, bgcolor as color, edgeColor as color, "
        "raisedEffect as integer = 0)"),
    method("setData(data() as double)", [](PieChart& c, DoubleArray data) { c.setData(data); }),
    method<&PieChart::setData>("setData(data() as double, label() as string)"),
    method<&PieChart::setPieSize>("setPieSize(x as integer, y as integer, r as integer)"),
    method<&PieChart::setDonutSize>("setDonutSize(x as integer, y as integer, r as integer, r2 as integer)"),
    method<overload<int, double, bool>(&PieChart::set3D)>(
        "set3D(depth as integer = -1, angle as double = -1, shadowMode as boolean=false)"),
    method<overload<DoubleArray, double, bool>(&PieChart::set3D)>(
        "set3D(depths() as double, angle as double = 45, shadowMode as boolean=false)"),
    method<&PieChart::setStartAngle>("setStartAngle(startAngle as double, clockWise as boolean=true)"),
    method<&PieChart::setExplode>("setExplode(sectorNo as integer, distance as integer = -1)"),
    method<&PieChart::setExplodeGroup>(
        "setExplodeGroup(startSector as integer, endSector as integer, distance as integer = -1)"),
    method<&PieChart::setSectorStyle>(
        "setSectorStyle(shadingMethod as integer, edgeColor as integer = -1, edgeWidth as integer = -1)",
        "setSectorStyle(shadingMethod as integer, edgeColor as color, edgeWidth as integer = -1)"),
    method<&PieChart::setLineColor>(
        "setLineColor(edgeColor as integer, joinLineColor as integer = -1)",
        "setLineColor(edgeColor as color, joinLineColor as color)"),
    method<&PieChart::setJoinLine>(
        "setJoinLine(joinLineColor as integer, joinLineWidth as integer = -1)",
        "setJoinLine(joinLineColor as color, joinLineWidth as integer = -1)"),
    method<&PieChart::setLabelPos>(
        "setLabelPos(pos as integer, joinLineColor as integer = -1)",
        "setLabelPos(pos as integer, joinLineColor as color)"),
    method<&PieChart::setLabelLayout>(
        "setLabelLayout(layoutMethod as integer, pos as integer = -1, topBound as integer = -1, "
        "bottomBound as integer = -1)"),
    method<&PieChart::setLabelFormat>("setLabelFormat(formatString as string)"),
    method<&PieChart::setLabelStyle>(
        "setLabelStyle(font as string = \"\", fontsize as double = 8, "
        "fontColor as integer = &hffff0002) as ZVTextBoxRuv",
        "setLabelStyle(font as string, fontsize as double, fontColor as color) as ZVTextBoxRuv"),
    method<&PieChart::sector>("sector(sectorNo as integer) as ZVSectorRuv"),
});
// clang-format on

}  // namespace
}  // namespace zovella
