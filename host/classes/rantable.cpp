#include "api/wrappers/randomdata.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::RanTable;

// clang-format off
const MethodTable RanTableMethods(RanTableClass, destroyOwned<RanTable>, {
    constructor<RanTable, int, int, int>("Constructor(seed as integer, noOfCols as integer, noOfRows as integer)"),
    method<overload<int, double, double>(&RanTable::setCol)>(
        "setCol(colNo as integer, minValue as double, maxValue as double)"),
    method(
        "setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double)",
        [](RanTable& t, int col, double start, double minDelta, double maxDelta) {
            t.setCol(col, start, minDelta, maxDelta);
        }),
    method(
        "setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as double)",
        [](RanTable& t, int col, double start, double minDelta, double maxDelta, double lowerLimit) {
            t.setCol(col, start, minDelta, maxDelta, lowerLimit);
        }),
    method<overload<int, double, double, double, double, double>(&RanTable::setCol)>(
        "setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double, upperLimit as double)"),
    method<&RanTable::setDateCol>(
        "setDateCol(i as integer, startTime as double, tickInc as double, weekDayOnly as boolean=false)"),
    method(
        "setHLOCCols(i as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double = 0.0)",
        [](RanTable& t, int col, double start, double minDelta, double maxDelta, double lowerLimit) {
            t.setHLOCCols(col, start, minDelta, maxDelta, lowerLimit);
        }),
    method<&RanTable::setHLOCCols>(
        "setHLOCCols(i as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double, upperLimit as double)"),
    method<&RanTable::selectDate>("selectDate(colNo as integer, minDate as double, maxDate as double) as integer"),
    method("getCol(colNo as integer) as ZVArrayRuv", [](RanTable& t, int col) { return ArrayObject{t.getCol(col)}; }),
});
// clang-format on

}  // namespace
}  // namespace zovella
