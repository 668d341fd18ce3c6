#pragma once

#include <zovella/arrays.h>
#include <zovella/constants.h>

/// A calculator over its own array of numbers. Operations change the array in place and return the calculator, so that
/// calls chain: `math->movAvg(20)->sub(prices)->result()`.
///
/// `NoValue` marks a missing element. Missing elements stay missing, and statistics and windows pass over them. NaN in
/// an argument counts as `NoValue`. Unless an operation says otherwise, elements beyond the end of a shorter argument
/// array are left unchanged.
class ArrayMath {
public:
    /// A calculator over a copy of `a`. The caller releases it with `destroy()`.
    static ArrayMath* create(DoubleArray a);
    /// The smallest value of `a`; `NoValue` when it has none.
    static double min(DoubleArray a);
    /// The largest value of `a`; `-NoValue` when it has none.
    static double max(DoubleArray a);

    /// Deletes the calculator and its array.
    virtual void destroy() = 0;

    /// Adds `b` element by element. Here and below, a missing operand gives a missing result.
    virtual ArrayMath* add(DoubleArray b) = 0;
    /// Adds `v` to every element.
    virtual ArrayMath* add(double v) = 0;
    /// Subtracts `b` element by element.
    virtual ArrayMath* sub(DoubleArray b) = 0;
    /// Subtracts `v` from every element.
    virtual ArrayMath* sub(double v) = 0;
    /// Multiplies by `b` element by element.
    virtual ArrayMath* mul(DoubleArray b) = 0;
    /// Multiplies every element by `v`.
    virtual ArrayMath* mul(double v) = 0;
    /// Divides by `b` element by element. Division by 0 gives an infinity or NaN.
    virtual ArrayMath* div(DoubleArray b) = 0;
    /// Divides every element by `v`. Division by 0 gives an infinity or NaN.
    virtual ArrayMath* div(double v) = 0;
    /// Divides element by element, where 0 / 0 gives `zeroByZeroValue` and any other division by 0 gives `NoValue`.
    virtual ArrayMath* financeDiv(DoubleArray values, double zeroByZeroValue) = 0;

    /// Replaces each value by the one `offset` values earlier, then sets the first `offset` elements to `fillValue`.
    /// Here and in `delta` and `rate`, an offset below 1 changes nothing.
    virtual ArrayMath* shift(int offset = 1, double fillValue = NoValue) = 0;
    /// Subtracts from each value the one `offset` values earlier. The first `offset` values become `NoValue`.
    virtual ArrayMath* delta(int offset = 1) = 0;
    /// Divides each value by the one `offset` values earlier. 0 / 0 gives 1; any other division by 0 gives `NoValue`,
    /// as do the first `offset` values.
    virtual ArrayMath* rate(int offset = 1) = 0;
    /// Takes absolute values.
    virtual ArrayMath* abs() = 0;
    /// Replaces each value by the sum of itself and all earlier ones.
    virtual ArrayMath* acc() = 0;

    /// Keeps the elements whose decision value is above 0 and sets the others to `fillValue`. In all six selections an
    /// empty `decisionArray` means the array itself, and a missing decision gives a missing element.
    virtual ArrayMath* selectGTZ(DoubleArray decisionArray = {}, double fillValue = 0) = 0;
    /// Keeps the elements whose decision value is 0 or above.
    virtual ArrayMath* selectGEZ(DoubleArray decisionArray = {}, double fillValue = 0) = 0;
    /// Keeps the elements whose decision value is below 0.
    virtual ArrayMath* selectLTZ(DoubleArray decisionArray = {}, double fillValue = 0) = 0;
    /// Keeps the elements whose decision value is 0 or below.
    virtual ArrayMath* selectLEZ(DoubleArray decisionArray = {}, double fillValue = 0) = 0;
    /// Keeps the elements whose decision value is 0.
    virtual ArrayMath* selectEQZ(DoubleArray decisionArray = {}, double fillValue = 0) = 0;
    /// Keeps the elements whose decision value is not 0.
    virtual ArrayMath* selectNEZ(DoubleArray decisionArray = {}, double fillValue = 0) = 0;

