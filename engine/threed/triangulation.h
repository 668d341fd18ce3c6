#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/kel/geometry.h"
#include "engine/threed/valueraster.h"

namespace zovella {

/// A value at a raster position, which lies within `kMaxRasterPosition`.
struct ScatteredPoint {
    int x = 0, y = 0;
    double z = 0;
};

/// The Delaunay triangulation of scattered points, and the surface over it.
class Triangulation {
public:
    /// Indices into `points()`.
    using Triangle = std::array<int, 3>;

    /// Of points at the same position, the first stays. Points that all lie on one line give no triangles.
    explicit Triangulation(std::vector<ScatteredPoint> points);

    /// Sorted by x, then by y.
    std::span<const ScatteredPoint> points() const { return points_; }
    std::span<const Triangle> triangles() const { return triangles_; }

    /// Fills the samples within the triangles: from planes, or from a smooth surface of cubic pieces.
    void interpolate(ValueRaster out, bool smooth) const;

private:
    std::span<const int> neighboursOf(std::size_t point) const {
        return {neighbours_.begin() + neighbourStarts_[point], neighbours_.begin() + neighbourStarts_[point + 1]};
    }
    std::vector<PointF> estimateGradients() const;

    std::vector<ScatteredPoint> points_;
    std::vector<Triangle> triangles_;
    std::vector<int> neighbours_, neighbourStarts_;  // The points that share an edge with each point, in turn.
};

}  // namespace zovella
