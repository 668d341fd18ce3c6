#include "api/wrappers/pyramidchart.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::PyramidLayer;

// clang-format off
const MethodTable PyramidLayerMethods(PyramidLayerClass, {
    // The label setters pass their texts as they are, so that leaving them out empties the label's text and font;
    // C++ gives "{skip}" instead, which keeps the label.
    method<&PyramidLayer::setLeftLabel>(
        "setLeftLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = -1, "
        "fontColor as integer = -1) as ZVTextBoxRuv",
        "setLeftLabel(labelTemplate as string, font as string, fontSize as double, "
        "fontColor as color) as ZVTextBoxRuv"),
    method<&PyramidLayer::setRightLabel>(
        "setRightLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = -1, "
        "fontColor as integer = -1) as ZVTextBoxRuv",
        "setRightLabel(labelTemplate as string, font as string, fontSize as double, "
        "fontColor as color) as ZVTextBoxRuv"),
    method<&PyramidLayer::setCenterLabel>(
        "setCenterLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = -1, "
        "fontColor as integer = -1) as ZVTextBoxRuv",
        "setCenterLabel(labelTemplate as string, font as string, fontSize as double, "
        "fontColor as color) as ZVTextBoxRuv"),
    method<&PyramidLayer::setColor>(
        "setColor(ColorValue as integer)",
        "setColor(ColorValue as color)"),
    method<&PyramidLayer::setLayerBorder>(
        "setLayerBorder(ColorValue as integer, width as integer = -1)",
        "setLayerBorder(ColorValue as color, width as integer = -1)"),
    method<&PyramidLayer::setJoinLine>(
        "setJoinLine(ColorValue as integer, width as integer = -1)",
        "setJoinLine(ColorValue as color, width as integer = -1)"),
    method<&PyramidLayer::setLayerGap>("setLayerGap(layerGap as double)"),
    method(
        "setJoinLineGap(pyramidGap as integer)",
        [](PyramidLayer& l, int pyramidGap) { l.setJoinLineGap(pyramidGap); }),
    method(
        "setJoinLineGap(pyramidGap as integer, pyramidMargin as integer)",
        [](PyramidLayer& l, int pyramidGap, int pyramidMargin) { l.setJoinLineGap(pyramidGap, pyramidMargin); }),
    method<&PyramidLayer::setJoinLineGap>(
        "setJoinLineGap(pyramidGap as integer, pyramidMargin as integer, textGap as integer)"),
});
// clang-format on

}  // namespace
}  // namespace zovella
