#include <algorithm>
#include <cmath>

#include "engine/axis/scalers.h"

// Unless they are called values, the numbers here are decimal logarithms.

namespace zovella {
namespace {

/// How far from a tick a logarithm may lie and still count as on it.
constexpr double kTolerance = 1e-6;

/// A range of fewer decades than this gets the ticks of a linear scale.
constexpr double kMinDecades = 0.8;
/// The values that extensions stop at. They leave room for rounding to a step of many decades.
constexpr Interval kExtensionLimits{1e-300, 1e300};

Interval extend(Interval values, Extensions extensions) {
    if (!extensions.widen()) return values;
    const double low = std::log(values.low), high = std::log(values.high);
    const double width = high - low;
    // An end without extension stays untouched: exp(log(x)) can exceed x, which would gain a decade.
    if (extensions.top != 0) {
        const double extended = std::exp(high + extensions.top * width / extensions.dataShare());
        values.high = std::min(extended, std::max(values.high, kExtensionLimits.high));
    }
    if (extensions.bottom != 0) {
        const double extended = std::exp(low - extensions.bottom * width / extensions.dataShare());
        values.low = std::max(extended, std::min(values.low, kExtensionLimits.low));
    }
    return values;
}

/// The last tick at or below `x`: of the pattern that `step` names, or else a whole decade.
double tickBelow(double x, double step) {
    const double decade = std::floor(x), rest = x - decade;
    if (step == LinearTick) return decade + std::log10(std::floor(std::pow(10, rest + kTolerance)));
    if (step == LogTick) {
        for (const double stop : {1.0, kLog5, kLog2})
            if (rest > stop - kTolerance) return decade + stop;
    }
    return decade;
}

/// The first such tick at or above `x`.
double tickAbove(double x, double step) {
    const double decade = std::floor(x), rest = x - decade;
    if (step == LinearTick) return decade + std::log10(std::ceil(std::pow(10, rest - kTolerance)));
    if (step != LogTick) return std::ceil(x - kTolerance);
    for (const double stop : {0.0, kLog2, kLog5})
        if (rest <= stop + kTolerance) return decade + stop;
    return decade + 1;
}

/// The minor step under a major step of several decades.
double minorDecades(double major, int minorCount) {
    for (int parts = 1; parts < major / 2; ++parts) {
        const double step = major / parts;
        if (step == std::floor(step) && step < minorCount) return step;
    }
    return major;
}

TickSteps chooseSteps(double decadesPerInterval, int minorCount) {
    if (decadesPerInterval < 0.05) return {LinearTick, 0};
    if (decadesPerInterval < 0.3) return {LogTick, minorCount * 0.3 / decadesPerInterval >= 6 ? LinearTick : 0};

    const double major = std::ceil(decadesPerInterval);
    if (major > 1) return {major, minorDecades(major, minorCount)};
    const double roomPerDecade = minorCount / decadesPerInterval;
    return {major, roomPerDecade >= 20 ? LinearTick : roomPerDecade >= 3 && minorCount > 1 ? LogTick : major};
}

/// `dataTop` is the logarithm of the highest value that the scale has to show.
Scale logAutoScale(const AutoScaler& settings, Interval values, double dataTop, TickCounts counts) {
    Interval range{std::log10(values.low), std::log10(values.high)};
    const double decades = range.high - range.low;
    if (decades < kMinDecades) {
        Scale scale = linearAutoScale(settings, values, counts);
        if (scale.lower != 0) return scale;
    }

    const TickSteps steps = chooseSteps(decades / counts.major, counts.minor);
    double start = tickBelow(range.low, steps.major);
    if (settings.minTickInc > 0 && start < std::log10(settings.minTickInc)) {
        // A start at or above all the data would leave none of it on the scale; the extended top lies above the data.
        const double raised = tickAbove(std::log10(settings.minTickInc), steps.major);
        if (raised < dataTop || settings.roundMin == Rounding::kOff) start = raised;
    }

    // An end is rounded only if a double can hold the result.
    const auto roundTo = [](double tick, double& end, double& value) {
        if (!std::isnormal(std::pow(10, tick))) return;
        end = tick;
        value = std::pow(10, tick);
    };
    if (settings.roundMin != Rounding::kOff) roundTo(start, range.low, values.low);
    if (settings.roundMax != Rounding::kOff) {
        const double last = isDecadePattern(steps.major)
                                ? tickAbove(range.high, steps.major)
                                : start + steps.major * std::ceil((range.high - start) / steps.major);
        roundTo(last, range.high, values.high);
    }

    Scale scale{values.low, values.high, walkScale(LogTickGenerator(), range, start, steps).ticks};
    scale.ticks.transform([](double tick) { return std::pow(10, tick); });
    return scale;
}

}  // namespace

Scale logScale(const AutoScaler& settings, Interval data, TickCounts counts) {
    // A single value is spread around, but it is that value which has to stay on the scale.
    const double dataTop = data.high;
    data = spreadSingleValue(data);
    if (data.low <= 0) data.low = std::max(data.high / kLogFallbackRatio, std::nextafter(0.0, 1.0));
    return logAutoScale(settings, extend(data, settings.extensionsOr(settings.defaults)),
                        std::log10(dataTop > 0 ? dataTop : data.high), counts);
}

}  // namespace zovella
