#pragma once

#include <zovella/constants.h>
#include <zovella/lineobj.h>

#include <span>
#include <vector>

#include "engine/chart/alignment.h"
#include "engine/kel/geometry.h"
#include "engine/kel/largebuffer.h"

namespace zovella {

/// A corner of a line, in layer coordinates.
struct XYPoint : PointF {
    bool gap = false;  ///< The segment from here to the next corner bridges missing values.

    friend constexpr bool operator==(XYPoint, XYPoint) = default;
};

/// The line of one data set: a polyline in pixels, whose corners come in drawing order.
class MultiLine : public LineObj {
public:
    /// Leaves no corners, and room for `count`.
    void reset(std::size_t count) {
        points_.clear();
        kel::reserveLarge(points_, count);
    }
    void addPoint(PointF p) { points_.push_back({p}); }
    /// Notes missing values after the last corner.
    void addGap() {
        if (!points_.empty()) points_.back().gap = true;
    }
    void setPoints(std::vector<XYPoint> points) { points_ = std::move(points); }
    std::span<const XYPoint> points() const { return points_; }

    /// Sets the point from which `getY` measures.
    void setOrigin(Point origin) { origin_ = origin; }
    double getY(double x) override;

private:
    std::vector<XYPoint> points_;
    Point origin_;
};

/// Where a data point lies on its step, in drawing order.
enum class StepPlace { kStart, kMiddle, kEnd, kUnknown };

/// Reads the column of a keypad alignment.
constexpr StepPlace stepPlaceOf(int alignment) {
    return isKeypadAlignment(alignment) ? static_cast<StepPlace>((alignment - 1) % 3) : StepPlace::kUnknown;
}

/// The staircase through `points`, on whole pixels. `kUnknown` is drawn as `kEnd`.
std::vector<XYPoint> makeSteps(std::span<const XYPoint> points, StepPlace place);

}  // namespace zovella
