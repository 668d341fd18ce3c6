#include "api/flat/arraymath.h"

#include <zovella/arraymath.h>

#include "api/flat/storeview.h"

ArrayMathInternal* CArrayMath_create(const double* a, int count) { return ArrayMath::create({count, a}); }

void CArrayMath_destroy(ArrayMathInternal* h) { h->destroy(); }

double CArrayMath_min(ArrayMathInternal* h) { return h->min(); }

double CArrayMath_max(ArrayMathInternal* h) { return h->max(); }

ArrayMathInternal* CArrayMath_add(ArrayMathInternal* h, const double* b, int count) { return h->add({count, b}); }

ArrayMathInternal* CArrayMath_add2(ArrayMathInternal* h, double v) { return h->add(v); }

ArrayMathInternal* CArrayMath_sub(ArrayMathInternal* h, const double* b, int count) { return h->sub({count, b}); }

ArrayMathInternal* CArrayMath_sub2(ArrayMathInternal* h, double v) { return h->sub(v); }

ArrayMathInternal* CArrayMath_mul(ArrayMathInternal* h, const double* b, int count) { return h->mul({count, b}); }

ArrayMathInternal* CArrayMath_mul2(ArrayMathInternal* h, double v) { return h->mul(v); }

ArrayMathInternal* CArrayMath_div(ArrayMathInternal* h, const double* b, int count) { return h->div({count, b}); }

ArrayMathInternal* CArrayMath_div2(ArrayMathInternal* h, double v) { return h->div(v); }

ArrayMathInternal* CArrayMath_financeDiv(ArrayMathInternal* h, const double* values, int count,
                                         double zeroByZeroValue) {
    return h->financeDiv({count, values}, zeroByZeroValue);
}

ArrayMathInternal* CArrayMath_shift(ArrayMathInternal* h, int offset, double fillValue) {
    return h->shift(offset, fillValue);
}

ArrayMathInternal* CArrayMath_delta(ArrayMathInternal* h, int offset) { return h->delta(offset); }

ArrayMathInternal* CArrayMath_rate(ArrayMathInternal* h, int offset) { return h->rate(offset); }

ArrayMathInternal* CArrayMath_abs(ArrayMathInternal* h) { return h->abs(); }

ArrayMathInternal* CArrayMath_acc(ArrayMathInternal* h) { return h->acc(); }

ArrayMathInternal* CArrayMath_selectGTZ(ArrayMathInternal* h, const double* decisionArray, int count,
                                        double fillValue) {
    return h->selectGTZ({count, decisionArray}, fillValue);
}

ArrayMathInternal* CArrayMath_selectGEZ(ArrayMathInternal* h, const double* decisionArray, int count,
                                        double fillValue) {
    return h->selectGEZ({count, decisionArray}, fillValue);
}

ArrayMathInternal* CArrayMath_selectLTZ(ArrayMathInternal* h, const double* decisionArray, int count,
                                        double fillValue) {
    return h->selectLTZ({count, decisionArray}, fillValue);
}

ArrayMathInternal* CArrayMath_selectLEZ(ArrayMathInternal* h, const double* decisionArray, int count,
                                        double fillValue) {
    return h->selectLEZ({count, decisionArray}, fillValue);
}

ArrayMathInternal* CArrayMath_selectEQZ(ArrayMathInternal* h, const double* decisionArray, int count,
                                        double fillValue) {
    return h->selectEQZ({count, decisionArray}, fillValue);
}

ArrayMathInternal* CArrayMath_selectNEZ(ArrayMathInternal* h, const double* decisionArray, int count,
                                        double fillValue) {
    return h->selectNEZ({count, decisionArray}, fillValue);
}

ArrayMathInternal* CArrayMath_selectStartOfHour(ArrayMathInternal* h, int majorTickStep, double initialMargin) {
    return h->selectStartOfHour(majorTickStep, initialMargin);
}

ArrayMathInternal* CArrayMath_selectStartOfDay(ArrayMathInternal* h, int majorTickStep, double initialMargin) {
    return h->selectStartOfDay(majorTickStep, initialMargin);
}

