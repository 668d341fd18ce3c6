#include "engine/polar/polarpath.h"

#include <array>

#include "engine/kel/convert.h"

namespace zovella {

namespace {

// A value far outside a fixed scale makes a segment of any length. Many such segments share one budget, but each keeps
// enough samples to cross a large canvas at the full density.
constexpr std::size_t kMaxSegmentSamples = 65536;
constexpr std::size_t kAssuredSegmentSamples = 1024;
constexpr std::size_t kSampleBudget = 1 << 20;

/// How far beyond the canvas a path keeps all its samples.
constexpr double kDetailMargin = 4096;

/// One bit for each side of the canvas that `point` lies far beyond.
unsigned farSides(PointF point, Size canvas) {
    return (point.x < -kDetailMargin) | (point.x > canvas.width + kDetailMargin) << 1 |
           (point.y < -kDetailMargin) << 2 | (point.y > canvas.height + kDetailMargin) << 3;
}

/// The cubic that leads from `p1` to `p2`.
class CardinalSegment {
public:
    CardinalSegment(PointF p0, PointF p1, PointF p2, PointF p3, double tension) {
        const double s = (1 - tension) * 0.5;
        const auto weighted = [&](double w0, double w1, double w2, double w3) {
            return p0 * w0 + p1 * w1 + p2 * w2 + p3 * w3;
        };
        terms_ = {p1, weighted(-s, 0, s, 0), weighted(2 * s, s - 3, 3 - 2 * s, -s), weighted(-s, 2 - s, s - 2, s)};
    }

    PointF at(double t) const { return ((terms_[3] * t + terms_[2]) * t + terms_[1]) * t + terms_[0]; }

private:
    std::array<PointF, 4> terms_;  // By the power of t.
};

}  // namespace

std::vector<PolarPoint> splineThrough(std::span<const PolarPoint> points, double tension, bool closed, Size canvas) {
    const std::size_t count = points.size(), segments = closed ? count : count - 1;
    const int maxSamples =
        static_cast<int>(std::clamp(kSampleBudget / segments, kAssuredSegmentSamples, kMaxSegmentSamples));
    const auto around = [&](std::size_t k) { return points[k % count].at; };

    std::vector<PolarPoint> path;
    for (std::size_t k = 0; k < segments; ++k) {
        const CardinalSegment segment(around(k + count - 1), around(k), around(k + 1), around(k + 2), tension);
        const PointF chord = around(k + 1) - around(k);
        const int samples = std::min(kel::ceilToInt(0.5 * maxNorm(chord)), maxSamples);
        path.push_back(points[k]);
        unsigned beforeLast = 0, last = farSides(around(k), canvas);
        for (int i = 1; i < samples; ++i) {
            const PointF sample = segment.at(static_cast<double>(i) / samples);
            const unsigned sides = farSides(sample, canvas);
            // A stretch that stays beyond one side shows no more than the straight line between its ends.
            if (beforeLast & last & sides) {
                path.back().at = sample;
            } else {
                path.push_back({sample, points[k].gap});
                beforeLast = last;
            }
            last = sides;
        }
    }
    path.push_back(points[segments % count]);
    return path;
}

}  // namespace zovella
