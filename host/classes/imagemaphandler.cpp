#include "api/wrappers/viewer.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::ImageMapHandler;

// clang-format off
const MethodTable ImageMapHandlerMethods(ImageMapHandlerClass, destroyOwned<ImageMapHandler>, {
    constructor<ImageMapHandler, const char*>("Constructor(ImageMap as string)"),
    method<&ImageMapHandler::getHotSpot>("getHotSpot(x as integer, y as integer) as integer"),
    method<&ImageMapHandler::getKey>("getKey(i as integer) as string"),
    method<overload<int>(&ImageMapHandler::getValue)>("getValue(i as integer) as string"),
    method<overload<const char*>(&ImageMapHandler::getValue)>("getValue(key as string) as string"),
});
// clang-format on

}  // namespace
}  // namespace zovella
