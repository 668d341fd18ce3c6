#include "api/wrappers/boxlayer.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::BaseBoxLayer;

// clang-format off
const MethodTable BaseBoxLayerMethods(BaseBoxLayerClass, {
    method<&BaseBoxLayer::setDataGap>("setDataGap(gap as double)"),
    method<&BaseBoxLayer::setDataWidth>("setDataWidth(width as integer)"),
    method<&BaseBoxLayer::setMinImageMapSize>("setMinImageMapSize(size as integer)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
