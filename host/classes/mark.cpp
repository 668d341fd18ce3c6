#include "api/wrappers/axis.h"
#include "host/chartblock.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::Mark;

/// The line belongs to the chart of the mark's axis, which other charts keep alive when they use it.
abc::LineObj* getLine(Hosted<Mark> self) {
    abc::LineObj* const line = self->getLine();
    notePartOfChart(line, keeperOfAxis(self.owner()));
    return line;
}

// clang-format off
const MethodTable MarkMethods(MarkClass, {
    method<&Mark::setValue>("setValue(value as double)"),
    method<&Mark::setMarkColor>(
        "setMarkColor(lineColor as integer, textColor as integer = -1, tickColor as integer = -1)",
        "setMarkColor(lineColor as color, textColor as color, tickColor as color)"),
    method<&Mark::setLineWidth>("setLineWidth(width as integer)"),
    method<&Mark::setDrawOnTop>("setDrawOnTop(b as boolean)"),
    method<getLine>("getLine as ZVLineObjRuv"),
});
// clang-format on

}  // namespace
}  // namespace zovella
