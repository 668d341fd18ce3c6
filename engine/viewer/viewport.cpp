/*
 * Converts between values and fractions of a full range, and scales an axis to the part that a
 * view port shows. showViewPort goes from full range and window to axis limits; impliedFullRange
 * solves the same linear equations the other way round.
 */
#include "engine/viewer/viewport.h"

#include <zovella/axis.h>

#include <cmath>

namespace zovella {

double valueAtFraction(Interval fullRange, double fraction, bool isLogScale) {
    const auto [low, high] = fullRange;
    if (!isKnown(fullRange)) return low;
    // On a logarithmic scale from 1 to 1000 the fraction 2/3 gives 1 * 1000^(2/3) = 100.
    return isLogScale ? low * std::pow(std::abs(high / low), fraction) : low + (high - low) * fraction;
}

double fractionAtValue(Interval fullRange, double value, bool isLogScale) {
    const auto [low, high] = fullRange;
    return isLogScale ? std::log(value / low) / std::log(high / low) : (value - low) / (high - low);
}

void showViewPort(Axis& axis, int scaleKind, Interval fullRange, ViewPort viewPort) {
    const auto [horizontal, vertical] = viewPort;
    // The axis counts from the bottom, so a vertical window with start 0.1 and size 0.3 becomes
    // 0.6 to 0.9.
    const Interval visible = axis.isVertical() ? Interval{1 - vertical.start - vertical.size, 1 - vertical.start}
                                               : Interval{horizontal.start, horizontal.start + horizontal.size};
    const double low = valueAtFraction(fullRange, visible.low, scaleKind == kLogScale);
    const double high = valueAtFraction(fullRange, visible.high, scaleKind == kLogScale);
    switch (scaleKind) {
        case kLogScale: axis.setLogScale(low, high); break;
        case kDateScale: axis.setDateScale(low, high); break;
        default: axis.setLinearScale(low, high); break;
    }
    axis.setRounding(false, false);
}

Interval impliedFullRange(const Axis& axis, ViewPort viewPort) {
    const auto [horizontal, vertical] = viewPort;
    const auto [start, size] =
        axis.isVertical() ? Window{1 - vertical.start - vertical.size, vertical.size} : horizontal;
    const double end = start + size;
    // An axis from 10 to 20 seen through the window 0.25 to 0.75 gives low = (10 * 0.75 - 20 *
    // 0.25) / 0.5 = 5 and high = (20 - 0.25 * 5) / 0.75 = 25.
    const double low = (axis.getMinValue() * end - axis.getMaxValue() * start) / size;
    return {low, (axis.getMaxValue() - (1 - end) * low) / end};
}

}  // namespace zovella
