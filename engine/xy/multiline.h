#pragma once

#include <zovella/constants.h>
#include <zovella/lineobj.h>

#include <functional>
#include <span>
#include <vector>

#include "engine/kel/geometry.h"
#include "engine/kel/largebuffer.h"

namespace zovella {

/// A corner of a line, in layer coordinates, as the shapes built from a line take it.
struct XYPoint : PointF {
    bool gap = false;  ///< The segment from here to the next corner bridges missing values.

    friend constexpr bool operator==(XYPoint, XYPoint) = default;
};

/// The line of one data set: a polyline in pixels, whose corners come in drawing order. Gaps are few, so the corners
/// that start one are kept apart from the corners, which then take two numbers each.
class MultiLine : public LineObj {
public:
    /// Leaves no corners, and room for `count`.
    void reset(std::size_t count) {
        points_.clear();
        gaps_.clear();
        make_ = nullptr;
        kel::reserveLarge(points_, count);
    }
    /// Leaves no corners until they are first needed, when `make` adds them.
    void deferPoints(std::function<void(MultiLine&)> make) {
        reset(0);
        make_ = std::move(make);
    }
    bool isDeferred() const { return static_cast<bool>(make_); }
    /// Makes the corners that were deferred.
    void makePoints() {
        if (!make_) return;
        const std::function<void(MultiLine&)> make = std::move(make_);
        make_ = nullptr;
        make(*this);
    }
    void addPoint(PointF p) { points_.push_back(p); }
    /// Notes missing values after the last corner.
    void addGap() {
        if (!points_.empty() && (gaps_.empty() || gaps_.back() != points_.size() - 1))
            gaps_.push_back(points_.size() - 1);
    }
    void setPoints(std::span<const XYPoint> points);
    std::span<const PointF> points() const { return points_; }
    /// The corners whose segment to the next bridges missing values, in ascending order.
    std::span<const std::size_t> gaps() const { return gaps_; }
    bool bridgesGap(std::size_t corner) const;
    /// The corners with their gaps.
    std::vector<XYPoint> corners() const;

    /// Sets the point from which `getY` measures.
    void setOrigin(Point origin) { origin_ = origin; }
    double getY(double x) override;

private:
    std::vector<PointF> points_;
    std::vector<std::size_t> gaps_;
    std::function<void(MultiLine&)> make_;
    Point origin_;
};

}  // namespace zovella
