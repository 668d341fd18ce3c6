// The surface over a triangulation.

#include <algorithm>
#include <cmath>

#include "engine/kel/convert.h"
#include "engine/kel/numeric.h"
#include "engine/threed/triangulation.h"

namespace zovella {
namespace {

constexpr int kGradientSweeps = 4;
/// How far below 0 a barycentric coordinate may be for a sample that counts as inside.
constexpr double kEdgeTolerance = 1e-6;

/// Rounds to 50 binary places, at which weights add up to 1 without error.
double snap(double v) { return kel::roundToWhole(v * 0x1p50) * 0x1p-50; }

PointF positionOf(const ScatteredPoint& p) { return toPointF({p.x, p.y}); }

/// One number for each corner of a triangle.
struct PerCorner {
    double a, b, c;
};

/// The barycentric coordinates of the samples in and around a triangle.
class TriangleFrame {
public:
    TriangleFrame(PointF a, PointF b, PointF c) : a_(a), ab_(b - a), ca_(a - c), det_(cross(c - b, a - c)) {}

    bool isDegenerate() const { return det_ == 0; }

    PerCorner at(PointF p) const {
        const PointF d = p - a_;
        const double b = snap(cross(ca_, d) / det_), c = snap(cross(ab_, d) / det_);
        return {1 - b - c, b, c};
    }

    /// A range of x that holds all of the row `y` that can count as inside.
    Interval spanAt(double y) const {
        const double b = (y - a_.y) * ca_.x / det_, c = (y - a_.y) * ab_.x / det_;
        const double slopeB = -ca_.y / det_, slopeC = -ab_.y / det_;
        Interval span{-HUGE_VAL, HUGE_VAL};
        const auto keepInside = [&](double valueAtA, double slope) {
            if (slope == 0) return;
            const double crossing = a_.x - (valueAtA + 2 * kEdgeTolerance) / slope;
            if (slope > 0)
                span.low = std::max(span.low, crossing);
            else
                span.high = std::min(span.high, crossing);
        };
        keepInside(b, slopeB);
        keepInside(c, slopeC);
        keepInside(1 - b - c, (ca_.y + ab_.y) / det_);
        return span;
    }

private:
    PointF a_, ab_, ca_;
    double det_;
};

class PlanarPatch {
public:
    explicit PlanarPatch(PerCorner z) : z_(z), level_(z.a == z.b && z.b == z.c) {}

    bool isLevel() const { return level_; }
    double weighted(PerCorner w) const { return w.a * z_.a + w.b * z_.b + w.c * z_.c; }
    double operator()(PerCorner w) const { return level_ ? z_.a : weighted(w); }

private:
    PerCorner z_;
    bool level_;
};

/// A Clough-Tocher element: three cubic pieces that meet at the centroid. Along each edge it is the Hermite curve of
/// the values and gradients at the ends, so neighbours meet smoothly.
class CubicPatch {
public:
    CubicPatch(const std::array<PointF, 3>& corners, PerCorner z, const std::array<PointF, 3>& gradients)
        : plane_(z),
          gradients_(gradients),
          ab_(corners[1] - corners[0]),
          bc_(corners[2] - corners[1]),
          ca_(corners[0] - corners[2]) {
        const double la = dot(bc_, bc_), lb = dot(ca_, ca_), lc = dot(ab_, ab_);
        skew_ = {3 * (lb - lc) / la, 3 * (lc - la) / lb, 3 * (la - lb) / lc};
    }

    double operator()(PerCorner at) const {
        const auto [a, b, c] = at;
        const PerCorner q = corrections(at);
        const double xa = snap((b - c) * b * c + skew_.a * q.a - q.b + q.c);
        const double xb = snap((c - a) * c * a + skew_.b * q.b - q.c + q.a);
        const double xc = snap((a - b) * a * b + skew_.c * q.c - q.a + q.b);
        const double slopes = 0.5 * (dot(gradients_[0], ab_ * (a * b + xc) + ca_ * (xb - c * a)) +
                                     dot(gradients_[1], bc_ * (b * c + xa) + ab_ * (xc - a * b)) +
                                     dot(gradients_[2], ca_ * (c * a + xb) + bc_ * (xa - b * c)));
        if (slopes == 0 && plane_.isLevel()) return plane_(at);
        return plane_.weighted({a + xc - xb, b + xa - xc, c + xb - xa}) + slopes;
    }

private:
    /// The terms that differ between the three pieces. The smallest coordinate tells the piece.
    static PerCorner corrections(PerCorner at) {
        const auto [a, b, c] = at;
        const double least = std::min({a, b, c}), h = least * least / 2;
        const auto own = [&](double i, double j) { return (h * 5.0 / 3.0 + i * j) * least - h; };
        const auto other = [&](double j) { return (j - least / 3.0) * h; };
        if (a == least) return {own(b, c), other(c), other(b)};
        if (b == least) return {other(c), own(c, a), other(a)};
        return {other(b), other(a), own(a, b)};
    }

