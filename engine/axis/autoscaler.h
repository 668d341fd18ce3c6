#pragma once

#include <zovella/constants.h>

#include "engine/axis/tickwalk.h"

namespace zovella {

/// The values are the results of `Axis::getAutoScaleType`.
enum class AutoScaleType { kUndecided, kLinear, kDate, kLogarithmic };

/// Whether an end of the scale moves outwards to a tick. By default it does, except on a date scale without extension.
enum class Rounding { kDefault, kOff, kOn };

/// The room to leave around the data. See `Axis::setAutoScale`.
struct Extensions {
    double top = 0, bottom = 0, zeroAffinity = 0;

    bool widen() const { return (top != 0 || bottom != 0) && top + bottom < 1; }
    /// The fraction of the widened range that the data fills.
    double dataShare() const { return 1 - top - bottom; }
};

/// How many major intervals fit on the axis, and how many minor ones into each.
struct TickCounts {
    int major = 1, minor = 1;
};

/// The ends of a scale and its ticks.
struct Scale {
    double lower = 0, upper = 0;
    Ticks ticks;
};

/// Chooses pleasant ends and ticks for a range of data.
struct AutoScaler {
    AutoScaleType scaleType = AutoScaleType::kUndecided;
    Extensions given{NoValue, NoValue, NoValue};  ///< The caller's; `NoValue` where not set.
    Extensions defaults{0.1, 0.1, 0};             ///< The chart's; date scales do without.
    Rounding roundMin = Rounding::kDefault;
    Rounding roundMax = Rounding::kDefault;
    double minTickInc = 0;

    /// Stores the caller's settings by the rules of `Axis::setAutoScale`.
    void setExtensions(Extensions wanted);
    /// The caller's settings, completed from `fallback`.
    Extensions extensionsOr(Extensions fallback) const;

    /// A scale with finite ends and some ticks. Ends given in descending order come back so. Neither may be NaN.
    Scale autoScale(double lower, double upper, TickCounts counts) const;
};

}  // namespace zovella
