#include "api/wrappers/barlayer.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::BarLayer;

// clang-format off
const MethodTable BarLayerMethods(BarLayerClass, {
    method("setBarGap(barGap as double)", [](BarLayer& l, double gap) { l.setBarGap(gap, NoValue); }),
    method<&BarLayer::setBarGap>("setBarGap(barGap as double, subBarGap as double)"),
    method<&BarLayer::setBarWidth>("setBarWidth(barWidth as integer, subBarWidth as integer = -1)"),
    method<overload<int, int, int>(&BarLayer::setBarShape)>(
        "setBarShape(shape as integer, dataGroup as integer = -1, dataItem as integer = -1)"),
    method<overload<IntArray, int, int>(&BarLayer::setBarShape)>(
        "setBarShape(shape() as integer, dataGroup as integer = -1, dataItem as integer = -1)"),
    method<&BarLayer::setOverlapRatio>("setOverlapRatio(overlapRatio as double, firstOnTop as boolean=true)"),
    method<&BarLayer::setIconSize>("setIconSize(height as integer, width as integer = -1)"),
    method<&BarLayer::setMinLabelSize>("setMinLabelSize(s as integer)"),
    method<&BarLayer::setMinImageMapSize>("setMinImageMapSize(s as integer)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
