/*
 * Prepares the fixed-point steps by which ramps turn a pixel's offset from their origin into a
 * position. Linear ramps take them from two points or from an angle and a scale. A relative ramp
 * begins with steps for its angle and scale and divides them by the canvas size at first use.
 */
#include "engine/canvas/brush/ramp.h"

#include <limits>
#include <tuple>

#include "engine/kel/angle.h"
#include "engine/kel/convert.h"

namespace zovella {

namespace {

constexpr double kOne = 1 << kRampFractionBits;

/// Keeps the position of any pixel within 64 bits. A step this large is noise anyway.
std::int64_t limitStep(std::int64_t step) { return std::clamp<std::int64_t>(step, -(1 << 29), 1 << 29); }

std::int64_t radialScale(int radius) { return kel::roundToInt(kOne * 255 / std::max(radius, 1)); }

}  // namespace

std::pair<std::int64_t, std::int64_t> linearSteps(PointF length) {
    const double squared = dot(length, length);
    if (squared == 0) return {0, 0};
    // For a length of (10, 0) the x step is 104448, and ten such steps shifted right by 12 bits
    // give 255.
    return {kel::roundToInt(length.x * kOne * 255 / squared), kel::roundToInt(length.y * kOne * 255 / squared)};
}

double radialReach(int radius) {
    const std::int64_t scale = radialScale(radius);
    // Radius 100 has the rounded scale 10445 and so reaches 255 at about 99.998 pixels.
    return scale == 0 ? std::numeric_limits<double>::infinity() : kOne * 255 / static_cast<double>(scale);
}

LinearRamp LinearRamp::between(Point from, Point to, bool repeat) {
    const PointF length = toPointF(to) - toPointF(from);
    LinearRamp ramp;
    // The default ramp has zero steps, so it answers 0 everywhere.
    if (length == PointF{}) return ramp;
    std::tie(ramp.stepX_, ramp.stepY_) = linearSteps(length);
    ramp.originX_ = from.x;
    ramp.originY_ = from.y;
    ramp.repeat_ = repeat;
    return ramp;
}

LinearRamp LinearRamp::along(double degrees, double scale, Point origin, bool repeat) {
    const double angle = kel::toRadians(degrees);
    LinearRamp ramp;
    ramp.stepX_ = limitStep(kel::roundToInt(kOne * std::sin(-angle) / scale));
    ramp.stepY_ = limitStep(kel::roundToInt(kOne * std::cos(angle) / scale));
    ramp.originX_ = origin.x;
    ramp.originY_ = origin.y;
    ramp.repeat_ = repeat;
    return ramp;
}

RelativeRamp::RelativeRamp(double degrees, double scale, double offset, std::function<Size()> canvasSize,
                           TakenSize taken)
    : ramp_(LinearRamp::along(degrees, scale, {}, true)), canvasSize_(std::move(canvasSize)), taken_(std::move(taken)) {
    // A full length is 256 positions, so an offset of 0.25 adds 64.
    ramp_.offset_ = kel::roundToInt(offset * 256);
}

void RelativeRamp::fit() {
    const Size size = canvasSize_();
    // At scale 1 and angle 270, a width of 512 turns the step 4096 into 2048, half a position per
    // pixel.
    ramp_.stepX_ = limitStep(ramp_.stepX_ * 256 / size.width);
    ramp_.stepY_ = limitStep(ramp_.stepY_ * 256 / size.height);
    if (taken_) *taken_ = size;
    // Marks the ramp as fitted; fitting again would divide the steps twice.
    canvasSize_ = nullptr;
}

RadialRamp::RadialRamp(Point centre, int rx, int ry, bool repeat)
    : centreX_(centre.x), centreY_(centre.y), scaleX_(radialScale(rx)), scaleY_(radialScale(ry)), repeat_(repeat) {}

}  // namespace zovella
