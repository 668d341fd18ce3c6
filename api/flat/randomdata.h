#pragma once

// The flat entries of the random data generators. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

RanSeriesInternal* CRanSeries_create(int seed);
void CRanSeries_destroy(RanSeriesInternal* h);
void CRanSeries_getSeries(RanSeriesInternal* h, int len, double minValue, double maxValue, const double** result,
                          int* resultCount);
void CRanSeries_getSeries2(RanSeriesInternal* h, int len, double startValue, double minDelta, double maxDelta,
                           double lowerLimit, double upperLimit, const double** result, int* resultCount);
void CRanSeries_getDateSeries(RanSeriesInternal* h, int len, double startTime, double tickInc, bool weekDayOnly,
                              const double** result, int* resultCount);

RanTableInternal* CRanTable_create(int seed, int noOfCols, int noOfRows);
void CRanTable_destroy(RanTableInternal* h);
int CRanTable_selectDate(RanTableInternal* h, int colNo, double minDate, double maxDate);
void CRanTable_setCol(RanTableInternal* h, int colNo, double minValue, double maxValue);
void CRanTable_setCol2(RanTableInternal* h, int colNo, double startValue, double minDelta, double maxDelta,
                       double lowerLimit, double upperLimit);
void CRanTable_setDateCol(RanTableInternal* h, int i, double startTime, double tickInc, bool weekDayOnly);
void CRanTable_setHLOCCols(RanTableInternal* h, int i, double startValue, double minDelta, double maxDelta,
                           double lowerLimit, double upperLimit);
void CRanTable_getCol(RanTableInternal* h, int colNo, const double** result, int* resultCount);

FinanceSimulatorInternal* CFinanceSimulator_create(int seed, double startTime, double endTime, int resolution);
FinanceSimulatorInternal* CFinanceSimulator_create2(const char* seed, double startTime, double endTime, int resolution);
void CFinanceSimulator_destroy(FinanceSimulatorInternal* h);
void CFinanceSimulator_getTimeStamps(FinanceSimulatorInternal* h, const double** result, int* resultCount);
void CFinanceSimulator_getHighData(FinanceSimulatorInternal* h, const double** result, int* resultCount);
void CFinanceSimulator_getLowData(FinanceSimulatorInternal* h, const double** result, int* resultCount);
void CFinanceSimulator_getOpenData(FinanceSimulatorInternal* h, const double** result, int* resultCount);
void CFinanceSimulator_getCloseData(FinanceSimulatorInternal* h, const double** result, int* resultCount);
void CFinanceSimulator_getVolData(FinanceSimulatorInternal* h, const double** result, int* resultCount);

}  // extern "C"
