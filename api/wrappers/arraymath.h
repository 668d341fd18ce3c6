/*
 * Wraps the flat array calculator in a C++ class that owns one handle. The constructor creates the
 * handle and the Holder base is given the destroy function for it. Changing methods call their
 * flat entry on that handle and return the same object, so a chain of calls works step by step on
 * one set of data, and the order of the steps matters. Reading methods hand back numbers or,
 * through fetchArray, arrays.
 */
#pragma once

// The wrappers of the array calculator.
// The operations are described in <zovella/arraymath.h>.

#include "api/flat/arraymath.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Owns an `::ArrayMath`. The changing operations can be chained: `ArrayMath(data).delta().abs().sum()`.
class ArrayMath : public Holder<ArrayMathInternal, CArrayMath_destroy> {
public:
    // explicit keeps a DoubleArray from turning into a calculator unasked, for instance when it is
    // passed to a function that takes an ArrayMath.
    explicit ArrayMath(DoubleArray a) : Holder(CArrayMath_create(a.data, a.len)) {}

    double min() const { return CArrayMath_min(handle()); }
    double max() const { return CArrayMath_max(handle()); }
    // The flat call runs first, as the argument of chain. chain then drops the returned pointer
    // and gives back *this, so the handle keeps its single owner. The reference is to this object:
    // binding it to a name from a temporary leaves it dangling once the statement ends.
    ArrayMath& add(DoubleArray b) { return chain(CArrayMath_add(handle(), b.data, b.len)); }
    // The double overload goes to the entry with the number 2, since the flat side can't overload.
    // sub, mul and div are split in the same way.
    ArrayMath& add(double v) { return chain(CArrayMath_add2(handle(), v)); }
    ArrayMath& sub(DoubleArray b) { return chain(CArrayMath_sub(handle(), b.data, b.len)); }
    ArrayMath& sub(double v) { return chain(CArrayMath_sub2(handle(), v)); }
    ArrayMath& mul(DoubleArray b) { return chain(CArrayMath_mul(handle(), b.data, b.len)); }
    ArrayMath& mul(double v) { return chain(CArrayMath_mul2(handle(), v)); }
    ArrayMath& div(DoubleArray b) { return chain(CArrayMath_div(handle(), b.data, b.len)); }
    ArrayMath& div(double v) { return chain(CArrayMath_div2(handle(), v)); }
    // The result for zero divided by zero has no default, so each caller has to choose one.
    ArrayMath& financeDiv(DoubleArray values, double zeroByZeroValue) {
        return chain(CArrayMath_financeDiv(handle(), values.data, values.len, zeroByZeroValue));
    }
    // Gaps are filled with NoValue by default, whereas the select methods below fill with 0.
    ArrayMath& shift(int offset = 1, double fillValue = NoValue) {
        return chain(CArrayMath_shift(handle(), offset, fillValue));
    }
    ArrayMath& delta(int offset = 1) { return chain(CArrayMath_delta(handle(), offset)); }
    ArrayMath& rate(int offset = 1) { return chain(CArrayMath_rate(handle(), offset)); }
    ArrayMath& abs() { return chain(CArrayMath_abs(handle())); }
    ArrayMath& acc() { return chain(CArrayMath_acc(handle())); }
    // Without an argument the flat entry gets the data and length of a default DoubleArray. The
    // other five select methods that compare with zero share this default.
    ArrayMath& selectGTZ(DoubleArray decisionArray = {}, double fillValue = 0) {
        return chain(CArrayMath_selectGTZ(handle(), decisionArray.data, decisionArray.len, fillValue));
    }
    ArrayMath& selectGEZ(DoubleArray decisionArray = {}, double fillValue = 0) {
        return chain(CArrayMath_selectGEZ(handle(), decisionArray.data, decisionArray.len, fillValue));
    }
    ArrayMath& selectLTZ(DoubleArray decisionArray = {}, double fillValue = 0) {
        return chain(CArrayMath_selectLTZ(handle(), decisionArray.data, decisionArray.len, fillValue));
    }
    ArrayMath& selectLEZ(DoubleArray decisionArray = {}, double fillValue = 0) {
        return chain(CArrayMath_selectLEZ(handle(), decisionArray.data, decisionArray.len, fillValue));
    }
    ArrayMath& selectEQZ(DoubleArray decisionArray = {}, double fillValue = 0) {
        return chain(CArrayMath_selectEQZ(handle(), decisionArray.data, decisionArray.len, fillValue));
    }
    ArrayMath& selectNEZ(DoubleArray decisionArray = {}, double fillValue = 0) {
        return chain(CArrayMath_selectNEZ(handle(), decisionArray.data, decisionArray.len, fillValue));
    }
    // The margin defaults are in seconds and grow with the period: 300 is five minutes here, and 3
    // * 3600 is 10800, or three hours, for days.
    ArrayMath& selectStartOfHour(int majorTickStep = 1, double initialMargin = 300) {
        return chain(CArrayMath_selectStartOfHour(handle(), majorTickStep, initialMargin));
    }
    ArrayMath& selectStartOfDay(int majorTickStep = 1, double initialMargin = 3 * 3600) {
        return chain(CArrayMath_selectStartOfDay(handle(), majorTickStep, initialMargin));
    }
    ArrayMath& selectStartOfWeek(int majorTickStep = 1, double initialMargin = 2 * 86400) {
        return chain(CArrayMath_selectStartOfWeek(handle(), majorTickStep, initialMargin));
    }
    ArrayMath& selectStartOfMonth(int majorTickStep = 1, double initialMargin = 5 * 86400) {
        return chain(CArrayMath_selectStartOfMonth(handle(), majorTickStep, initialMargin));
    }
    // 60 * 86400 is 5184000, which fits an int before it is converted to double.
    ArrayMath& selectStartOfYear(int majorTickStep = 1, double initialMargin = 60 * 86400) {
        return chain(CArrayMath_selectStartOfYear(handle(), majorTickStep, initialMargin));
    }
    // The step must be given here, and the margin is an int, unlike the double margins of the
    // time-based selections.
    ArrayMath& selectRegularSpacing(int majorTickStep, int minorTickStep = 0, int initialMargin = 0) {
        return chain(CArrayMath_selectRegularSpacing(handle(), majorTickStep, minorTickStep, initialMargin));
    }
    // The default length of -1 is passed on as it is, so the flat entry must keep accepting it.
    ArrayMath& trim(int startIndex = 0, int len = -1) { return chain(CArrayMath_trim(handle(), startIndex, len)); }
    ArrayMath& insert(DoubleArray values, int insertPoint = -1) {
        return chain(CArrayMath_insert(handle(), values.data, values.len, insertPoint));
    }
    // Takes one value and a repeat count: insert(1.5, 4) passes 1.5, 4 and the default insert
    // point -1.
    ArrayMath& insert(double value, int len, int insertPoint = -1) {
        return chain(CArrayMath_insert2(handle(), value, len, insertPoint));
    }
    ArrayMath& replace(double a, double b) { return chain(CArrayMath_replace(handle(), a, b)); }
    ArrayMath& movAvg(int interval) { return chain(CArrayMath_movAvg(handle(), interval)); }
    ArrayMath& expAvg(double smoothingFactor) { return chain(CArrayMath_expAvg(handle(), smoothingFactor)); }
    ArrayMath& movMed(int interval) { return chain(CArrayMath_movMed(handle(), interval)); }
    ArrayMath& movPercentile(int interval, double percentile) {
        return chain(CArrayMath_movPercentile(handle(), interval, percentile));
    }
    ArrayMath& movMax(int interval) { return chain(CArrayMath_movMax(handle(), interval)); }
    ArrayMath& movMin(int interval) { return chain(CArrayMath_movMin(handle(), interval)); }
    ArrayMath& movStdDev(int interval) { return chain(CArrayMath_movStdDev(handle(), interval)); }
    // Like the select methods, this passes a default DoubleArray when no second series is given.
    ArrayMath& movCorr(int interval, DoubleArray value = {}) {
        return chain(CArrayMath_movCorr(handle(), interval, value.data, value.len));
    }
    ArrayMath& lowess(double smoothness = 0.25, int iteration = 0) {
        return chain(CArrayMath_lowess(handle(), smoothness, iteration));
    }
    // x has no default, so a call to lowess() without arguments stays unambiguous and takes the
    // overload above.
    ArrayMath& lowess(DoubleArray x, double smoothness = 0.25, int iteration = 0) {
        return chain(CArrayMath_lowess2(handle(), x.data, x.len, smoothness, iteration));
    }
    /// Points into this object, so don't keep the result of a temporary.
    DoubleArray result() const { return fetchArray(CArrayMath_result, handle()); }
    // The number is returned by value, so in contrast to result() it can be kept after a temporary
    // calculator is gone.
    double avg() const { return CArrayMath_avg(handle()); }
    double sum() const { return CArrayMath_sum(handle()); }
    double med() const { return CArrayMath_med(handle()); }
    double stdDev() const { return CArrayMath_stdDev(handle()); }
    double percentile(double p) const { return CArrayMath_percentile(handle(), p); }
    int maxIndex() const { return CArrayMath_maxIndex(handle()); }
    int minIndex() const { return CArrayMath_minIndex(handle()); }
    // fetchArray receives the flat function first and then its leading arguments: the handle, the
    // source array as pointer and length, the method and param. param is passed for every method,
    // with 50.0 when it is left out.
    DoubleArray aggregate(DoubleArray srcArray, int aggregateMethod, double param = 50.0) const {
        return fetchArray(CArrayMath_aggregate, handle(), srcArray.data, srcArray.len, aggregateMethod, param);
    }

private:
    // A changing operation gives back the handle it was called on.
    ArrayMath& chain(ArrayMathInternal*) { return *this; }
};

}  // namespace abc
