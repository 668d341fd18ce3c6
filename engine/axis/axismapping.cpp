/*
 * Computes the parts of the value-to-pixel mapping that need care with extreme numbers or long
 * arrays. The scale factories guard against equal ends, and the logarithmic functions switch to
 * separate logarithms where a quotient or power leaves the normal range.
 */
#include "engine/axis/axismapping.h"

#include <algorithm>

namespace zovella {

double logRatio(double a, double b) {
    const double ratio = a / b;
    // 1e200 / 1e-200 overflows, yet the difference of the logarithms gives about 921.
    return std::isnormal(ratio) ? std::log(ratio) : std::log(std::abs(a)) - std::log(std::abs(b));
}

ValueScale ValueScale::linear(double lower, double upper) {
    // Equal ends would make the factor infinite; 5 and 5 become 4.99999 and 5.00001.
    if (std::isinf(1 / (upper - lower))) {
        // From about 1e11 on, the usual margin would be lost in rounding.
        const double margin = std::max(1e-5, std::abs(lower) * 0x1p-53 * (1 + 1e-9));
        lower -= margin;
        upper += margin;
    }
    return {kLinear, lower, upper, 1 / (upper - lower)};
}

ValueScale ValueScale::logarithmic(double lower, double upper) {
    if (lower == upper) {
        lower *= 0.99999;
        upper *= 1.00001;
    }
    return {kLogarithmic, lower, upper, 1 / logRatio(upper, lower)};
}

double ValueScale::value(double fraction) const {
    if (kind == kFlat) return 0;
    const double distance = fraction / factor;
    if (kind == kLinear) return distance + lower;
    const double ratio = std::exp(distance);
    // The ratio alone may overflow although its product with `lower` fits, so the logarithms are
    // added before `exp`, and the sign of `lower` is put back.
    if (std::isnormal(ratio)) return ratio * lower;
    return std::copysign(std::exp(distance + std::log(std::abs(lower))), lower);
}

double ValueScale::extremeLogFraction(double v) const {
    // A value of the wrong sign or 0 goes to the end nearer zero, which is fraction 1 when the
    // factor is negative.
    if (lower > 0 ? v <= 0 : v >= 0) return factor < 0 ? 1 : 0;
    return logRatio(v, lower) * factor;
}

void AxisMapping::toExactCoors(std::span<double> v) const {
    if (!links.empty() || values.kind != ValueScale::kLinear) {
        for (double& each : v) each = exactCoor(each);
        return;
    }
    // Each step of `exactCoor` in a loop of its own, so that millions of values take a few instructions each.
    for (double& each : v) each = (each - values.lower) * values.factor;
    if (pixels.reversed)
        for (double& each : v) each = 1 - each;
    // Must follow the reversal, as in `PixelScale::coor`. With 4 units, 0 becomes 0.1 and 1
    // becomes 0.9.
    if (pixels.indented)
        for (double& each : v) each = (each * pixels.units + 0.5) / (pixels.units + 1);
    for (double& each : v) each = pixels.length * each + pixels.start;
}

}  // namespace zovella
