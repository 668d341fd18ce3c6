#pragma once

#include <zovella/arrays.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/threed/reflection.h"
#include "engine/threed/space.h"

// The edges and faces of a solid. A `ThreeDEngine` makes and owns them.

namespace zovella {

class CurveTracer;
class Surface3D;
class ThreeDEngine;

struct Edge3D {
    const Point3D *first, *second;
    int color;  ///< A transparent edge is left out of outlines.
    Surface3D *firstFace = nullptr, *secondFace = nullptr;
    bool collected = false;
    bool flagged = false;  ///< For the client's own use.

    /// The end that this edge shares with a neighbour in a loop, and the other one.
    const Point3D* endAt(const Edge3D& neighbour) const {
        return first == neighbour.first || first == neighbour.second ? first : second;
    }
    const Point3D* endAwayFrom(const Edge3D& neighbour) const { return endAt(neighbour) == first ? second : first; }
};

/// The corners of a closed loop of edges. Corner i lies between the edges i - 1 and i.
std::vector<Point3D> verticesOf(std::span<Edge3D* const> loop);

/// Gives a face its fill colour in place of plain lighting.
class ColorBrush3D {
public:
    virtual ~ColorBrush3D() = default;

    virtual int getColor(const ThreeDEngine& engine, DrawArea& canvas, const Surface3D& face) const = 0;
    /// Releases what `getColor` gave.
    virtual void freeColor(DrawArea& canvas, int color) const = 0;
};

/// A face's colour under a light that changes from one point of the face to another.
class Lighting3D final : public ColorBrush3D {
public:
    /// `stops` are (position, brightness) pairs as for `DrawArea::linearLightingColor`. The points are borrowed.
    Lighting3D(const Point3D* start, const Point3D* end, IntArray stops);

    int getColor(const ThreeDEngine& engine, DrawArea& canvas, const Surface3D& face) const override;
    void freeColor(DrawArea& canvas, int color) const override;

private:
    const Point3D *start_, *end_;
    std::vector<int> stops_;
};

/// A flat convex face. Whatever depends on its normal may be asked only after `ThreeDEngine::commitTransform`.
class Surface3D {
public:
    /// `edges` is a closed loop, anticlockwise as seen from outside. `normals` is empty, or has one for each vertex.
    Surface3D(std::span<Edge3D* const> edges, std::span<Point3D* const> normals, int color);
    Surface3D(const Surface3D&) = delete;
    Surface3D& operator=(const Surface3D&) = delete;

    std::span<Edge3D* const> edges() const { return edges_; }
    std::span<Point3D* const> vertexNormals() const { return normals_; }
    std::vector<Point3D> vertices() const { return verticesOf(edges_); }
    int color() const { return color_; }

    /// Faces with vertex normals and the same positive group form one smooth body, with no outline between them.
    void setGroup(int group) { group_ = group; }
    /// For the client's own use.
    void setFlagged(bool flagged) { flagged_ = flagged; }
    bool isFlagged() const { return flagged_; }
    /// A negative factor keeps the old one.
    void setReflection(const Reflection& factors) { reflection_.update(factors); }
    /// Faces with vertex normals ignore the brush.
    void setColorBrush(std::unique_ptr<ColorBrush3D> brush) { brush_ = std::move(brush); }

    Point3D getNormal() const;
    bool isBackFacing() const { return getNormal().z < kEdgeOn; }
    bool isFrontFacing() const { return getNormal().z > kEdgeOn; }

    /// Call `DrawArea::commitAllSuperPixels` after the last face.
    void paint(const ThreeDEngine& engine, DrawArea& canvas);
    /// Adds the edges that can be outlined now: those that no face still to be painted would cover. Each edge is given
    /// out once.
    void collectEdge(CurveTracer& tracer, const ThreeDEngine& engine);

private:
    static constexpr double kEdgeOn = 0.001;

    bool hasVertexNormals() const { return normals_.size() == edges_.size(); }
    void paintSmooth(const ThreeDEngine& engine, DrawArea& canvas) const;
    void paintFlat(const ThreeDEngine& engine, DrawArea& canvas) const;
    bool isOutlinedTowards(const Surface3D* other) const;

    std::vector<Edge3D*> edges_;
    std::vector<Point3D*> normals_;
    int group_ = -1;
    int color_;
    Reflection reflection_;
    std::unique_ptr<ColorBrush3D> brush_;
    mutable Point3D normal_;  // Zero until it is first asked for.
    bool flagged_ = false, painted_ = false;
};

/// The loop of edges around the connected front-facing region that holds the first front-facing one of `faces`; empty
/// when there is none.
std::vector<Edge3D*> getSilhouette(std::span<Surface3D* const> faces);

}  // namespace zovella
