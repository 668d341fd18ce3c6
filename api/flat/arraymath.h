#pragma once

// The flat entries of the array calculator. Their conventions are in handles.h.

#include "api/flat/handles.h"

extern "C" {

ArrayMathInternal* CArrayMath_create(const double* a, int count);
void CArrayMath_destroy(ArrayMathInternal* h);
double CArrayMath_min(ArrayMathInternal* h);
double CArrayMath_max(ArrayMathInternal* h);
ArrayMathInternal* CArrayMath_add(ArrayMathInternal* h, const double* b, int count);
ArrayMathInternal* CArrayMath_add2(ArrayMathInternal* h, double v);
ArrayMathInternal* CArrayMath_sub(ArrayMathInternal* h, const double* b, int count);
ArrayMathInternal* CArrayMath_sub2(ArrayMathInternal* h, double v);
ArrayMathInternal* CArrayMath_mul(ArrayMathInternal* h, const double* b, int count);
ArrayMathInternal* CArrayMath_mul2(ArrayMathInternal* h, double v);
ArrayMathInternal* CArrayMath_div(ArrayMathInternal* h, const double* b, int count);
ArrayMathInternal* CArrayMath_div2(ArrayMathInternal* h, double v);
ArrayMathInternal* CArrayMath_financeDiv(ArrayMathInternal* h, const double* values, int count, double zeroByZeroValue);
ArrayMathInternal* CArrayMath_shift(ArrayMathInternal* h, int offset, double fillValue);
ArrayMathInternal* CArrayMath_delta(ArrayMathInternal* h, int offset);
ArrayMathInternal* CArrayMath_rate(ArrayMathInternal* h, int offset);
ArrayMathInternal* CArrayMath_abs(ArrayMathInternal* h);
ArrayMathInternal* CArrayMath_acc(ArrayMathInternal* h);
ArrayMathInternal* CArrayMath_selectGTZ(ArrayMathInternal* h, const double* decisionArray, int count, double fillValue);
ArrayMathInternal* CArrayMath_selectGEZ(ArrayMathInternal* h, const double* decisionArray, int count, double fillValue);
ArrayMathInternal* CArrayMath_selectLTZ(ArrayMathInternal* h, const double* decisionArray, int count, double fillValue);
ArrayMathInternal* CArrayMath_selectLEZ(ArrayMathInternal* h, const double* decisionArray, int count, double fillValue);
ArrayMathInternal* CArrayMath_selectEQZ(ArrayMathInternal* h, const double* decisionArray, int count, double fillValue);
ArrayMathInternal* CArrayMath_selectNEZ(ArrayMathInternal* h, const double* decisionArray, int count, double fillValue);
ArrayMathInternal* CArrayMath_selectStartOfHour(ArrayMathInternal* h, int majorTickStep, double initialMargin);
ArrayMathInternal* CArrayMath_selectStartOfDay(ArrayMathInternal* h, int majorTickStep, double initialMargin);
ArrayMathInternal* CArrayMath_selectStartOfWeek(ArrayMathInternal* h, int majorTickStep, double initialMargin);
ArrayMathInternal* CArrayMath_selectStartOfMonth(ArrayMathInternal* h, int majorTickStep, double initialMargin);
ArrayMathInternal* CArrayMath_selectStartOfYear(ArrayMathInternal* h, int majorTickStep, double initialMargin);
ArrayMathInternal* CArrayMath_selectRegularSpacing(ArrayMathInternal* h, int majorTickStep, int minorTickStep,
                                                   int initialMargin);
ArrayMathInternal* CArrayMath_trim(ArrayMathInternal* h, int startIndex, int len);
ArrayMathInternal* CArrayMath_insert(ArrayMathInternal* h, const double* values, int count, int insertPoint);
ArrayMathInternal* CArrayMath_insert2(ArrayMathInternal* h, double value, int len, int insertPoint);
ArrayMathInternal* CArrayMath_replace(ArrayMathInternal* h, double a, double b);
ArrayMathInternal* CArrayMath_movAvg(ArrayMathInternal* h, int interval);
ArrayMathInternal* CArrayMath_expAvg(ArrayMathInternal* h, double smoothingFactor);
ArrayMathInternal* CArrayMath_movMed(ArrayMathInternal* h, int interval);
ArrayMathInternal* CArrayMath_movPercentile(ArrayMathInternal* h, int interval, double percentile);
ArrayMathInternal* CArrayMath_movMax(ArrayMathInternal* h, int interval);
ArrayMathInternal* CArrayMath_movMin(ArrayMathInternal* h, int interval);
ArrayMathInternal* CArrayMath_movStdDev(ArrayMathInternal* h, int interval);
ArrayMathInternal* CArrayMath_movCorr(ArrayMathInternal* h, int interval, const double* value, int count);
ArrayMathInternal* CArrayMath_lowess(ArrayMathInternal* h, double smoothness, int iteration);
ArrayMathInternal* CArrayMath_lowess2(ArrayMathInternal* h, const double* x, int count, double smoothness,
                                      int iteration);
void CArrayMath_result(ArrayMathInternal* h, const double** result, int* resultCount);
double CArrayMath_avg(ArrayMathInternal* h);
double CArrayMath_sum(ArrayMathInternal* h);
double CArrayMath_med(ArrayMathInternal* h);
double CArrayMath_stdDev(ArrayMathInternal* h);
double CArrayMath_percentile(ArrayMathInternal* h, double p);
int CArrayMath_maxIndex(ArrayMathInternal* h);
int CArrayMath_minIndex(ArrayMathInternal* h);
void CArrayMath_aggregate(ArrayMathInternal* h, const double* srcArray, int count, int aggregateMethod, double param,
                          const double** result, int* resultCount);

}  // extern "C"
