#include "api/wrappers/polarchart.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::PolarVectorLayer;

// clang-format off
const MethodTable PolarVectorLayerMethods(PolarVectorLayerClass, {
    method<&PolarVectorLayer::setVector>(
        "setVector(lengths() as double, directions() as double, lengthScale as integer = 0)"),
    method<overload<int, int>(&PolarVectorLayer::setArrowHead)>("setArrowHead(width as integer, height as integer)"),
    method<overload<IntArray>(&PolarVectorLayer::setArrowHead)>("setArrowHead(polygon() as integer)"),
    method<&PolarVectorLayer::setArrowStem>("setArrowStem(polygon() as integer)"),
    method<&PolarVectorLayer::setArrowAlignment>("setArrowAlignment(alignment as integer)"),
    method<&PolarVectorLayer::setIconSize>("setIconSize(height as integer, width as integer = 0)"),
    method(
        "setVectorMargin(startMargin as double)",
        [](PolarVectorLayer& l, double startMargin) { l.setVectorMargin(startMargin); }),
    method<&PolarVectorLayer::setVectorMargin>("setVectorMargin(startMargin as double, endMargin as double)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
