#include "api/wrappers/linelayer.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::StepLineLayer;

// clang-format off
const MethodTable StepLineLayerMethods(StepLineLayerClass, {
    method<&StepLineLayer::setAlignment>("setAlignment(a as integer)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
