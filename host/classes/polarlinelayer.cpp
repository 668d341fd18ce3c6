#include "api/wrappers/polarchart.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::PolarLineLayer;

// clang-format off
const MethodTable PolarLineLayerMethods(PolarLineLayerClass, {
    method<&PolarLineLayer::setCloseLoop>("setCloseLoop(b as boolean)"),
    method<&PolarLineLayer::setGapColor>(
        "setGapColor(lineColor as integer, lineWidth as integer)",
        "setGapColor(lineColor as color, lineWidth as integer)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
