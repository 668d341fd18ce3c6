/*
 * Binds the contour layer's methods for host programs, most of them directly to the wrapper. The
 * two entries that hand out a colour axis go through one helper, which records who keeps that axis
 * alive before the host receives it. The one-argument setExactContour passes its flag for both
 * contours and marks.
 */
#include "api/wrappers/contourlayer.h"
#include "host/chartblock.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::ContourLayer;

/// The axis belongs to the layer's chart, which other charts keep alive when they use it.
abc::ColorAxis* noted(Hosted<ContourLayer> self, abc::ColorAxis* axis) {
    // A layer's owner is its chart, so one step up is enough. The axis is noted as a plain Axis
    // pointer, the type under which the data set's getUseYAxis notes its axes too.
    notePartOfChart(static_cast<abc::Axis*>(axis), keeperOfChart(self.owner()));
    return axis;
}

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
    method("colorAxis as ZVColorAxisRuv", [](Hosted<ContourLayer> l) { return noted(l, l->colorAxis()); }),
    method(
        "setColorAxis(x as integer, y as integer, alignment as integer, length as integer, "
        "orientation as integer) as ZVColorAxisRuv",
        [](Hosted<ContourLayer> l, int x, int y, int alignment, int length, int orientation) {
            return noted(l, l->setColorAxis(x, y, alignment, length, orientation));
        }),
});
// clang-format on

}  // namespace
}  // namespace zovella
