#include "api/wrappers/randomdata.h"
#include "host/glue.h"

namespace zovella {
namespace {

using abc::RanSeries;

// clang-format off
const MethodTable RanSeriesMethods(RanSeriesClass, destroyOwned<RanSeries>, {
    constructor<RanSeries, int>("Constructor(seed as integer)"),
    method<overload<int, double, double>(&RanSeries::getSeries)>(
        "getSeries(len as integer, minValue as double, maxValue as double) as double()"),
    method(
        "getSeries(len as integer, startValue as double, minDelta as double, maxDelta as double) as double()",
        [](RanSeries& r, int len, double start, double minDelta, double maxDelta) {
            return r.getSeries(len, start, minDelta, maxDelta);
        }),
    method(
        "getSeries(len as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double) as double()",
        [](RanSeries& r, int len, double start, double minDelta, double maxDelta, double lowerLimit) {
            return r.getSeries(len, start, minDelta, maxDelta, lowerLimit);
        }),
    method<overload<int, double, double, double, double, double>(&RanSeries::getSeries)>(
        "getSeries(len as integer, startValue as double, minDelta as double, maxDelta as double, "
        "lowerLimit as double, upperLimit as double) as double()"),
    method<&RanSeries::getDateSeries>(
        "getDateSeries(len as integer, startTime as double, tickInc as double, "
        "weekDayOnly as boolean = false) as double()"),
});

const SharedMethodTable RanSeriesSharedMethods(RanSeriesClass, {
    shared("create(seed as integer) as ZVRanSeriesRuv", [](int seed) { return std::make_unique<RanSeries>(seed); }),
});
// clang-format on

}  // namespace
}  // namespace zovella
