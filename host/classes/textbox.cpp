#include "api/wrappers/drawobj.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::TextBox;

// clang-format off
const MethodTable TextBoxMethods(TextBoxClass, {
    method<&TextBox::setText>("setText(text as string)"),
    method<&TextBox::setAlignment>("setAlignment(a as integer)"),
    method<&TextBox::setFontStyle>("setFontStyle(font as string, fontIndex as integer = 0)"),
    method<&TextBox::setFontSize>("setFontSize(fontHeight as double, fontWidth as double = 0)"),
    method<&TextBox::setFontAngle>("setFontAngle(angle as double, vertical as boolean=false)"),
    method<&TextBox::setFontColor>(
        "setFontColor(colorvalue as integer)",
        "setFontColor(colorvalue as color)"),
    method<overload<int>(&TextBox::setMargin)>("setMargin(m as integer)"),
    method<overload<int, int, int, int>(&TextBox::setMargin)>(
        "setMargin(leftMargin as integer, rightMargin as integer, topMargin as integer, bottomMargin as integer)"),
    method<&TextBox::setWidth>("setWidth(width as integer)"),
    method<&TextBox::setHeight>("setHeight(height as integer)"),
    method<&TextBox::setMaxWidth>("setMaxWidth(width as integer)"),
    method<&TextBox::setTruncate>("setTruncate(maxWidth as integer, maxLines as integer = 1)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
