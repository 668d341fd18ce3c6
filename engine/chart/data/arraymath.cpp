/*
 * Implements a chain of array calculations on a private copy of the caller's numbers. The changing
 * methods work on that copy in place and return the object itself, so the order of calls matters:
 * each one sees what the previous one left. Most of them are thin fronts for a few private
 * helpers, which combine elements with operands, look back over earlier elements or mark the
 * starts of periods; the moving and smoothing calculations go to functions of other headers. Gaps
 * are held as NoValue elements, which keep their place so that positions still match those of
 * other arrays. The queries leave the copy as it is, but aggregate writes its results into the
 * array passed to it.
 */
#include <zovella/arraymath.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <utility>

#include "engine/chart/data/lowess.h"
#include "engine/chart/data/movingwindow.h"
#include "engine/chart/data/pairedseries.h"
#include "engine/chart/data/series.h"
#include "engine/kel/convert.h"
#include "engine/kel/datetime.h"
#include "engine/kel/numeric.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

using std::int64_t;

/// Numbers the calendar periods: two times in whole seconds lie in the same period when they give the same number.
using PeriodOf = int64_t (*)(int64_t);

int64_t hourNumber(int64_t t) { return t / kel::kSecondsPerHour; }
int64_t dayNumber(int64_t t) { return t / kel::kSecondsPerDay; }
// The shift by kel::kMonday decides on which day the number steps up; a plain division by 7 would
// tie that to day 0.
int64_t weekNumber(int64_t t) { return (dayNumber(t) + kel::kMonday) / 7; }
int64_t yearNumber(int64_t t) { return kel::DateTime(t).getYear(); }

// Counting the year in as twelve months keeps the same month of two years apart, and makes a
// December and the January after it neighbours.
int64_t monthNumber(int64_t t) {
    const kel::DateTime date(t);
    return int64_t{date.getYear()} * 12 + date.getMonth();
}

// Division that never divides by zero: 6 / 3 gives 2, 0 / 0 gives `zeroByZero`, and 6 / 0 gives
// `NoValue`.
double guardedDivide(double a, double b, double zeroByZero) { return b != 0 ? a / b : a == 0 ? zeroByZero : NoValue; }

class ArrayMathImpl final : public ArrayMath {
public:
    explicit ArrayMathImpl(DoubleArray a) : data_(kel::copyData(a)) {}
    void destroy() override { delete this; }

    ArrayMath* add(DoubleArray b) override { return combine(b, std::plus()); }
    ArrayMath* add(double v) override { return combine(v, std::plus()); }
    ArrayMath* sub(DoubleArray b) override { return combine(b, std::minus()); }
    ArrayMath* sub(double v) override { return combine(v, std::minus()); }
    ArrayMath* mul(DoubleArray b) override { return combine(b, std::multiplies()); }
    ArrayMath* mul(double v) override { return combine(v, std::multiplies()); }
    ArrayMath* div(DoubleArray b) override { return combine(b, std::divides()); }
    ArrayMath* div(double v) override { return combine(v, std::divides()); }

    ArrayMath* financeDiv(DoubleArray values, double zeroByZeroValue) override {
        const double zeroByZero = kel::dataValue(zeroByZeroValue);
        return combine(values, [=](double a, double b) { return guardedDivide(a, b, zeroByZero); });
    }

    // {1, 2, 3} shifted by 1 with a fill of 0 becomes {0, 1, 2}. The look-back leaves `NoValue`
    // where there is no earlier element, and the fill then goes over the first `offset` positions.
    // An offset below 1 changes nothing.
    ArrayMath* shift(int offset, double fillValue) override {
        lookBack(offset, [](double, double earlier) { return earlier; });
        std::fill_n(data_.begin(), std::clamp(offset, 0, size()), kel::dataValue(fillValue));
        return this;
    }

    // {1, 4, 9} with an offset of 1 becomes {NoValue, 3, 5}.
    ArrayMath* delta(int offset) override { return lookBack(offset, std::minus()); }

    // Two zeros count as no change, a rate of 1; a rise from zero has no rate and gives `NoValue`.
    ArrayMath* rate(int offset) override {
        return lookBack(offset, [](double now, double earlier) { return guardedDivide(now, earlier, 1); });
    }

