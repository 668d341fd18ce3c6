#include "api/wrappers/polarchart.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::PolarSplineAreaLayer;

// clang-format off
const MethodTable PolarSplineAreaLayerMethods(PolarSplineAreaLayerClass, {
    method<&PolarSplineAreaLayer::setTension>("setTension(tension as double)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
