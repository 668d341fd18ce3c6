#include <zovella/arraymath.h>
#include <zovella/randomdata.h>

#include "script/registration.h"
#include "script/tables/tables.h"

namespace zovella::script {

void addDataNames() {
    addLink<const ArrayMath, ArrayMath>();
    addMethod(NAMED(ArrayMath, create), kMakesObject);
    addMethod(NAMED(ArrayMath, destroy));
    addMethod(OVERLOAD(ArrayMath, add, "", DoubleArray));
    addMethod(OVERLOAD(ArrayMath, add, "2", double));
    addMethod(OVERLOAD(ArrayMath, sub, "", DoubleArray));
    addMethod(OVERLOAD(ArrayMath, sub, "2", double));
    addMethod(OVERLOAD(ArrayMath, mul, "", DoubleArray));
    addMethod(OVERLOAD(ArrayMath, mul, "2", double));
    addMethod(OVERLOAD(ArrayMath, div, "", DoubleArray));
    addMethod(OVERLOAD(ArrayMath, div, "2", double));
    addMethod(NAMED(ArrayMath, delta));
    addMethod(NAMED(ArrayMath, abs));
    addMethod(NAMED(ArrayMath, acc));
    addMethod(NAMED(ArrayMath, selectGTZ));
    addMethod(NAMED(ArrayMath, selectGEZ));
    addMethod(NAMED(ArrayMath, selectLTZ));
    addMethod(NAMED(ArrayMath, selectLEZ));
    addMethod(NAMED(ArrayMath, selectEQZ));
    addMethod(NAMED(ArrayMath, selectNEZ));
    addMethod(NAMED(ArrayMath, selectStartOfHour));
    addMethod(NAMED(ArrayMath, selectStartOfDay));
    addMethod(NAMED(ArrayMath, selectStartOfWeek));
    addMethod(NAMED(ArrayMath, selectStartOfMonth));
    addMethod(NAMED(ArrayMath, selectStartOfYear));
    addMethod(NAMED(ArrayMath, trim));
    addMethod(OVERLOAD(ArrayMath, insert, "", DoubleArray, int));
    addMethod(OVERLOAD(ArrayMath, insert, "2", double, int, int));
    addMethod(NAMED(ArrayMath, replace));
    addMethod(NAMED(ArrayMath, movAvg));
    addMethod(NAMED(ArrayMath, expAvg));
    addMethod(NAMED(ArrayMath, movMed));
    addMethod(NAMED(ArrayMath, movPercentile));
    addMethod(NAMED(ArrayMath, movMax));
    addMethod(NAMED(ArrayMath, movMin));
    addMethod(NAMED(ArrayMath, movStdDev));
    addMethod(NAMED(ArrayMath, movCorr));
    addMethod(OVERLOAD(ArrayMath, lowess, "", double, int));
    addMethod(OVERLOAD(ArrayMath, lowess, "2", DoubleArray, double, int));
    addMethod(NAMED(ArrayMath, result));
    addMethod(CONST_OVERLOAD(ArrayMath, max, ""));
    addMethod(CONST_OVERLOAD(ArrayMath, min, ""));
    addMethod(NAMED(ArrayMath, maxIndex));
    addMethod(NAMED(ArrayMath, minIndex));
    addMethod(NAMED(ArrayMath, avg));
    addMethod(NAMED(ArrayMath, sum));
    addMethod(NAMED(ArrayMath, med));
    addMethod(NAMED(ArrayMath, percentile));
    addMethod(NAMED(ArrayMath, financeDiv));
    addMethod(NAMED(ArrayMath, shift));
    addMethod(NAMED(ArrayMath, rate));
    addMethod(NAMED(ArrayMath, selectRegularSpacing));
    addMethod(NAMED(ArrayMath, stdDev));
    addMethod(NAMED(ArrayMath, aggregate));

    addMethod(NAMED(RanTable, create), kMakesObject);
    addMethod(NAMED(RanTable, destroy));
    addMethod(OVERLOAD(RanTable, setCol, "", int, double, double));
    addMethod(OVERLOAD(RanTable, setCol, "2", int, double, double, double, double, double));
    addMethod(NAMED(RanTable, setDateCol));
    addMethod(NAMED(RanTable, setHLOCCols));
    addMethod(NAMED(RanTable, getCol));
    addMethod(NAMED(RanTable, selectDate));

    addMethod(NAMED(RanSeries, create), kMakesObject);
    addMethod(NAMED(RanSeries, destroy));
    addMethod(OVERLOAD(RanSeries, getSeries, "", int, double, double));
    addMethod(OVERLOAD(RanSeries, getSeries, "2", int, double, double, double, double, double));
    addMethod(NAMED(RanSeries, getDateSeries));

    addMethod(OVERLOAD(FinanceSimulator, create, "", int, double, double, int), kMakesObject);
    addMethod(OVERLOAD(FinanceSimulator, create, "2", const char*, double, double, int), kMakesObject);
    addMethod(NAMED(FinanceSimulator, destroy));
    addMethod(NAMED(FinanceSimulator, getTimeStamps));
    addMethod(NAMED(FinanceSimulator, getHighData));
    addMethod(NAMED(FinanceSimulator, getLowData));
    addMethod(NAMED(FinanceSimulator, getOpenData));
    addMethod(NAMED(FinanceSimulator, getCloseData));
    addMethod(NAMED(FinanceSimulator, getVolData));
}

}  // namespace zovella::script
