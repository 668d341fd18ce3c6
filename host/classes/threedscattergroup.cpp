#include "api/wrappers/threedchart.h"
#include "host/chartblock.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::ThreeDScatterGroup;

void setPictureSymbol(Hosted<ThreeDScatterGroup> group, TAVLpicture picture) {
    if (const abc::DrawArea* symbol = makePictureSymbol(picture, group.owner())) group->setDataSymbol(symbol);
}

// clang-format off
const MethodTable ThreeDScatterGroupMethods(ThreeDScatterGroupClass, {
    emptyConstructor(),
    method<overload<int, int, int, int, int>(&ThreeDScatterGroup::setDataSymbol)>(
        "setDataSymbol(symbol as integer, size as integer = 5, fillColor as integer = -1, edgeColor as integer = -1, "
        "lineWidth as integer = 1)",
        "setDataSymbol(symbol as integer, size as integer, fillColor as color, edgeColor as color, "
        "lineWidth as integer = 1)"),
    method(
        "setDataSymbol(symbol as integer, size as integer, fillColor as color)",
        [](ThreeDScatterGroup& g, int symbol, int size, int fillColor) { g.setDataSymbol(symbol, size, fillColor); }),
    method<overload<const char*>(&ThreeDScatterGroup::setDataSymbol), nullIfEmpty(0)>(
        "setDataSymbol(ImageFilePath as string)"),
    method(
        "setDataSymbol(file as folderitem)",
        [](ThreeDScatterGroup& g, FilePath file) { g.setDataSymbol(file.path); }),
    method(
        "setDataSymbol(DrawArea as ZVDrawAreaRuv)",
        [](Hosted<ThreeDScatterGroup> g, Hosted<abc::DrawArea> area) {
            if (keepSymbolAlive(g.owner(), area.object)) g->setDataSymbol(area.wrapper);
        }),
    method<overload<IntArray, int, int, int>(&ThreeDScatterGroup::setDataSymbol)>(
        "setDataSymbol(polygon() as Integer, size as integer = 11, fillColor as integer = -1, "
        "edgeColor as integer = -1)",
        "setDataSymbol(polygon() as Integer, size as integer = 11, fillColor as color, edgeColor as color)"),
    method<setPictureSymbol>("setDataSymbol(pic as Picture)"),
    method("setDropLine", [](ThreeDScatterGroup& g) { g.setDropLine(); }),
    method<&ThreeDScatterGroup::setDropLine>(
        "setDropLine(dropLineColor as integer, dropLineWidth as integer = 1)",
        "setDropLine(dropLineColor as color, dropLineWidth as integer = 1)"),
    method<&ThreeDScatterGroup::setLegendIcon>(
        "setLegendIcon(width as integer, height as integer = -1, color as integer = -1)",
        "setLegendIcon(width as integer, height as integer, color as color)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
