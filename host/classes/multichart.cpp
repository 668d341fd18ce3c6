#include "api/wrappers/basechart.h"
#include "host/chartblock.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::MultiChart;

void addChart(Hosted<MultiChart> self, int x, int y, Hosted<abc::BaseChart> chart) {
    if (keepChartAlive(self.object, chart.object)) self->addChart(x, y, chart.wrapper);
}

void setMainChart(Hosted<MultiChart> self, Hosted<abc::BaseChart> chart) {
    if (keepChartAlive(self.object, chart.object)) self->setMainChart(chart.wrapper);
}

// clang-format off
const MethodTable MultiChartMethods(MultiChartClass, {
    constructor<MultiChart, int, int, int, int, int>(
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, "
        "edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
        "Constructor(width as integer = 640, height as integer = 480, bgColor as color, edgeColor as color, "
        "raisedEffect as integer = 0)"),
    method<addChart>("addChart(x as integer, y as integer, c as ZVBaseChartRuv)"),
    method<setMainChart>("setMainChart(c as ZVBaseChartRuv)"),
    method<&MultiChart::getChartCount>("getChartCount as Integer"),
    method<&MultiChart::getChart>("getChart(index as Integer) as ZVBaseChartRuv"),
});
// clang-format on

}  // namespace
}  // namespace zovella
