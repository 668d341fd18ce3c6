#pragma once

#include <span>
#include <utility>

#include "api/wrappers/arraymath.h"

namespace abc::finance {

/// The value at `index`, or `NoValue` outside the array.
inline double valueAt(DoubleArray values, int index) {
    return index >= 0 && index < values.len && values.data ? values.data[index] : NoValue;
}

/// The highest index that holds a value, or -1.
inline int lastValidIndex(DoubleArray values) {
    int index = values.len > 0 && values.data ? values.len - 1 : -1;
    while (index >= 0 && values.data[index] == NoValue) --index;
    return index;
}

/// A new calculator that holds its own copy of `values`. The caller owns it and deletes it.
inline ArrayMath* newArrayMath(DoubleArray values) { return new ArrayMath(values); }

/// An `ArrayMath` that behaves as a value, so that indicators can be written as formulas. Its operations are those of
/// the calculator: missing values stay missing, and a left operand keeps what lies beyond a shorter right one.
class Series {
public:
    Series() : Series(DoubleArray{}) {}
    explicit Series(DoubleArray values) : math_(values), view_(math_.result()) {}
    explicit Series(std::span<const double> values)
        : Series(DoubleArray{static_cast<int>(values.size()), values.data()}) {}
    Series(const Series& other) : Series(other.view_) {}
    Series(Series&&) = default;
    Series& operator=(Series&&) = default;

    /// Valid for as long as this series is.
    operator DoubleArray() const { return view_; }
    int size() const { return view_.len; }
    /// `NoValue` outside the series.
    double operator[](int index) const { return valueAt(view_, index); }
    const double* begin() const { return view_.data; }
    const double* end() const { return view_.data + view_.len; }
    double max() const { return math_.max(); }

    friend Series operator+(Series a, const Series& b) { return a.after(a.math_.add(b)); }
    friend Series operator-(Series a, const Series& b) { return a.after(a.math_.sub(b)); }
    friend Series operator*(Series a, const Series& b) { return a.after(a.math_.mul(b)); }
    friend Series operator-(Series a, double b) { return a.after(a.math_.sub(b)); }
    friend Series operator*(Series a, double b) { return a.after(a.math_.mul(b)); }
    friend Series operator/(Series a, double b) { return a.after(a.math_.div(b)); }
    friend Series financeDiv(Series a, const Series& b, double zeroByZero) {
        return a.after(a.math_.financeDiv(b, zeroByZero));
    }

    friend Series abs(Series a) { return a.after(a.math_.abs()); }
    friend Series acc(Series a) { return a.after(a.math_.acc()); }
    friend Series shift(Series a, int offset = 1) { return a.after(a.math_.shift(offset)); }
    friend Series delta(Series a, int offset = 1) { return a.after(a.math_.delta(offset)); }
    friend Series rate(Series a, int offset = 1) { return a.after(a.math_.rate(offset)); }
    friend Series movAvg(Series a, int period) { return a.after(a.math_.movAvg(period)); }
    friend Series movMax(Series a, int period) { return a.after(a.math_.movMax(period)); }
    friend Series movMin(Series a, int period) { return a.after(a.math_.movMin(period)); }
    friend Series movStdDev(Series a, int period) { return a.after(a.math_.movStdDev(period)); }
    friend Series expAvg(Series a, double factor) { return a.after(a.math_.expAvg(factor)); }

    // Each keeps the values whose decision has that sign, and makes the others 0. No decision means the series itself.
    friend Series selectGTZ(Series a, DoubleArray decision = {}) { return a.after(a.math_.selectGTZ(decision)); }
    friend Series selectLTZ(Series a, DoubleArray decision = {}) { return a.after(a.math_.selectLTZ(decision)); }
    friend Series selectEQZ(Series a, DoubleArray decision = {}) { return a.after(a.math_.selectEQZ(decision)); }

private:
    /// Gives this series away once its calculator has been changed.
    Series after(const ArrayMath& changed) {
        view_ = changed.result();
        return std::move(*this);
    }

    ArrayMath math_;
    DoubleArray view_;
};

}  // namespace abc::finance
