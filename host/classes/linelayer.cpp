#include "api/wrappers/linelayer.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::LineLayer;

// clang-format off
const MethodTable LineLayerMethods(LineLayerClass, {
    method(
        "setSymbolScale(zDataX() as double, scaleTypeX as integer = 0)",
        [](LineLayer& l, DoubleArray sizes, int scaleType) { l.setSymbolScale(sizes, scaleType, {}, kPixelScale); }),
    method<&LineLayer::setSymbolScale>(
        "setSymbolScale(zDataX() as double, scaleTypeX as integer, zDataY() as double, scaleTypeY as integer = 0)"),
    method<&LineLayer::setGapColor>(
        "setGapColor(lineColor as integer, lineWidth as integer = -1)",
        "setGapColor(lineColor as color, lineWidth as integer = -1)"),
    method<&LineLayer::getLine>("getLine(dataSet as integer = 0) as ZVLineObjRuv"),
    method<&LineLayer::setImageMapWidth>("setImageMapWidth(Width as integer)"),
    method<&LineLayer::setFastLineMode>("setFastLineMode(b as boolean = true)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
