#include "engine/xy/spline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zovella {

namespace {

/// A segment becomes at most 2 to the power of this many pieces.
constexpr int kMaxSplits = 10;
/// A piece is straight enough when its tangents stray at most 2 pixels from its chord.
constexpr double kMaxSquaredDeviation = 4;
/// How far outside the canvas the curve still matters, in pixels.
constexpr double kCanvasMargin = 20;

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
double monotonicWeight(double arriving, double leaving) {
    return std::abs(arriving) / (std::abs(leaving) + std::abs(arriving));
}

class Flattener {
public:
    Flattener(std::span<const XYPoint> controls, const SplineShape& shape)
        : controls_(controls),
          shape_(shape),
          monotonicX_(shape.monotonicity == kMonotonicX || shape.monotonicity == kMonotonicXY),
          monotonicY_(shape.monotonicity == kMonotonicY || shape.monotonicity == kMonotonicXY) {}

    FlatSpline run() && {
        curve_.points.reserve(controls_.size());
        curve_.points.push_back(controls_.front());
        curve_.knots.push_back(0);
        for (std::size_t end = 1; end < controls_.size(); ++end) {
            addSegment(end);
            curve_.knots.push_back(static_cast<int>(curve_.points.size()) - 1);
        }
        return std::move(curve_);
    }

private:
    PointF tangentAt(std::size_t inner) const {
        const PointF in = controls_[inner] - controls_[inner - 1], out = controls_[inner + 1] - controls_[inner];
        double wx = monotonicX_ ? monotonicWeight(in.x, out.x) : 0.5;
        const double wy = monotonicY_ ? monotonicWeight(in.y, out.y) : wx;
        if (!monotonicX_) wx = wy;
        return PointF{(1 - wx) * in.x + wx * out.x, (1 - wy) * in.y + wy * out.y} * (1 - shape_.tension);
    }

    void addSegment(std::size_t end) {
        const XYPoint from = controls_[end - 1], to = controls_[end];
        if ((monotonicX_ && from.x == to.x) || (monotonicY_ && from.y == to.y)) return curve_.points.push_back(to);

        // At an open end of the spline the curvature is 0.
        const auto freeTangent = [&](PointF other) { return (to - from) * 1.5 - other * 0.5; };
        const PointF start = end > 1 ? tangentAt(end - 1) : freeTangent(tangentAt(end));
        const PointF finish = end + 1 < controls_.size() ? tangentAt(end) : freeTangent(start);

        addPieces({from.x, to.x, start.x, finish.x}, {from.y, to.y, start.y, finish.y}, from.gap, kMaxSplits);
        curve_.points.back().gap = to.gap;
    }

    void addPieces(const Cubic& x, const Cubic& y, bool gap, int splitsLeft) {
        const bool bends = x.squaredDeviation() + y.squaredDeviation() > kMaxSquaredDeviation;
        if (splitsLeft == 0 || !bends || x.isOutside(shape_.canvas.width) || y.isOutside(shape_.canvas.height))
            return curve_.points.push_back({{x.to, y.to}, gap});

        const auto [x1, x2] = x.halves();
        const auto [y1, y2] = y.halves();
        addPieces(x1, y1, gap, splitsLeft - 1);
        addPieces(x2, y2, gap, splitsLeft - 1);
    }

    std::span<const XYPoint> controls_;
    SplineShape shape_;
    bool monotonicX_, monotonicY_;
    FlatSpline curve_;
};

bool isMonotonic(std::span<const XYPoint> points, double PointF::*coordinate) {
    return std::ranges::is_sorted(points, std::less(), coordinate) ||
           std::ranges::is_sorted(points, std::greater(), coordinate);
}

/// The fractional index that lies half way, by length, from the corner `first` to the corner `last`.
double halfWay(std::span<const PointF> points, int first, int last) {
    if (last - first <= 1) return (first + last) * 0.5;
    const auto lengthAfter = [&](int i) { return length(points[i + 1] - points[i]); };

    double total = 0;
    for (int i = first; i < last; ++i) total += lengthAfter(i);
    if (total == 0 || !std::isfinite(total)) return first;

    double rest = total / 2;
    for (int i = first; i < last; ++i) {
        const double piece = lengthAfter(i);
        if (piece > 0 && rest <= piece) return i + rest / piece;
        rest -= piece;
    }
    return last;
}

PointF pointAt(std::span<const PointF> points, double index) {
    const double whole = std::floor(index);
    const PointF from = points[static_cast<std::size_t>(whole)];
    return index == whole ? from : from + (points[static_cast<std::size_t>(whole) + 1] - from) * (index - whole);
}

}  // namespace

FlatSpline flattenSpline(std::span<const XYPoint> controls, const SplineShape& shape) {
    return Flattener(controls, shape).run();
}

Monotonicity monotonicityOf(std::span<const XYPoint> points) {
    const bool inY = isMonotonic(points, &PointF::y);
    if (isMonotonic(points, &PointF::x)) return inY ? kMonotonicXY : kMonotonicX;
    return inY ? kMonotonicY : kMonotonicNone;
}

std::vector<PointF> stretchAround(std::span<const PointF> points, int before, int centre, int after) {
    const double start = halfWay(points, before, centre), end = halfWay(points, centre, after);
    std::vector<PointF> stretch{pointAt(points, start)};
    for (auto i = static_cast<int>(std::ceil(start)); i <= end; ++i) stretch.push_back(points[i]);
    stretch.push_back(pointAt(points, end));
    return stretch;
}

}  // namespace zovella
