#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/canvas/linegeometry.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// Where both ends of a thin line that lies within 1/64 of its main axis must lie on a surface for the line to paint
/// only pixels of one known area, and for an opaque colour to cover wholly only pixels of another. In dense data most
/// segments are asked this, so the bounds are worked out once for each area, and a line is asked about its ends alone.
class KeptEnds {
public:
    /// Knows nothing, on a surface of `size`.
    void reset(Size size) {
        last_ = {size.width - 1, size.height - 1};
        setPainted({});
        setWhole({});
    }
    /// The area that holds every pixel that the line may paint.
    void setPainted(Rect known) { painted_ = boundsAround(known, kPaintedWithin); }
    /// The area that holds every pixel that the line may cover wholly.
    void setWhole(Rect known) { whole_ = boundsAround(known, kWholeWithin); }

    /// Whether both ends of the line from `from` to `to` lie on the surface, the line lies close enough along its axis
    /// and its pixels within the known areas: for an `opaque` colour, also those that it may cover wholly, unless it
    /// can cover none.
    bool holds(PointF from, PointF to, bool opaque) const {
        const double dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
        const bool steep = dy > dx;
        // A NaN coordinate fails here, so that the ends' extent is that of the numbers.
        if (!((steep ? dx : dy) * 64 <= (steep ? dy : dx))) return false;
        const PointF low{std::min(from.x, to.x), std::min(from.y, to.y)};
        const PointF high{std::max(from.x, to.x), std::max(from.y, to.y)};
        if (!painted_[steep].holds(low, high)) return false;
        if (!opaque) return true;
        // Whether no pixel across the line lies that near it. Both ends lie on the surface, where the shift truncates.
        const double across = acrossAt(kWholeWithin);
        const double nearest = (steep ? low.x : low.y) - across, farthest = (steep ? high.x : high.y) + across;
        const int line = static_cast<int>(nearest + kShift) - static_cast<int>(kShift);
        return (nearest > line && farthest < line + 1) || whole_[steep].holds(low, high);
    }

private:
    /// The secant of the angle of a line that lies within 1/64 of its main axis is at most 1 + 1/8192, and out to the
    /// rounded ends of its walk the line moves at most 1/128 across; the rest takes in rounding. Across such a line,
    /// its reach goes no farther from its ends than the distances within which it paints, grown by these.
    static constexpr double kNearlyLevelSecant = 1 + 1.0 / 8192, kNearlyLevelBeyondEnds = 1.0 / 128 + 1e-5;
    /// Takes in the rounding of the bounds, which is less than a millionth of a pixel.
    static constexpr double kMargin = 1e-6;
    /// Shifted by this, a coordinate near the surface is truncated to the whole number below it.
    static constexpr double kShift = 1 << 30;

    static constexpr double acrossAt(double distance) {
        return distance * kNearlyLevelSecant + kNearlyLevelBeyondEnds + kMargin;
    }

    /// Where the ends may lie on the canvas.
    struct Bounds {
        double left, top, right, bottom;

        /// Whether both ends lie within, from the least and the greatest of their coordinates. Where they lie in noisy
        /// data cannot be predicted, so the comparisons are combined without a branch.
        bool holds(PointF low, PointF high) const {
            return (low.x >= left) & (high.x <= right) & (low.y >= top) & (high.y <= bottom);
        }
    };

    /// For a level line and for a steep one: each end rounds into the known columns or rows along the line, its pixels
    /// across the line stay within the known area, and it lies on the surface.
    std::array<Bounds, 2> boundsAround(Rect known, double distance) const {
        const double across = acrossAt(distance);
        const auto limited = [&](double left, double top, double right, double bottom) {
            return Bounds{std::max(0.0, left), std::max(0.0, top), std::min(double(last_.x), right),
                          std::min(double(last_.y), bottom)};
        };
        return {
            limited(known.left - 0.5, known.top - 1 + across, known.right + 0.5 - kMargin, known.bottom + 1 - across),
            limited(known.left - 1 + across, known.top - 0.5, known.right + 1 - across, known.bottom + 0.5 - kMargin)};
    }

    Point last_;  ///< the surface's last column and row
    std::array<Bounds, 2> painted_{}, whole_{};
};

}  // namespace zovella
