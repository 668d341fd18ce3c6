#include "engine/canvas/svg/svgshades.h"

#include <algorithm>
#include <cmath>

namespace zovella {

std::optional<double> brightnessStep(std::array<double, 3> brightness, PointF slope, double darkest, double brightest) {
    // The picture takes a face's shade at each pixel's centre, so that a change within a quarter of a pixel falls
    // between centres for at least three pixels in four and shows as a step, which the document writes as one; a
    // wider change shows its shades between, and is written as a gradient.
    constexpr double kWidestStep = 0.25;
    const double low = std::max(darkest, kBlackBrightness), high = std::min(brightest, kWhiteBrightness);
    if (!(low < high) || (high - low) / std::hypot(slope.x, slope.y) >= kWidestStep) return std::nullopt;
    const double step = (low + high) / 2;
    if (std::ranges::all_of(brightness, [&](double b) { return b < step; }) ||
        std::ranges::all_of(brightness, [&](double b) { return b >= step; }))
        return std::nullopt;
    return step;
}

std::vector<PointF> partOfFace(const ShadedCorners& corners, double step, bool above) {
    std::vector<PointF> part;
    for (std::size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
        const auto [from, fromBrightness] = corners[previous];
        const auto [to, toBrightness] = corners[i];
        const bool fromInside = (fromBrightness >= step) == above, toInside = (toBrightness >= step) == above;
        if (fromInside != toInside) {
            const double t = (step - fromBrightness) / (toBrightness - fromBrightness);
            part.push_back(from + (to - from) * t);
        }
        if (toInside) part.push_back(to);
    }
    return part;
}

}  // namespace zovella
