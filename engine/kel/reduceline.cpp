#include "engine/kel/reduceline.h"

#include <zovella/constants.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/kel/geometry.h"

namespace kel {
namespace {

using zovella::PointF;

struct Run {
    int first, last;
};

/// The first point with the largest measure.
struct Farthest {
    double measure = 0;
    std::optional<int> index;

    void consider(int i, double candidate) {
        if (candidate > measure) *this = {candidate, i};
    }
};

/// The inner point farthest from the segment between the ends of the run, if it is beyond the tolerance.
std::optional<int> findSplit(const double* x, const double* y, Run run, double toleranceSquared) {
    const PointF start{x[run.first], y[run.first]};
    const PointF along = PointF{x[run.last], y[run.last]} - start;
    const double lengthSquared = dot(along, along);

    // The two kinds are measured apart, by squared distance and by cross product, to save a division per point.
    Farthest pastEnds, beside;
    for (int i = run.first + 1; i < run.last; ++i) {
        if (y[i] == NoValue) continue;
        const PointF p = PointF{x[i], y[i]} - start;
        const double projection = dot(along, p);
        if (projection <= 0)
            pastEnds.consider(i, dot(p, p));
        else if (projection > lengthSquared)
            pastEnds.consider(i, dot(p - along, p - along));
        else
            beside.consider(i, std::abs(cross(along, p)));
    }

    const double crossSquared = beside.measure * beside.measure;
    if (pastEnds.measure * lengthSquared >= crossSquared)
        return pastEnds.measure > toleranceSquared ? pastEnds.index : std::nullopt;
    return crossSquared > lengthSquared * toleranceSquared ? beside.index : std::nullopt;
}

}  // namespace

int reduceLine(double* x, double* y, int first, int last, double tolerance) {
    if (last - first < 2 || !(tolerance > 0)) return last + 1;

    // Splits can nest as deep as the line is long, which is too deep for recursion.
    std::vector<Run> pending{{first, last}};
    while (!pending.empty()) {
        const Run run = pending.back();
        pending.pop_back();
        if (const auto split = findSplit(x, y, run, tolerance * tolerance)) {
            if (run.last - *split >= 2) pending.push_back({*split, run.last});
            if (*split - run.first >= 2) pending.push_back({run.first, *split});
        } else {
            std::fill(y + run.first + 1, y + run.last, NoValue);
        }
    }

    int end = first;
    for (int i = first; i <= last; ++i) {
        if (y[i] == NoValue) continue;
        x[end] = x[i];
        y[end++] = y[i];
    }
    return end;
}

void reduceLine(std::vector<zovella::PointF>& points, double tolerance) {
    std::vector<double> x(points.size()), y(points.size());
    std::ranges::transform(points, x.begin(), &zovella::PointF::x);
    std::ranges::transform(points, y.begin(), &zovella::PointF::y);
    points.resize(reduceLine(x.data(), y.data(), 0, static_cast<int>(points.size()) - 1, tolerance));
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = {x[i], y[i]};
}

/// Points since the last kept one that all lie near one line through it.
class ThinnedLine::Run {
public:
    explicit Run(PointF anchor) : anchor_(anchor), ahead_(anchor), behind_(anchor), last_(anchor) {}

    /// Takes `p` into the run, unless it lies farther than `tolerance` from the run's line.
    bool take(PointF p, double tolerance) {
        const PointF offset = p - anchor_;
        if (direction_ == PointF{}) {
            const double distance = length(offset);
            if (distance > tolerance) {
                direction_ = offset / distance;
                reach_ = {0, distance};
                ahead_ = p;
            }
            last_ = p;
            return true;
        }
        if (std::abs(cross(direction_, offset)) > tolerance) return false;
        const double along = dot(direction_, offset);
        if (along > reach_.high) {
            reach_.high = along;
            ahead_ = p;
        } else if (along < reach_.low) {
            reach_.low = along;
            behind_ = p;
        }
        last_ = p;
        return true;
    }

    /// Keeps what draws the run's whole extent and ends where it ended, and gives that end.
    PointF close(std::vector<PointF>& kept) const {
        const auto keep = [&](PointF p) {
            if (p != kept.back()) kept.push_back(p);
        };
        if (direction_ != PointF{}) {
            keep(ahead_);
            if (reach_.low < 0) keep(behind_);
        }
        keep(last_);
        return last_;
    }

private:
    PointF anchor_;
    PointF direction_;         ///< A unit vector once a point lies clear of the anchor, and 0 until then.
    zovella::Interval reach_;  ///< How far the run goes each way along its direction.
    PointF ahead_, behind_, last_;
};

// Kept and dropped points may lie on either side of a run's line.
ThinnedLine::ThinnedLine(PointF first, double tolerance)
    : kept_{first}, run_(std::make_unique<Run>(first)), offLine_(tolerance / 2) {}
ThinnedLine::ThinnedLine(ThinnedLine&&) noexcept = default;
ThinnedLine& ThinnedLine::operator=(ThinnedLine&&) noexcept = default;
ThinnedLine::~ThinnedLine() = default;

void ThinnedLine::add(PointF p) {
    if (run_->take(p, offLine_)) return;
    *run_ = Run(run_->close(kept_));
    run_->take(p, offLine_);
}

std::vector<PointF> ThinnedLine::points() const {
    std::vector<PointF> points = kept_;
    // A line that never left its start still has two ends.
    if (const PointF end = run_->close(points); points.size() == 1) points.push_back(end);
    return points;
}

void thinLine(std::vector<PointF>& points, double tolerance) {
    if (points.size() < 3 || !(tolerance > 0)) return;
    ThinnedLine thinned(points.front(), tolerance);
    for (std::size_t i = 1; i < points.size(); ++i) thinned.add(points[i]);
    points = thinned.points();
}

}  // namespace kel
