#include "api/wrappers/linelayer.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::InterLineLayer;

// clang-format off
const MethodTable InterLineLayerMethods(InterLineLayerClass, {
    // Host programs are given the colour form as it stands, with its type spelt "Color"; the host ignores the case of
    // type names.
    method<&InterLineLayer::setGapColor>(
        "setGapColor(gapColor12 as integer, gapColor21 as integer = -1)",
        "setGapColor(gapColor12 as Color, gapColor21 as Color)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
