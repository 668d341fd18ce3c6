#pragma once

#include <zovella/constants.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "engine/xy/multiline.h"

// Cardinal splines, flattened into polylines as their control points come.

namespace zovella {

/// How a spline bends, and where it is worth following.
struct SplineShape {
    double tension = 0;
    int monotonicity = kMonotonicNone;  ///< A `Monotonicity`; any value but the three constraints means none.
    Size canvas;                        ///< The curve is not followed closely far outside this.
};

/// The fewest control points that make a curve.
inline constexpr std::size_t kMinSplinePoints = 3;

namespace spline {

/// A segment becomes at most 2 to the power of this many pieces.
inline constexpr int kMaxSplits = 10;
/// A piece is straight enough when its tangents stray at most 2 pixels from its chord.
inline constexpr double kMaxSquaredDeviation = 4;
/// How far outside the canvas the curve still matters, in pixels.
inline constexpr double kCanvasMargin = 20;

/// One coordinate of a cubic Hermite curve.
struct Cubic {
    double from, to, startTangent, endTangent;

    double squaredDeviation() const {
        const double atStart = to - from - startTangent, atEnd = to - from - endTangent;
        return std::max(atStart * atStart, atEnd * atEnd);
    }

    /// The curve stays within the hull of its Bezier points.
    bool isOutside(int canvasLength) const {
        const auto [low, high] = std::minmax({from, to, from + startTangent / 3, to - endTangent / 3});
        return high < -kCanvasMargin || low > canvasLength + kCanvasMargin;
    }

    std::pair<Cubic, Cubic> halves() const {
        const double middle = ((startTangent - endTangent) + 4 * (from + to)) * 0.125;
        const double tangent = (6 * (to - from) - startTangent - endTangent) * 0.125;
        return {{from, middle, startTangent * 0.5, tangent}, {middle, to, tangent, endTangent * 0.5}};
    }
};

/// The share of the leaving chord in the tangent between two chords. Favouring the shorter prevents overshooting.
inline double monotonicWeight(double arriving, double leaving) {
    return std::abs(arriving) / (std::abs(leaving) + std::abs(arriving));
}

}  // namespace spline

/// Turns the corners of a line, as they come, into the curve through them to within half a pixel, whose pieces carry
/// the gaps over. A line of fewer than `kMinSplinePoints` corners stays straight. A segment is flattened once the
/// corner after it has come, which its end tangent needs, and its last piece is held back until its gap is known.
///
/// It takes points and gaps through the same two calls as the `Sink` to which it passes them on. A sink that has
/// `addKnot(std::size_t)` learns, for each corner in turn, the index of the piece that ends there.
template <class Sink>
class SplineStream {
public:
    SplineStream(Sink& sink, const SplineShape& shape)
        : sink_(sink),
          shape_(shape),
          monotonicX_(shape.monotonicity == kMonotonicX || shape.monotonicity == kMonotonicXY),
          monotonicY_(shape.monotonicity == kMonotonicY || shape.monotonicity == kMonotonicXY) {}

    void addPoint(PointF point, int /*position*/) {
        if (count_ >= kWindow) std::shift_left(window_.begin(), window_.end(), 1);
        window_[std::min(count_, kWindow - 1)] = {point};
        ++count_;
        if (count_ >= kMinSplinePoints) addSegment(false);
    }

    /// Notes missing values after the last corner.
    void addGap() {
        if (count_ > 0) window_[std::min(count_, kWindow) - 1].gap = true;
    }

    void finish() {
        if (count_ >= kMinSplinePoints) {
            addSegment(true);
        } else {
            for (std::size_t i = 0; i < count_; ++i) {
                hold(window_[i]);
                knot();
            }
        }
        if (held_) pass();
    }

private:
    static constexpr std::size_t kWindow = 4;

    /// The corner `back` places before the last to come.
    const XYPoint& corner(std::size_t back) const { return window_[std::min(count_, kWindow) - 1 - back]; }