    ArrayMath* abs() override {
        for (double& v : data_) v = std::abs(v);
        return this;
    }

    // Running total that passes over gaps: {1, NoValue, 2} becomes {1, NoValue, 3}.
    ArrayMath* acc() override {
        double total = 0;
        for (double& v : data_)
            if (v != NoValue) v = total += v;
        return this;
    }

    // The six selections differ only in how the deciding number is compared with zero. With an
    // empty `by` the elements decide for themselves: {5, -3, 2} with a fill of 0 becomes {5, 0,
    // 2}.
    ArrayMath* selectGTZ(DoubleArray by, double fill) override { return select(by, fill, std::greater()); }
    ArrayMath* selectGEZ(DoubleArray by, double fill) override { return select(by, fill, std::greater_equal()); }
    ArrayMath* selectLTZ(DoubleArray by, double fill) override { return select(by, fill, std::less()); }
    ArrayMath* selectLEZ(DoubleArray by, double fill) override { return select(by, fill, std::less_equal()); }
    ArrayMath* selectEQZ(DoubleArray by, double fill) override { return select(by, fill, std::equal_to()); }
    ArrayMath* selectNEZ(DoubleArray by, double fill) override { return select(by, fill, std::not_equal_to()); }

    ArrayMath* selectStartOfHour(int step, double margin) override { return selectStarts(hourNumber, step, margin); }
    ArrayMath* selectStartOfDay(int step, double margin) override { return selectStarts(dayNumber, step, margin); }
    ArrayMath* selectStartOfWeek(int step, double margin) override { return selectStarts(weekNumber, step, margin); }
    ArrayMath* selectStartOfMonth(int step, double margin) override { return selectStarts(monthNumber, step, margin); }
    ArrayMath* selectStartOfYear(int step, double margin) override { return selectStarts(yearNumber, step, margin); }

    // Keeps every `majorTickStep`-th element, counted from index `initialMargin`. With steps 4 and
    // 2 and a margin of 1, indices 1, 5 and 9 keep their values, 3 and 7 become `MinorTickOnly`,
    // and the others `NoValue`.
    ArrayMath* selectRegularSpacing(int majorTickStep, int minorTickStep, int initialMargin) override {
        if (majorTickStep == 0) return this;
        for (int i = 0; i < size(); ++i) {
            // Taken in 64 bits, as the difference of two ints may not fit in one. It is negative
            // before the margin, where multiples of a step still leave no remainder.
            const int64_t distance = int64_t{i} - initialMargin;
            if (distance % majorTickStep == 0) continue;
            data_[i] = minorTickStep > 0 && distance % minorTickStep == 0 ? MinorTickOnly : NoValue;
        }
        return this;
    }

    // {1, 2, 3, 4, 5} trimmed with 1 and 3 leaves {2, 3, 4}. A negative `len` keeps all that
    // follows the start.
    ArrayMath* trim(int startIndex, int len) override {
        data_.erase(data_.begin(), data_.begin() + std::clamp(startIndex, 0, size()));
        if (len >= 0 && len < size()) data_.resize(len);
        return this;
    }

    ArrayMath* insert(DoubleArray values, int insertPoint) override {
        // The values may be a view of this very array.
        const std::vector<double> copy = kel::toVector(values);
        // The length must stay within an int, since size() and the result's length are ints. An
        // insertion that would pass that is left out whole.
        if (copy.empty() || values.len > INT_MAX - size()) return this;
        data_.insert(positionOrEnd(insertPoint), copy.begin(), copy.end());
        for (double& v : data_) v = kel::dataValue(v);
        return this;
    }

    ArrayMath* insert(double value, int len, int insertPoint) override {
        if (len > 0 && len <= std::min(kMaxGeneratedValues, INT_MAX - size()))
            data_.insert(positionOrEnd(insertPoint), len, kel::dataValue(value));
        return this;
    }

    ArrayMath* replace(double a, double b) override {
        std::replace(data_.begin(), data_.end(), kel::dataValue(a), kel::dataValue(b));
        return this;
    }

