#include "api/wrappers/drawarea.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::TTFText;

// clang-format off
const MethodTable TTFTextMethods(TTFTextClass, destroyOwned<TTFText>, {
    method<&TTFText::getWidth>("getWidth as integer"),
    method<&TTFText::getHeight>("getHeight as integer"),
    method<&TTFText::getLineHeight>("getLineHeight as integer"),
    method<&TTFText::getLineDistance>("getLineDistance as integer"),
    method<&TTFText::draw>(
        "draw(x as integer, y as integer, colorvalue as integer, alignment as integer = 7)",
        "draw(x as integer, y as integer, colorvalue as color, alignment as integer = 7)"),
    method("destroy", [](Hosted<TTFText> self) { destroyOwned<TTFText>(self.object); }),
});
// clang-format on

}  // namespace
}  // namespace zovella
