#include "api/wrappers/boxlayer.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::BoxWhiskerLayer;

// clang-format off
const MethodTable BoxWhiskerLayerMethods(BoxWhiskerLayerClass, {
    method<&BoxWhiskerLayer::setBoxColor>(
        "setBoxColor(item as integer, boxColor as integer)",
        "setBoxColor(item as integer, boxColor as color)"),
    method(
        "setBoxColors(colors() as integer)",
        "setBoxColors(colors() as color)",
        [](BoxWhiskerLayer& l, IntArray colors) { l.setBoxColors(colors, {}); }),
    method<&BoxWhiskerLayer::setBoxColors>(
        "setBoxColors(colors() as integer, names() as string)",
        "setBoxColors(colors() as color, names() as string)"),
    method<&BoxWhiskerLayer::setWhiskerBrightness>("setWhiskerBrightness(whiskerBrightness as double)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