    ArrayMath* movAvg(int interval) override { return apply(movingAverage, interval); }
    ArrayMath* movMed(int interval) override { return movPercentile(interval, 50); }
    ArrayMath* movPercentile(int interval, double p) override { return apply(movingPercentile, interval, p); }
    ArrayMath* movMax(int interval) override { return apply(movingMax, interval); }
    ArrayMath* movMin(int interval) override { return apply(movingMin, interval); }
    ArrayMath* movStdDev(int interval) override { return apply(movingStandardDeviation, interval); }

    // Without a partner the elements are correlated with their own positions 0, 1, 2 and so on,
    // which measures how closely each window follows a straight line.
    ArrayMath* movCorr(int interval, DoubleArray value) override {
        const auto partner = kel::elements(value);
        if (partner.empty()) return apply(movingCorrelation, interval, indices());
        return apply(movingCorrelation, interval, partner);
    }

    // The first valid element is the seed and stays as it is. With a factor of 0.5, {10, 20,
    // NoValue, 30} becomes {10, 15, NoValue, 22.5}.
    ArrayMath* expAvg(double smoothingFactor) override {
        const double* previous = nullptr;
        for (double& v : data_) {
            if (!isValidData(v)) continue;
            if (previous) v = *previous * (1 - smoothingFactor) + v * smoothingFactor;
            // Points at the element just smoothed, not at its old value, so the average carries on
            // across gaps.
            previous = &v;
        }
        return this;
    }

    // Takes the positions as x. The temporary vector lives until the inner call returns, so the
    // view of it holds for the whole fit.
    ArrayMath* lowess(double smoothness, int iteration) override {
        return size() < 2 ? this : lowess(kel::view(indices()), smoothness, iteration);
    }

    ArrayMath* lowess(DoubleArray x, double smoothness, int iteration) override {
        const PairedSeries points(data_, kel::elements(x));
        // The fit runs on the paired points, and scatter() carries its results back into `data_`.
        points.scatter(lowessFit(points.partners, points.values, smoothness, iteration), data_);
        return this;
    }

    // A view, not a copy: later calls change what it shows, and one that resizes the array or
    // destroys the object can leave it dangling.
    DoubleArray result() const override { return kel::view(data_); }
    double max() const override { return ArrayMath::max(result()); }
    double min() const override { return ArrayMath::min(result()); }
    double avg() const override { return Moments(data_).mean(); }
    double sum() const override { return Moments(data_).sum; }
    double med() const override { return percentile(50); }
    double stdDev() const override { return Moments(data_).standardDeviation(); }
    double percentile(double p) const override { return size() == 1 ? data_[0] : percentileOf(data_, p); }
    int maxIndex() const override { return indexOfMax(data_); }
    int minIndex() const override { return indexOfMin(data_); }

    // Each element of `data_` other than `NoValue` starts a group of source values, as does the
    // first element in any case. With {5, NoValue, NoValue, 8, NoValue}, source values 0 to 2 and
    // 3 to 4 give two results. These replace the front of the source's own memory, which must be
    // writable, and the returned array points there.
    DoubleArray aggregate(DoubleArray srcArray, int aggregateMethod, double param) const override {
        const auto source = kel::elements(srcArray);
        if (data_.empty() || source.empty()) return srcArray;

        double* const results = const_cast<double*>(srcArray.data);
        const int grouped = std::min(srcArray.len, size());
        int count = 0;
        for (int start = 0, end = 1; start < grouped; start = end++) {
            while (end < grouped && data_[end] == NoValue) ++end;
            // `count` never runs ahead of `start`, so a result lands only on source values that
            // have already been used.
            results[count++] = aggregateGroup(source.subspan(start, end - start), aggregateMethod, param);
        }
        // Source values past the end of `data_` belong to no group and follow the results
        // unchanged.
        for (const double ungrouped : source.subspan(grouped)) results[count++] = ungrouped;
        return {count, results};
    }

private:
    int size() const { return static_cast<int>(data_.size()); }

    // An index outside the array, negative ones included, means appending.
    std::vector<double>::iterator positionOrEnd(int index) {
        return index >= 0 && index < size() ? data_.begin() + index : data_.end();
    }

