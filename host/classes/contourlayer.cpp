#include "api/wrappers/contourlayer.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::ContourLayer;

// clang-format off
const MethodTable ContourLayerMethods(ContourLayerClass, {
    method<&ContourLayer::setZData>("setZData(zData() as double)"),
    method<&ContourLayer::setZBounds>("setZBounds(minZ as double, maxZ as double)"),
    method<&ContourLayer::setSmoothInterpolation>("setSmoothInterpolation(b as boolean)"),
    method<&ContourLayer::setContourColor>(
        "setContourColor(contourColor as integer, minorContourColor as integer = -1)",
        "setContourColor(contourColor as color, minorContourColor as color)"),
    method<&ContourLayer::setContourWidth>(
        "setContourWidth(contourWidth as integer, minorContourWidth as integer = -1)"),
    method(
        "setExactContour(contour as boolean = true)",
        [](ContourLayer& l, bool exact) { l.setExactContour(exact, exact); }),
    method<&ContourLayer::setExactContour>("setExactContour(contour as boolean, markContour as boolean)"),
    method<&ContourLayer::colorAxis>("colorAxis as ZVColorAxisRuv"),
    method<&ContourLayer::setColorAxis>(
        "setColorAxis(x as integer, y as integer, alignment as integer, length as integer, "
        "orientation as integer) as ZVColorAxisRuv"),
});
// clang-format on

}  // namespace
}  // namespace zovella
