#include "api/wrappers/axis.h"
#include "api/wrappers/xychart.h"
#include "host/chartblock.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::PlotArea;

void setGridAxis(Hosted<PlotArea> self, Hosted<abc::Axis> xAxis, Hosted<abc::Axis> yAxis) {
    if (keepLendersAlive(self.owner(), {keeperOfAxis(xAxis.object), keeperOfAxis(yAxis.object)}))
        self->setGridAxis(xAxis.wrapper, yAxis.wrapper);
}

// clang-format off
const MethodTable PlotAreaMethods(PlotAreaClass, {
    method<&PlotArea::getLeftX>("getLeftX as integer"),
    method<&PlotArea::getTopY>("getTopY as integer"),
    method<&PlotArea::getRightX>("getRightX as integer"),
    method<&PlotArea::getBottomY>("getBottomY as integer"),
    method<&PlotArea::getWidth>("getWidth as integer"),
    method<&PlotArea::getHeight>("getHeight as integer"),
    method<overload<int, int, int>(&PlotArea::setBackground)>(
        "setBackground(colorvalue as integer, altBgColor as integer = -1, edgeColor as integer = -1)",
        "setBackground(colorvalue as color, altBgColor as color, edgeColor as color)"),
    method(
        "setBackground(file as folderitem, align as integer = 5)",
        [](PlotArea& p, FilePath file, int align) { p.setBackground(file, align); }),
    method<&PlotArea::setAltBgColor>(
        "setAltBgColor(horizontal as Boolean, color1 as integer, color2 as integer, edgeColor as integer = -1)",
        "setAltBgColor(horizontal as Boolean, color1 as color, color2 as color, edgeColor as color)"),
    method<&PlotArea::set4QBgColor>(
        "set4QBgColor(Q1Color as integer, Q2Color as integer, Q3Color as integer, Q4Color as integer, "
        "edgeColor as integer = -1)",
        "set4QBgColor(Q1Color as color, Q2Color as color, Q3Color as color, Q4Color as color, edgeColor as color)"),
    method<&PlotArea::setGridColor>(
        "setGridColor(hGridColor as integer, vGridColor as integer = &hff000000, minorHGridColor as integer = -1, "
        "minorVGridColor as integer = -1)",
        "setGridColor(hGridColor as color, vGridColor as color, minorHGridColor as color, minorVGridColor as color)"),
    method<&PlotArea::setGridWidth>(
        "setGridWidth(hGridWidth as integer, vGridWidth as integer = -1, minorHGridWidth as integer = -1, "
        "minorVGridWidth as integer = -1)"),
    method<setGridAxis>("setGridAxis(xGridAxis as ZVAxisRuv, yGridAxis as ZVAxisRuv)"),
    method<&PlotArea::moveGridBefore>("moveGridBefore(layer as ZVLayerRuv=nil)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