    /// The tangent at the corner `back` places before the last, which has corners on both sides.
    PointF tangentAt(std::size_t back) const {
        const XYPoint &before = corner(back + 1), &at = corner(back), &after = corner(back - 1);
        const PointF in = at - before, out = after - at;
        double wx = monotonicX_ ? spline::monotonicWeight(in.x, out.x) : 0.5;
        const double wy = monotonicY_ ? spline::monotonicWeight(in.y, out.y) : wx;
        if (!monotonicX_) wx = wy;
        return PointF{(1 - wx) * in.x + wx * out.x, (1 - wy) * in.y + wy * out.y} * (1 - shape_.tension);
    }

    /// Flattens the segment that ends at the last corner when `last`, or else at the one before it.
    void addSegment(bool last) {
        const std::size_t end = last ? 0 : 1;
        const bool first = count_ - end == 2;
        if (first) {
            hold(corner(end + 1));
            knot();
        }
        const XYPoint from = corner(end + 1), to = corner(end);
        if ((monotonicX_ && from.x == to.x) || (monotonicY_ && from.y == to.y)) {
            hold(to);
            return knot();
        }

        // At an open end of the spline the curvature is 0.
        const auto freeTangent = [&](PointF other) { return (to - from) * 1.5 - other * 0.5; };
        const PointF start = !first ? tangentAt(end + 1) : freeTangent(tangentAt(end));
        const PointF finish = !last ? tangentAt(end) : freeTangent(start);

        addPieces({from.x, to.x, start.x, finish.x}, {from.y, to.y, start.y, finish.y}, from.gap, spline::kMaxSplits);
        held_->gap = to.gap;
        knot();
    }

    void addPieces(const spline::Cubic& x, const spline::Cubic& y, bool gap, int splitsLeft) {
        const bool bends = x.squaredDeviation() + y.squaredDeviation() > spline::kMaxSquaredDeviation;
        if (splitsLeft == 0 || !bends || x.isOutside(shape_.canvas.width) || y.isOutside(shape_.canvas.height))
            return hold({{x.to, y.to}, gap});

        const auto [x1, x2] = x.halves();
        const auto [y1, y2] = y.halves();
        addPieces(x1, y1, gap, splitsLeft - 1);
        addPieces(x2, y2, gap, splitsLeft - 1);
    }

    void hold(XYPoint piece) {
        if (held_) pass();
        held_ = piece;
        ++pieces_;
    }

    void pass() {
        sink_.addPoint(PointF{held_->x, held_->y}, 0);
        if (held_->gap) sink_.addGap();
        held_.reset();
    }

    void knot() {
        if constexpr (requires { sink_.addKnot(std::size_t{}); }) sink_.addKnot(pieces_ - 1);
    }

    Sink& sink_;
    SplineShape shape_;
    bool monotonicX_, monotonicY_;
    std::array<XYPoint, kWindow> window_;
    std::size_t count_ = 0;  ///< Corners so far.
    std::optional<XYPoint> held_;
    std::size_t pieces_ = 0;  ///< Made so far, the one held back included.
};

/// Follows, corner by corner, the directions in which a line never turns back.
class MonotonicityTracker {
public:
    void addPoint(PointF point, int /*position*/) {
        if (count_++ > 0) {
            rising_.x = rising_.x && !(point.x < last_.x);
            falling_.x = falling_.x && !(point.x > last_.x);
            rising_.y = rising_.y && !(point.y < last_.y);
            falling_.y = falling_.y && !(point.y > last_.y);
        }
        last_ = point;
    }
    void addGap() {}

    std::size_t count() const { return count_; }
    Monotonicity result() const {
        const bool inX = rising_.x || falling_.x, inY = rising_.y || falling_.y;
        if (inX) return inY ? kMonotonicXY : kMonotonicX;
        return inY ? kMonotonicY : kMonotonicNone;
    }

private:
    struct Both {
        bool x = true, y = true;
    };
    Both rising_, falling_;
    PointF last_;
    std::size_t count_ = 0;
};

}  // namespace zovella
