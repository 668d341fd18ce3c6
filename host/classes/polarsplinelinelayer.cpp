#include "api/wrappers/polarchart.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::PolarSplineLineLayer;

// clang-format off
const MethodTable PolarSplineLineLayerMethods(PolarSplineLineLayerClass, {
    method<&PolarSplineLineLayer::setTension>("setTension(tension as double)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
