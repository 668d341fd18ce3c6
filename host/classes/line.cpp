#include "api/wrappers/drawobj.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::ZVLine;

// clang-format off
const MethodTable LineMethods(LineClass, {
    method<&ZVLine::setPos>("setPos(x1 as integer, y1 as integer, x2 as integer, y2 as integer)"),
    method<&ZVLine::setColor>(
        "setColor(c as integer)",
        "setColor(c as color)"),
    method<&ZVLine::setWidth>("setWidth(w as integer)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
