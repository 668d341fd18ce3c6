#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "engine/kel/convert.h"

namespace zovella {

/// ln(a / b) for two numbers of one sign, also where the quotient overflows.
double logRatio(double a, double b);

/// Maps a range of values onto the fractions 0 to 1.
struct ValueScale {
    /// `kFlat` maps everything to 0. It stands for axes that follow each other in a circle.
    enum Kind { kLinear, kLogarithmic, kFlat };

    Kind kind = kLinear;
    double lower = 0, upper = 100;  ///< The values at 0 and at 1, in either order.
    double factor = 0.01;

    /// Equal ends are moved apart a little.
    static ValueScale linear(double lower, double upper);
    static ValueScale logarithmic(double lower, double upper);

    double fraction(double v) const {
        if (kind == kLinear) [[likely]]
            return (v - lower) * factor;
        if (kind == kFlat) return 0;
        const double ratio = v / lower;
        return ratio > 0 && ratio < HUGE_VAL ? std::log(ratio) * factor : extremeLogFraction(v);
    }
    double value(double fraction) const;

    /// The fraction of a value that has no logarithm on this scale, or whose ratio to `lower` no double can hold.
    double extremeLogFraction(double v) const;
};

/// Lays the fractions 0 to 1 out along the pixels of an axis.
struct PixelScale {
    bool reversed = false;
    bool indented = false;
    double units = 0;   ///< The width of the range; an indent is half of one unit.
    double start = 0;   ///< The margin at the start.
    double length = 0;  ///< What the margins leave.

    double coor(double fraction) const {
        if (reversed) fraction = 1 - fraction;
        if (indented) fraction = (fraction * units + 0.5) / (units + 1);
        return length * fraction + start;
    }
    double fraction(double coor) const {
        double t = length != 0 ? (coor - start) / length : 0;
        if (indented) t = (t * (units + 1) - 0.5) / units;
        return reversed ? 1 - t : t;
    }
};

/// How the values of an axis derive from those of the axis that it follows.
struct SyncFormula {
    double slope = 1, intercept = 0;

    double fromLeader(double v) const { return v * slope + intercept; }
    double toLeader(double v) const { return (v - intercept) / slope; }
};

/// The value-to-pixel mapping of an axis at one moment, from `Axis::getMapping`. It gives the same bits as the axis's
/// own operations, and inlines into a loop over a data set.
struct AxisMapping {
    std::vector<SyncFormula> links;  ///< From the axis to the one that owns the scale; usually none.
    ValueScale values;
    PixelScale pixels;

    /// As `Axis::getExactCoor`.
    double exactCoor(double v) const {
        for (const SyncFormula& link : links) v = link.toLeader(v);
        return pixels.coor(values.fraction(v));
    }
    /// Turns each of `values` into its `exactCoor`, in place: the same bits, in loops that the compiler vectorises.
    void toExactCoors(std::span<double> values) const;
    /// As `Axis::getCoor`, which stays within `kel::kMaxPixels` of the axis.
    int coor(double v) const { return kel::roundPixels(exactCoor(v)); }
    /// As `Axis::getValue`.
    double value(double exactCoor) const {
        double v = values.value(pixels.fraction(exactCoor));
        for (auto link = links.rbegin(); link != links.rend(); ++link) v = link->fromLeader(v);
        return v;
    }
};

}  // namespace zovella
