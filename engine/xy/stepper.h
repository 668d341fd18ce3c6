#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/canvas/raster/coordinates.h"
#include "engine/chart/alignment.h"
#include "engine/xy/multiline.h"

namespace zovella {

/// Where a data point lies on its step, in drawing order.
enum class StepPlace { kStart, kMiddle, kEnd, kUnknown };

/// Reads the column of a keypad alignment.
constexpr StepPlace stepPlaceOf(int alignment) {
    return isKeypadAlignment(alignment) ? static_cast<StepPlace>((alignment - 1) % 3) : StepPlace::kUnknown;
}

/// At most how many corners the steps through `points` points have.
constexpr std::size_t stepCornersOf(std::size_t points, StepPlace place) {
    return place == StepPlace::kMiddle ? 3 * points : 2 * points;
}

/// Turns the points of a line into the corners of the staircase through them, on whole pixels, as they come. A corner
/// is held back until the next one comes, since a step that changes half way may still move it, and a gap may still
/// follow it. `kUnknown` is drawn as `kEnd`.
///
/// It takes points and gaps through the same two calls as the `Sink` to which it passes them on.
template <class Sink>
class Stepper {
public:
    Stepper(Sink& sink, StepPlace place) : sink_(sink), place_(place) {}

    void addPoint(PointF point, int position) {
        const XYPoint to{toPointF(nearestPixel(point))};
        if (!held_) {
            hold(to, position);
            return;
        }
        const XYPoint from = last_;
        if (place_ == StepPlace::kMiddle)
            addMiddleStep(from, to);
        else
            hold({place_ == StepPlace::kStart ? PointF{to.x, from.y} : PointF{from.x, to.y}, from.gap}, position_);
        hold(to, position);
    }

    /// Notes missing values after the last point.
    void addGap() {
        if (held_) last_.gap = true;
    }

    /// Passes on the corner held back.
    void finish() {
        if (held_) pass(last_);
        held_ = passed_ = false;
    }

private:
    /// Adds the corners of a step that changes half way from `from`, the last corner so far, to `to`.
    void addMiddleStep(XYPoint from, XYPoint to) {
        const double middle = std::trunc((from.x + to.x) * 0.5);
        // A tread that runs on through a data point is one segment, so that its dashes and blending run on too.
        const bool between = from.x >= std::min(before_.x, middle) && from.x <= std::max(before_.x, middle);
        if (passed_ && before_.y == from.y && before_.gap == from.gap && between)
            last_.x = middle;
        else
            hold({{middle, from.y}, from.gap}, position_);
        hold({{middle, to.y}, from.gap}, position_);
    }

    void hold(XYPoint corner, int position) {
        if (held_) pass(last_);
        last_ = corner;
        position_ = position;
        held_ = true;
    }

    void pass(const XYPoint& corner) {
        sink_.addPoint(PointF{corner.x, corner.y}, position_);
        if (corner.gap) sink_.addGap();
        before_ = corner;
        passed_ = true;
    }

    Sink& sink_;
    StepPlace place_;
    XYPoint before_, last_;  ///< The last corner passed on, and the one held back.
    int position_ = 0;       ///< Of the data point from which the held corner comes.
    bool held_ = false, passed_ = false;
};

/// The staircase through `points`, on whole pixels. `kUnknown` is drawn as `kEnd`.
std::vector<XYPoint> makeSteps(std::span<const XYPoint> points, StepPlace place);

}  // namespace zovella
