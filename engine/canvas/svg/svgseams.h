#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/kel/geometry.h"

namespace zovella {

/// Closes the hairlines between the faces of a solid. A viewer anti-aliases each face by itself, so along an edge that
/// two faces share neither covers the pixels fully, and whatever lies under the solid shows through.
class SVGSeams {
public:
    /// How far a face overhangs an edge that it shares with a face under it, in pixels.
    static constexpr double kOverhang = 0.5;

    /// The corners of the next face, moved so that an opaque face overhangs each edge by `kOverhang` that it shares
    /// with a face recorded since `clear`, and that no third face has shared before. Its other edges stay on their
    /// lines, so the outline of the solid stays where it is. A translucent face keeps its corners, because it would
    /// show darker where it overlaps.
    std::vector<PointF> overhangingCorners(std::span<const PointF> corners, bool opaque);
    /// Forgets the faces: what comes next is painted over something else.
    void clear() { edges_.clear(); }

private:
    struct Edge {
        std::int64_t x1, y1, x2, y2;
        friend bool operator==(const Edge&, const Edge&) = default;
    };
    struct EdgeHash {
        std::size_t operator()(const Edge& edge) const;
    };

    /// The same for both directions of an edge.
    static Edge keyOf(PointF from, PointF to);

    std::unordered_set<Edge, EdgeHash> edges_;
};

/// Tells whether a face lies over any of the faces before it by more than the edges that they share.
class SVGOverlaps {
public:
    /// Faces are seen through a document of this size; what lies beyond it is not compared.
    explicit SVGOverlaps(Size document);

    /// Adds a face, unless it lies over one added since `clear`: then it gives false and adds nothing.
    bool add(std::span<const PointF> corners);
    void clear() { ++generation_; }
    /// Forgets the faces, and sees those that come next through a document of this size.
    void clear(Size document);

private:
    /// The pixels whose centres lie inside a face, clear of its edges, so that neighbours never share one.
    template <class Visit>
    bool forEachInnerPixel(std::span<const PointF> corners, Visit visit) const;

    Size size_;
    std::vector<std::uint32_t> stamps_;  ///< By pixel, the generation that last covered it.
    std::uint32_t generation_ = 1;
};

}  // namespace zovella