    PlanarPatch plane_;
    std::array<PointF, 3> gradients_;
    PointF ab_, bc_, ca_;
    PerCorner skew_;
};

template <class Patch>
void fillTriangle(ValueRaster out, const std::array<PointF, 3>& corners, const Patch& patch) {
    const auto [a, b, c] = corners;
    const TriangleFrame frame(a, b, c);
    if (frame.isDegenerate()) return;
    const auto first = [&](double p, double q, double r) {
        return out.firstSampleFrom(kel::toInt(std::min({p, q, r})));
    };
    const auto last = [&](double p, double q, double r) { return kel::toInt(std::max({p, q, r})) / out.scale; };
    const Rect box{first(a.x, b.x, c.x), first(a.y, b.y, c.y), std::min(out.width - 1, last(a.x, b.x, c.x)),
                   std::min(out.height() - 1, last(a.y, b.y, c.y))};
    if (box.empty()) return;

    const double scale = out.scale;
    for (int j = box.top; j <= box.bottom; ++j) {
        const std::span<double> row = out.row(j);
        const Interval span = frame.spanAt(j * scale);
        const int end = std::min(box.right, kel::ceilToInt(span.high / scale));
        for (int i = std::max(box.left, kel::floorToInt(span.low / scale)); i <= end; ++i) {
            const PerCorner at = frame.at({i * scale, j * scale});
            if (std::min({at.a, at.b, at.c}) >= -kEdgeTolerance) row[i] = patch(at);
        }
    }
}

/// The change to a point's gradient that gives the cubic curves along its edges the least curvature.
PointF gradientCorrection(int point, std::span<const int> neighbours, std::span<const ScatteredPoint> points,
                          std::span<const PointF> gradients) {
    double xx = 0, xy = 0, yy = 0;
    PointF pull;
    for (const int neighbour : neighbours) {
        const PointF d = positionOf(points[neighbour]) - positionOf(points[point]);
        const double cube = length(d) * dot(d, d);
        xx += d.x * d.x / cube;
        xy += d.x * d.y / cube;
        yy += d.y * d.y / cube;
        const double rise = points[neighbour].z - points[point].z;
        pull = pull + d * ((rise * 1.5 - dot(gradients[neighbour] * 0.5 + gradients[point], d)) / cube);
    }
    const double det = xx * yy - xy * xy;
    if (!(det > 0)) return {};
    const double y = (xx * pull.y - pull.x * xy) / det;
    return {(pull.x - xy * y) / xx, y};
}

}  // namespace

// A Gauss-Seidel relaxation: later points of a sweep already see the corrections of the earlier ones.
std::vector<PointF> Triangulation::estimateGradients() const {
    std::vector<PointF> gradients(points_.size());
    for (int sweep = 0; sweep < kGradientSweeps; ++sweep)
        for (int i = 0; i < std::ssize(points_); ++i)
            gradients[i] = gradients[i] + gradientCorrection(i, neighboursOf(i), points_, gradients);
    return gradients;
}

void Triangulation::interpolate(ValueRaster out, bool smooth) const {
    if (triangles_.empty()) return;
    const std::vector<PointF> gradients = smooth ? estimateGradients() : std::vector<PointF>();
    for (const auto [a, b, c] : triangles_) {
        const std::array corners{positionOf(points_[a]), positionOf(points_[b]), positionOf(points_[c])};
        const PerCorner z{points_[a].z, points_[b].z, points_[c].z};
        if (smooth)
            fillTriangle(out, corners, CubicPatch(corners, z, {gradients[a], gradients[b], gradients[c]}));
        else
            fillTriangle(out, corners, PlanarPatch(z));
    }
}

}  // namespace zovella
