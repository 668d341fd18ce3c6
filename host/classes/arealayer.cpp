#include "api/wrappers/barlayer.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::AreaLayer;

// clang-format off
const MethodTable AreaLayerMethods(AreaLayerClass, {
    method<&AreaLayer::setGapColor>(
        "setGapColor(fillColor as integer)",
        "setGapColor(fillColor as color)"),
    method<&AreaLayer::setMinLabelSize>("setMinLabelSize(s as integer)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