ArrayMathInternal* CArrayMath_selectStartOfWeek(ArrayMathInternal* h, int majorTickStep, double initialMargin) {
    return h->selectStartOfWeek(majorTickStep, initialMargin);
}

ArrayMathInternal* CArrayMath_selectStartOfMonth(ArrayMathInternal* h, int majorTickStep, double initialMargin) {
    return h->selectStartOfMonth(majorTickStep, initialMargin);
}

ArrayMathInternal* CArrayMath_selectStartOfYear(ArrayMathInternal* h, int majorTickStep, double initialMargin) {
    return h->selectStartOfYear(majorTickStep, initialMargin);
}

ArrayMathInternal* CArrayMath_selectRegularSpacing(ArrayMathInternal* h, int majorTickStep, int minorTickStep,
                                                   int initialMargin) {
    return h->selectRegularSpacing(majorTickStep, minorTickStep, initialMargin);
}

ArrayMathInternal* CArrayMath_trim(ArrayMathInternal* h, int startIndex, int len) { return h->trim(startIndex, len); }

ArrayMathInternal* CArrayMath_insert(ArrayMathInternal* h, const double* values, int count, int insertPoint) {
    return h->insert({count, values}, insertPoint);
}

ArrayMathInternal* CArrayMath_insert2(ArrayMathInternal* h, double value, int len, int insertPoint) {
    return h->insert(value, len, insertPoint);
}

ArrayMathInternal* CArrayMath_replace(ArrayMathInternal* h, double a, double b) { return h->replace(a, b); }

ArrayMathInternal* CArrayMath_movAvg(ArrayMathInternal* h, int interval) { return h->movAvg(interval); }

ArrayMathInternal* CArrayMath_expAvg(ArrayMathInternal* h, double smoothingFactor) {
    return h->expAvg(smoothingFactor);
}

ArrayMathInternal* CArrayMath_movMed(ArrayMathInternal* h, int interval) { return h->movMed(interval); }

ArrayMathInternal* CArrayMath_movPercentile(ArrayMathInternal* h, int interval, double percentile) {
    return h->movPercentile(interval, percentile);
}

ArrayMathInternal* CArrayMath_movMax(ArrayMathInternal* h, int interval) { return h->movMax(interval); }

ArrayMathInternal* CArrayMath_movMin(ArrayMathInternal* h, int interval) { return h->movMin(interval); }

ArrayMathInternal* CArrayMath_movStdDev(ArrayMathInternal* h, int interval) { return h->movStdDev(interval); }

ArrayMathInternal* CArrayMath_movCorr(ArrayMathInternal* h, int interval, const double* value, int count) {
    return h->movCorr(interval, {count, value});
}

ArrayMathInternal* CArrayMath_lowess(ArrayMathInternal* h, double smoothness, int iteration) {
    return h->lowess(smoothness, iteration);
}

ArrayMathInternal* CArrayMath_lowess2(ArrayMathInternal* h, const double* x, int count, double smoothness,
                                      int iteration) {
    return h->lowess({count, x}, smoothness, iteration);
}

void CArrayMath_result(ArrayMathInternal* h, const double** result, int* resultCount) {
    zovella::storeView(h->result(), result, resultCount);
}

double CArrayMath_avg(ArrayMathInternal* h) { return h->avg(); }

double CArrayMath_sum(ArrayMathInternal* h) { return h->sum(); }

double CArrayMath_med(ArrayMathInternal* h) { return h->med(); }

double CArrayMath_stdDev(ArrayMathInternal* h) { return h->stdDev(); }

double CArrayMath_percentile(ArrayMathInternal* h, double p) { return h->percentile(p); }

int CArrayMath_maxIndex(ArrayMathInternal* h) { return h->maxIndex(); }

int CArrayMath_minIndex(ArrayMathInternal* h) { return h->minIndex(); }

void CArrayMath_aggregate(ArrayMathInternal* h, const double* srcArray, int count, int aggregateMethod, double param,
                          const double** result, int* resultCount) {
    zovella::storeView(h->aggregate({count, srcArray}, aggregateMethod, param), result, resultCount);
}
