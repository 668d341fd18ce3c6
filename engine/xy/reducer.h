#pragma once

#include <zovella/constants.h>

#include <span>

namespace zovella {

/// The fold behind one of the four questions about the extent of data.
class Reducer {
public:
    /// Logarithmic axes ask for the positive minimum or the negative maximum.
    enum Kind { kMin, kMax, kPosMin, kNegMax };

    constexpr Reducer(Kind kind) : kind_(kind) {}

    /// Where a fold starts.
    constexpr double identity() const { return kind_ == kMin || kind_ == kNegMax ? NoValue : -NoValue; }

    constexpr double operator()(double a, double b) const {
        switch (kind_) {
            case kMin: return a > b ? b : a;
            case kMax: return b > a ? b : a;
            case kPosMin: return b > 0 && !(a > 0 && a <= b) ? b : a > 0 ? a : NoValue;
            case kNegMax: return b < 0 && !(a < 0 && a >= b) ? b : a < 0 ? a : -NoValue;
        }
        return a;
    }

    /// Folds the values that are not `NoValue` into `running`.
    constexpr double fold(double running, std::span<const double> values) const {
        for (const double value : values)
            if (value != NoValue) running = (*this)(running, value);
        return running;
    }

private:
    Kind kind_;
};

}  // namespace zovella
