#include "api/wrappers/drawobj.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::DrawObj;

// clang-format off
const MethodTable DrawObjMethods(DrawObjClass, {
    method<&DrawObj::setZOrder>("setZOrder(z as integer)"),
    method("paint(d as ZVDrawAreaRuv)", [](DrawObj& o, abc::DrawArea& canvas) { o.paint(&canvas); }),
});
// clang-format on

}  // namespace
}  // namespace zovella
