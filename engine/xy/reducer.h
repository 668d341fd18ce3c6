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
            case kMin: return apply<kMin>(a, b);
            case kMax: return apply<kMax>(a, b);
            case kPosMin: return apply<kPosMin>(a, b);
            case kNegMax: return apply<kNegMax>(a, b);
        }
        return a;
    }

    /// Folds the values that are not `NoValue` into `running`.
    constexpr double fold(double running, std::span<const double> values) const {
        switch (kind_) {
            case kMin: return foldAs<kMin>(running, values);
            case kMax: return foldAs<kMax>(running, values);
            case kPosMin: return foldAs<kPosMin>(running, values);
            case kNegMax: return foldAs<kNegMax>(running, values);
        }
        return running;
    }

private:
    template <Kind kKind>
    static constexpr double apply(double a, double b) {
        if constexpr (kKind == kMin)
            return a > b ? b : a;
        else if constexpr (kKind == kMax)
            return b > a ? b : a;
        else if constexpr (kKind == kPosMin)
            return b > 0 && !(a > 0 && a <= b) ? b : a > 0 ? a : NoValue;
        else
            return b < 0 && !(a < 0 && a >= b) ? b : a < 0 ? a : -NoValue;
    }

    /// Millions of values are folded in a loop of their kind's own.
    template <Kind kKind>
    static constexpr double foldAs(double running, std::span<const double> values) {
        for (const double value : values)
            if (value != NoValue) running = apply<kKind>(running, value);
        return running;
    }

    Kind kind_;
};

}  // namespace zovella