    std::vector<double> indices() const {
        std::vector<double> numbers(data_.size());
        std::iota(numbers.begin(), numbers.end(), 0.0);
        return numbers;
    }

    template <class Function, class... Arguments>
    ArrayMath* apply(Function change, const Arguments&... arguments) {
        change(data_, arguments...);
        return this;
    }

    // Stops at the shorter array, so elements without an operand keep their values. An invalid
    // number on either side gives `NoValue`.
    template <class Operation>
    ArrayMath* combine(DoubleArray operands, Operation operation) {
        const auto b = kel::elements(operands);
        for (std::size_t i = 0; i < std::min(data_.size(), b.size()); ++i)
            data_[i] = isValidData(data_[i]) && isValidData(b[i]) ? operation(data_[i], b[i]) : NoValue;
        return this;
    }

    template <class Operation>
    ArrayMath* combine(double operand, Operation operation) {
        for (double& v : data_) v = isValidData(v) && isValidData(operand) ? operation(v, operand) : NoValue;
        return this;
    }

    // Goes through combine(), so an element that is invalid, or whose decision is, becomes
    // `NoValue` and not the fill. Deciding by result() works while `data_` changes, because each
    // position is read before it is written.
    template <class Comparison>
    ArrayMath* select(DoubleArray decisions, double fillValue, Comparison compare) {
        const double fill = kel::dataValue(fillValue);
        return combine(kel::elements(decisions).empty() ? result() : decisions,
                       [=](double v, double decision) { return compare(decision, 0) ? v : fill; });
    }

    /// Combines each element with the one `offset` elements earlier, where `NoValue` elements do not count.
    template <class Operation>
    ArrayMath* lookBack(int offset, Operation operation) {
        if (offset < 1) return this;
        // Holds the last `offset` original values. For a difference with offset 2 on {1, 4, 9,
        // 16}, 9 meets the 1 in slot 0 and 16 the 4 in slot 1, giving {NoValue, NoValue, 8, 12}.
        // The size is capped because with a larger offset no slot is ever met twice.
        std::vector<double> ring(std::min(offset, size()), NoValue);
        std::size_t seen = 0;
        for (double& v : data_) {
            if (v == NoValue) continue;
            const double earlier = std::exchange(ring[seen++ % ring.size()], v);
            v = earlier == NoValue ? NoValue : operation(v, earlier);
        }
        return this;
    }

    // Keeps the times that open a new period, blanks the others, and turns starts between major
    // ticks into `MinorTickOnly`. With a step of 2, the starts are major, minor, major and so on.
    ArrayMath* selectStarts(PeriodOf periodOf, int majorTickStep, double initialMargin) {
        std::optional<int64_t> previous;
        // Begins at the full step so that the first start found is a major tick.
        int64_t sinceMajorTick = majorTickStep;
        for (double& time : data_) {
            if (time == NoValue || time == MinorTickOnly) continue;
            // The first time has no predecessor, so it is compared with the moment one second and
            // the margin before it. For hours, 5400 is dropped with a margin of 0, as 5399 lies in
            // the same hour, but kept with 1800, as 3599 lies in the hour before.
            if (!previous) previous = periodOf(kel::toInt64(kel::roundToWhole(time - initialMargin) - 1));
            const int64_t period = periodOf(kel::toInt64(kel::roundToWhole(time)));
            if (period == *previous)
                time = NoValue;
            else if (++sinceMajorTick < majorTickStep)
                time = MinorTickOnly;
            else
                sinceMajorTick = 0;
            previous = period;
        }
        return this;
    }

    std::vector<double> data_;
};

}  // namespace
}  // namespace zovella

// The caller owns the new object and ends it with destroy().
ArrayMath* ArrayMath::create(DoubleArray a) { return new zovella::ArrayMathImpl(a); }

double ArrayMath::min(DoubleArray a) {
    const int index = zovella::indexOfMin(kel::elements(a));
    return index < 0 ? NoValue : a.data[index];
}

double ArrayMath::max(DoubleArray a) {
    const int index = zovella::indexOfMax(kel::elements(a));
    // The sign is the reverse of that in min(), so a caller must test for `-NoValue` when no
    // maximum is found.
    return index < 0 ? -NoValue : a.data[index];
}
