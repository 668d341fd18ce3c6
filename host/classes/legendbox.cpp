#include "api/wrappers/drawobj.h"
#include "host/chartblock.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::LegendBox;

void addKey(Hosted<LegendBox> self, int position, const char* text, int color, int lineWidth,
            Hosted<abc::DrawArea> icon) {
    if (keepCanvasAlive(self.owner(), icon.object)) self->addKey(position, text, color, lineWidth, icon.wrapper);
}

void appendKey(Hosted<LegendBox> self, const char* text, int color, int lineWidth, Hosted<abc::DrawArea> icon) {
    if (keepCanvasAlive(self.owner(), icon.object)) self->addKey(text, color, lineWidth, icon.wrapper);
}

// clang-format off
const MethodTable LegendBoxMethods(LegendBoxClass, {
    method<&LegendBox::setCols>("setCols(noOfCols as integer)"),
    method<&LegendBox::setReverse>("setReverse(b as boolean=true)"),
    method<&LegendBox::setLineStyleKey>("setLineStyleKey(b as boolean=true)"),
    method<&LegendBox::setKeySize>("setKeySize(width as integer = -1, height as integer = -1, gap as integer = -1)"),
    method<&LegendBox::setKeySpacing>("setKeySpacing(keySpacing as integer, lineSpacing as integer = -1)"),
    method<&LegendBox::setKeyBorder>(
        "setKeyBorder(edgeColor as integer, raisedEffect as integer = 0)",
        "setKeyBorder(edgeColor as color, raisedEffect as integer = 0)"),
    method<appendKey>(
        "addKey(text as string, colorvalue as integer, lineWidth as integer = -1, drawarea as ZVDrawAreaRuv=nil)",
        "addKey(text as string, colorvalue as color, lineWidth as integer = -1, drawarea as ZVDrawAreaRuv=nil)"),
    method<addKey>(
        "addKey(pos as integer, text as string, colorvalue as integer, lineWidth as integer = -1, "
        "drawarea as ZVDrawAreaRuv=nil)",
        "addKey(pos as integer, text as string, colorvalue as color, lineWidth as integer = -1, "
        "drawarea as ZVDrawAreaRuv=nil)"),
    method<&LegendBox::getImageCoor>(
        "getImageCoor(dataItem as integer, offsetX as integer = 0, offsetY as integer = 0) as string"),
    method<&LegendBox::getHTMLImageMap, nullIfEmpty(1, 2)>(
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string"),
});
// clang-format on

}  // namespace
}  // namespace zovella
