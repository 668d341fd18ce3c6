#pragma once

#include <array>
#include <vector>

#include "engine/kel/geometry.h"

namespace zovella {

/// Remembers for each pixel which triangle was painted there last, so that lines drawn afterwards can be hidden.
/// Triangles have ids from 1 on, in the order of painting.
class ZMap {
public:
    struct Piece {
        PointF from, to;
    };

    explicit ZMap(Size size) : size_(size), ids_(static_cast<std::size_t>(size.width) * size.height) {}

    void record(std::array<PointF, 3> corners, int id);

    /// Replaces `pieces` by the stretches of a segment on the triangle `id` that lie on the canvas and that no later
    /// triangle covers or touches. Each keeps the direction of the segment.
    void findVisiblePieces(PointF from, PointF to, int id, std::vector<Piece>& pieces) const;

private:
    bool isVisible(Point pixel, int id) const;

    Size size_;
    std::vector<int> ids_;
};

}  // namespace zovella
