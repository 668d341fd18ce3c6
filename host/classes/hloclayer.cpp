#include "api/wrappers/boxlayer.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::HLOCLayer;

// clang-format off
const MethodTable HLOCLayerMethods(HLOCLayerClass, {
    method<&HLOCLayer::setColorMethod>(
        "setColorMethod(colorMethod as integer, riseColor as integer, fallColor as integer = -1, "
        "leadValue as double = -1.7E308)",
        "setColorMethod(colorMethod as integer, riseColor as color, fallColor as color, "
        "leadValue as double = -1.7E308)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
