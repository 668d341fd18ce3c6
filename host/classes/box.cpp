#include "api/wrappers/drawobj.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::Box;

// clang-format off
const MethodTable BoxMethods(BoxClass, {
    method<&Box::setPos>("setPos(x as integer, y as integer)"),
    method<&Box::setSize>("setSize(w as integer, h as integer)"),
    method<&Box::setBackground>(
        "setBackground(colorvalue as integer, edgeColor as integer = -1, raisedEffect as integer = 0)",
        "setBackground(colorvalue as color, edgeColor as color, raisedEffect as integer = 0)"),
    method<&Box::setRoundedCorners>(
        "setRoundedCorners(r1 as integer = 10, r2 as integer = -1, r3 as integer = -1, r4 as integer = -1)"),
    method<&Box::getLeftX>("getLeftX as integer"),
    method<&Box::getTopY>("getTopY as integer"),
    method<&Box::getWidth>("getWidth as integer"),
    method<&Box::getHeight>("getHeight as integer"),
    method<&Box::getImageCoor>("getImageCoor(OffsetX as integer = 0, OffsetY as integer = 0) as string"),
});
// clang-format on

}  // namespace
}  // namespace zovella
