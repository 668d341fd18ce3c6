#pragma once

#include <memory>
#include <vector>

#include "engine/kel/geometry.h"

namespace kel {

/// Simplifies the polyline of the points `first` to `last` in place (Douglas-Peucker): a point is dropped only when it
/// lies within `tolerance` of the segment that replaces it, or when its y is `NoValue`. The kept points are packed from
/// `first` on, and the index after the last of them is returned.
///
/// Fewer than three points, or a tolerance of 0 or below, are left as they are.
int reduceLine(double* x, double* y, int first, int last, double tolerance);

/// The same for a whole list of points, which shrinks to those that are kept.
void reduceLine(std::vector<zovella::PointF>& points, double tolerance);

/// Drops the points of a polyline that a picture of it can't show: each dropped point lies, with the lines to its
/// neighbours, within `tolerance` of the polyline through the points that are kept. Unlike `reduceLine` it folds a line
/// that runs back and forth along itself into one stroke of its whole extent, and it takes one pass.
///
/// The first and the last point are always kept. Fewer than three points, or a tolerance of 0 or below, are left as
/// they are.
void thinLine(std::vector<zovella::PointF>& points, double tolerance);

/// A polyline thinned as `thinLine` thins it, built point by point.
class ThinnedLine {
public:
    ThinnedLine(zovella::PointF first, double tolerance);
    ThinnedLine(ThinnedLine&&) noexcept;
    ThinnedLine& operator=(ThinnedLine&&) noexcept;
    ~ThinnedLine();

    void add(zovella::PointF p);
    /// The points kept, which end with the last one added.
    std::vector<zovella::PointF> points() const;

private:
    class Run;
    std::vector<zovella::PointF> kept_;
    std::unique_ptr<Run> run_;
    double offLine_;
};

}  // namespace kel
