#include "api/wrappers/piechart.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::Sector;

// clang-format off
const MethodTable SectorMethods(SectorClass, {
    method<&Sector::setExplode>("setExplode(distance as integer = -1)"),
    method<&Sector::setColor>(
        "setColor(colorvalue as integer, edgeColor as integer = -1, joinLineColor as integer = -1)",
        "setColor(colorvalue as color, edgeColor as color, joinLineColor as color)"),
    method<&Sector::setStyle>(
        "setStyle(shadingMethod as integer, edgeColor as integer = -1, edgeWidth as integer = -1)",
        "setStyle(shadingMethod as integer, edgeColor as color, edgeWidth as integer = -1)"),
    // A sector's join line is 1 pixel wide in host programs, where C++ gives -1 to keep the chart's width.
    method<&Sector::setJoinLine>(
        "setJoinLine(joinLineColor as integer, joinLineWidth as integer = 1)",
        "setJoinLine(joinLineColor as color, joinLineWidth as integer = 1)"),
    method<&Sector::setLabelPos>(
        "setLabelPos(pos as integer, joinLineColor as integer = -1)",
        "setLabelPos(pos as integer, joinLineColor as color)"),
    method<&Sector::setLabelLayout>("setLabelLayout(layoutMethod as integer, pos as integer = -1)"),
    method<&Sector::setLabelFormat, nullIfEmpty(0)>("setLabelFormat(formatString as string = \"\")"),
    method<&Sector::setLabelStyle, nullIfEmpty(0)>(
        "setLabelStyle(font as string = \"\", fontsize as double = 8, "
        "fontcolor as integer = &hffff0002) as ZVTextBoxRuv",
        "setLabelStyle(font as string, fontsize as double, fontcolor as color) as ZVTextBoxRuv"),
    method<&Sector::getImageCoor>("getImageCoor(offsetX as integer = 0, offsetY as integer = 0) as string"),
    method<&Sector::getLabelCoor>("getLabelCoor(offsetX as integer = 0, offsetY as integer = 0) as string"),
});
// clang-format on

}  // namespace
}  // namespace zovella
