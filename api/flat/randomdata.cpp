#include "api/flat/randomdata.h"

#include <zovella/randomdata.h>

#include "api/flat/storeview.h"

RanSeriesInternal* CRanSeries_create(int seed) { return RanSeries::create(seed); }

void CRanSeries_destroy(RanSeriesInternal* h) { h->destroy(); }

void CRanSeries_getSeries(RanSeriesInternal* h, int len, double minValue, double maxValue, const double** result,
                          int* resultCount) {
    zovella::storeView(h->getSeries(len, minValue, maxValue), result, resultCount);
}

void CRanSeries_getSeries2(RanSeriesInternal* h, int len, double startValue, double minDelta, double maxDelta,
                           double lowerLimit, double upperLimit, const double** result, int* resultCount) {
    zovella::storeView(h->getSeries(len, startValue, minDelta, maxDelta, lowerLimit, upperLimit), result, resultCount);
}

void CRanSeries_getDateSeries(RanSeriesInternal* h, int len, double startTime, double tickInc, bool weekDayOnly,
                              const double** result, int* resultCount) {
    zovella::storeView(h->getDateSeries(len, startTime, tickInc, weekDayOnly), result, resultCount);
}

RanTableInternal* CRanTable_create(int seed, int noOfCols, int noOfRows) {
    return RanTable::create(seed, noOfCols, noOfRows);
}

void CRanTable_destroy(RanTableInternal* h) { h->destroy(); }

int CRanTable_selectDate(RanTableInternal* h, int colNo, double minDate, double maxDate) {
    return h->selectDate(colNo, minDate, maxDate);
}

void CRanTable_setCol(RanTableInternal* h, int colNo, double minValue, double maxValue) {
    h->setCol(colNo, minValue, maxValue);
}

void CRanTable_setCol2(RanTableInternal* h, int colNo, double startValue, double minDelta, double maxDelta,
                       double lowerLimit, double upperLimit) {
    h->setCol(colNo, startValue, minDelta, maxDelta, lowerLimit, upperLimit);
}

void CRanTable_setDateCol(RanTableInternal* h, int i, double startTime, double tickInc, bool weekDayOnly) {
    h->setDateCol(i, startTime, tickInc, weekDayOnly);
}

void CRanTable_setHLOCCols(RanTableInternal* h, int i, double startValue, double minDelta, double maxDelta,
                           double lowerLimit, double upperLimit) {
    h->setHLOCCols(i, startValue, minDelta, maxDelta, lowerLimit, upperLimit);
}

void CRanTable_getCol(RanTableInternal* h, int colNo, const double** result, int* resultCount) {
    zovella::storeView(h->getCol(colNo), result, resultCount);
}

FinanceSimulatorInternal* CFinanceSimulator_create(int seed, double startTime, double endTime, int resolution) {
    return FinanceSimulator::create(seed, startTime, endTime, resolution);
}

FinanceSimulatorInternal* CFinanceSimulator_create2(const char* seed, double startTime, double endTime,
                                                    int resolution) {
    return FinanceSimulator::create(seed, startTime, endTime, resolution);
}

void CFinanceSimulator_destroy(FinanceSimulatorInternal* h) { h->destroy(); }

void CFinanceSimulator_getTimeStamps(FinanceSimulatorInternal* h, const double** result, int* resultCount) {
    zovella::storeView(h->getTimeStamps(), result, resultCount);
}

void CFinanceSimulator_getHighData(FinanceSimulatorInternal* h, const double** result, int* resultCount) {
    zovella::storeView(h->getHighData(), result, resultCount);
}

void CFinanceSimulator_getLowData(FinanceSimulatorInternal* h, const double** result, int* resultCount) {
    zovella::storeView(h->getLowData(), result, resultCount);
}

void CFinanceSimulator_getOpenData(FinanceSimulatorInternal* h, const double** result, int* resultCount) {
    zovella::storeView(h->getOpenData(), result, resultCount);
}

void CFinanceSimulator_getCloseData(FinanceSimulatorInternal* h, const double** result, int* resultCount) {
    zovella::storeView(h->getCloseData(), result, resultCount);
}

void CFinanceSimulator_getVolData(FinanceSimulatorInternal* h, const double** result, int* resultCount) {
    zovella::storeView(h->getVolData(), result, resultCount);
}
