#include "api/wrappers/linelayer.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::SplineLayer;

// clang-format off
const MethodTable SplineLayerMethods(SplineLayerClass, {
    method<&SplineLayer::setTension>("setTension(tension as double)"),
    method<&SplineLayer::setMonotonicity>("setMonotonicity(m as integer)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
