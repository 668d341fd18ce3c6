#include "api/wrappers/vectorlayer.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::VectorLayer;

// clang-format off
const MethodTable VectorLayerMethods(VectorLayerClass, {
    method<&VectorLayer::setVector>(
        "setVector(lengths() as double, directions() as double, lengthScale as integer = 0)"),
    method<overload<int, int>(&VectorLayer::setArrowHead)>("setArrowHead(width as integer, height as integer = 0)"),
    method<overload<IntArray>(&VectorLayer::setArrowHead)>("setArrowHead(polygon() as integer)"),
    method<&VectorLayer::setArrowStem>("setArrowStem(polygon() as integer)"),
    method<&VectorLayer::setArrowAlignment>("setArrowAlignment(alignment as integer)"),
    method<&VectorLayer::setIconSize>("setIconSize(height as integer, width as integer = 0)"),
    method(
        "setVectorMargin(startMargin as double)",
        [](VectorLayer& l, double start) { l.setVectorMargin(start, NoValue); }),
    method<&VectorLayer::setVectorMargin>("setVectorMargin(startMargin as double, endMargin as double)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
