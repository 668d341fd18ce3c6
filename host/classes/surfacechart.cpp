#include "api/wrappers/threedchart.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::SurfaceChart;

// clang-format off
const MethodTable SurfaceChartMethods(SurfaceChartClass, {
    constructor<SurfaceChart, int, int, int, int, int>(
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, "
        "edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, "
        "raisedEffect as integer = 0)"),
    method<&SurfaceChart::setData>("setData(xData() as double, yData() as double, zData() as double)"),
    method<&SurfaceChart::setInterpolation>(
        "setInterpolation(xSamples as integer, ySamples as integer = -1, isSmooth as boolean=true)"),
    method<&SurfaceChart::setLighting>(
        "setLighting(ambientIntensity as double, diffuseIntensity as double, specularIntensity as double, "
        "shininess as double)"),
    method<&SurfaceChart::setShadingMode>("setShadingMode(shadingMode as integer, wireWidth as integer = 1)"),
    method<&SurfaceChart::setSurfaceAxisGrid>(
        "setSurfaceAxisGrid(majorXGridColor as integer, majorYGridColor as integer = -1, "
        "minorXGridColor as integer = -1, minorYGridColor as integer = -1)",
        "setSurfaceAxisGrid(majorXGridColor as color, majorYGridColor as color, minorXGridColor as color, "
        "minorYGridColor as color)"),
    method<&SurfaceChart::setSurfaceDataGrid>(
        "setSurfaceDataGrid(xGridColor as integer, yGridColor as integer = -1)",
        "setSurfaceDataGrid(xGridColor as color, yGridColor as color)"),
    method<&SurfaceChart::setContourColor>(
        "setContourColor(contourColor as integer, minorContourColor as integer = -1)",
        "setContourColor(contourColor as color, minorContourColor as color)"),
    method<&SurfaceChart::setBackSideColor>(
        "setBackSideColor(ColorValue as integer)",
        "setBackSideColor(ColorValue as color)"),
    method<&SurfaceChart::setBackSideBrightness>("setBackSideBrightness(brightness as double)"),
    method<&SurfaceChart::setBackSideLighting>(
        "setBackSideLighting(ambientLight as double, diffuseLight as double, specularLight as double, "
        "shininess as double)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
