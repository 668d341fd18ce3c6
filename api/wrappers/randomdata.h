/*
 * Gives C++ callers three owning classes over the flat random data entries. A constructor creates
 * the engine object and hands the new handle to Holder, which also receives the matching destroy
 * entry as a template argument. Later calls pass that handle back to the flat layer. Calls that
 * yield data go through fetchArray, which appends the addresses of the result's pointer and length
 * to the arguments.
 */
#pragma once

// The wrappers of the random data generators.
// The operations are described in <zovella/randomdata.h>.

#include "api/flat/randomdata.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Owns a `::RanSeries`.
class RanSeries : public Holder<RanSeriesInternal, CRanSeries_destroy> {
public:
    explicit RanSeries(int seed) : Holder(CRanSeries_create(seed)) {}

    DoubleArray getSeries(int len, double minValue, double maxValue) {
        return fetchArray(CRanSeries_getSeries, handle(), len, minValue, maxValue);
    }
    // The argument count picks the overload: getSeries(100, 5, 10) has three arguments and takes
    // the range form, while getSeries(100, 5, -1, 1) has four and takes this one. The default
    // limits are close to the ends of the finite double range, about 1.8e308, so they hardly bound
    // anything.
    DoubleArray getSeries(int len, double startValue, double minDelta, double maxDelta, double lowerLimit = -1e308,
                          double upperLimit = 1e308) {
        return fetchArray(CRanSeries_getSeries2, handle(), len, startValue, minDelta, maxDelta, lowerLimit, upperLimit);
    }
    DoubleArray getDateSeries(int len, double startTime, double tickInc, bool weekDayOnly = false) {
        return fetchArray(CRanSeries_getDateSeries, handle(), len, startTime, tickInc, weekDayOnly);
    }
};

/// Owns a `::RanTable`.
class RanTable : public Holder<RanTableInternal, CRanTable_destroy> {
public:
    RanTable(int seed, int noOfCols, int noOfRows) : Holder(CRanTable_create(seed, noOfCols, noOfRows)) {}

    int selectDate(int colNo, double minDate, double maxDate) {
        return CRanTable_selectDate(handle(), colNo, minDate, maxDate);
    }
    void setCol(int colNo, double minValue, double maxValue) { CRanTable_setCol(handle(), colNo, minValue, maxValue); }
    void setCol(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit = -1e308,
                double upperLimit = 1e308) {
        CRanTable_setCol2(handle(), colNo, startValue, minDelta, maxDelta, lowerLimit, upperLimit);
    }
    void setDateCol(int i, double startTime, double tickInc, bool weekDayOnly = false) {
        CRanTable_setDateCol(handle(), i, startTime, tickInc, weekDayOnly);
    }
    // The lower limit defaults to 0 here, not to -1e308 as in the setCol overload with deltas. A
    // caller who wants another floor has to pass it.
    void setHLOCCols(int i, double startValue, double minDelta, double maxDelta, double lowerLimit = 0,
                     double upperLimit = 1e308) {
        CRanTable_setHLOCCols(handle(), i, startValue, minDelta, maxDelta, lowerLimit, upperLimit);
    }
    DoubleArray getCol(int colNo) { return fetchArray(CRanTable_getCol, handle(), colNo); }
};

/// Owns a `::FinanceSimulator`.
class FinanceSimulator : public Holder<FinanceSimulatorInternal, CFinanceSimulator_destroy> {
public:
    FinanceSimulator(int seed, double startTime, double endTime, int resolution)
        : Holder(CFinanceSimulator_create(seed, startTime, endTime, resolution)) {}
    // Text and integer seeds reach different create entries. A literal 0 picks the int overload,
    // because that is an exact match, while nullptr can only pick this one.
    FinanceSimulator(const char* seed, double startTime, double endTime, int resolution)
        : Holder(CFinanceSimulator_create2(seed, startTime, endTime, resolution)) {}

    DoubleArray getTimeStamps() { return fetchArray(CFinanceSimulator_getTimeStamps, handle()); }
    DoubleArray getHighData() { return fetchArray(CFinanceSimulator_getHighData, handle()); }
    DoubleArray getLowData() { return fetchArray(CFinanceSimulator_getLowData, handle()); }
    DoubleArray getOpenData() { return fetchArray(CFinanceSimulator_getOpenData, handle()); }
    DoubleArray getCloseData() { return fetchArray(CFinanceSimulator_getCloseData, handle()); }
    DoubleArray getVolData() { return fetchArray(CFinanceSimulator_getVolData, handle()); }
};

}  // namespace abc