    /// Turns chart times into axis labels. Of the elements that are the first of their hour, every `majorTickStep`-th
    /// is kept and the others become `MinorTickOnly`; all else becomes `NoValue`. The very first time counts only when
    /// it lies within `initialMargin` seconds of its hour's start.
    virtual ArrayMath* selectStartOfHour(int majorTickStep = 1, double initialMargin = 300) = 0;
    /// As `selectStartOfHour`, for days.
    virtual ArrayMath* selectStartOfDay(int majorTickStep = 1, double initialMargin = 3 * 3600) = 0;
    /// As `selectStartOfHour`, for weeks that begin on Sunday.
    virtual ArrayMath* selectStartOfWeek(int majorTickStep = 1, double initialMargin = 2 * 86400) = 0;
    /// As `selectStartOfHour`, for months.
    virtual ArrayMath* selectStartOfMonth(int majorTickStep = 1, double initialMargin = 5 * 86400) = 0;
    /// As `selectStartOfHour`, for years.
    virtual ArrayMath* selectStartOfYear(int majorTickStep = 1, double initialMargin = 60 * 86400) = 0;
    /// Counting both ways from index `initialMargin`, keeps every `majorTickStep`-th element, makes every other
    /// `minorTickStep`-th `MinorTickOnly`, and the rest `NoValue`. A major step of 0 changes nothing.
    virtual ArrayMath* selectRegularSpacing(int majorTickStep, int minorTickStep = 0, int initialMargin = 0) = 0;

    /// Keeps at most `len` elements from `startIndex` on; all of them when `len` is negative.
    virtual ArrayMath* trim(int startIndex = 0, int len = -1) = 0;
    /// Inserts `values` before index `insertPoint`; an index outside the array means its end.
    virtual ArrayMath* insert(DoubleArray values, int insertPoint = -1) = 0;
    /// Inserts `len` copies of `value`. More than 2^26 copies are refused.
    virtual ArrayMath* insert(double value, int len, int insertPoint = -1) = 0;
    /// Replaces every element equal to `a` by `b`. Either may be `NoValue`.
    virtual ArrayMath* replace(double a, double b) = 0;

    /// Replaces each value by the mean of the last `interval` values. In all moving statistics the values before the
    /// first full window become `NoValue`, and an interval below 2 changes nothing.
    virtual ArrayMath* movAvg(int interval) = 0;
    /// The exponential moving average, in which each new value has the weight `smoothingFactor`, from 0 to 1.
    virtual ArrayMath* expAvg(double smoothingFactor) = 0;
    /// The moving median.
    virtual ArrayMath* movMed(int interval) = 0;
    /// The moving percentile, from 0 to 100.
    virtual ArrayMath* movPercentile(int interval, double percentile) = 0;
    /// The moving maximum.
    virtual ArrayMath* movMax(int interval) = 0;
    /// The moving minimum.
    virtual ArrayMath* movMin(int interval) = 0;
    /// The moving population standard deviation.
    virtual ArrayMath* movStdDev(int interval) = 0;
    /// The moving correlation with `value`, or with the indices when that is empty. Elements beyond its end become
    /// `NoValue`. An interval below 2 gives 1, and a window without spread gives an infinity or NaN.
    virtual ArrayMath* movCorr(int interval, DoubleArray value = {}) = 0;

    /// Smooths by locally weighted regression. `smoothness` is the share of all points, from 0 to 1, that each fit
    /// uses; `iteration` asks for up to 50 further passes that discount outliers.
    virtual ArrayMath* lowess(double smoothness = 0.25, int iteration = 0) = 0;
    /// Smooths against ascending `x` values instead of the indices. Elements without an x become `NoValue`.
    virtual ArrayMath* lowess(DoubleArray x, double smoothness = 0.25, int iteration = 0) = 0;

    /// The array, valid until it is next changed or the calculator is destroyed.
    virtual DoubleArray result() const = 0;
    /// The largest value; `-NoValue` when there is none.
    virtual double max() const = 0;
    /// The smallest value; `NoValue` when there is none.
    virtual double min() const = 0;
    /// The mean; 0 when there is no value.
    virtual double avg() const = 0;
    /// The sum of the values.
    virtual double sum() const = 0;
    /// The median: `percentile(50)`.
    virtual double med() const = 0;
    /// The population standard deviation; 0 when there is no value.
    virtual double stdDev() const = 0;
    /// The percentile `p`, from 0 to 100, interpolated linearly; 0 when there is no value. An array of one element
    /// gives that element, even a missing one.
    virtual double percentile(double p) const = 0;
    /// The index of the first largest value, or -1.
    virtual int maxIndex() const = 0;
    /// The index of the first smallest value, or -1.
    virtual int minIndex() const = 0;

    /// Reduces `srcArray` group by group with an `AggregateMethod`; `param` is the percentile, where one is needed. A
    /// group begins at index 0 and wherever the calculator's array is not `NoValue`. Source elements beyond the end of
    /// that array follow the results unchanged.
    ///
    /// The results are written **over `srcArray`**, which must be writable, and the returned view points there.
    virtual DoubleArray aggregate(DoubleArray srcArray, int aggregateMethod, double param = 50.0) const = 0;

protected:
    virtual ~ArrayMath() = default;
};
