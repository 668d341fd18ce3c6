/*
 * Paints single faces and finds the lines around them. Faces are joined through the edges they
 * share: the constructor enters each face in its edges, and both the outline and the silhouette
 * look across an edge at the face on the other side. `paint` and `collectEdge` leave marks on
 * faces and edges, so what is outlined depends on what was painted and collected before.
 */
#include "engine/threed/surface3d.h"

#include <zovella/drawarea.h>

#include <algorithm>
#include <list>
#include <unordered_set>

#include "engine/kel/convert.h"
#include "engine/kel/views.h"
#include "engine/threed/curvetracer.h"
#include "engine/threed/threedengine.h"

namespace zovella {
namespace {

/// Removes each edge that the loop walks out along and straight back, also across the loop's start.
std::vector<Edge3D*> withoutDeadEnds(std::list<Edge3D*> loop) {
    std::vector<Edge3D*> kept;
    while (!loop.empty()) {
        // In a b b c d a, the two a meet across the start and go, then the two b cancel, and c d
        // is left.
        Edge3D* edge = loop.front();
        loop.pop_front();
        if (!kept.empty() && kept.back() == edge)
            kept.pop_back();
        else if (kept.empty() && !loop.empty() && loop.back() == edge)
            loop.pop_back();
        else
            kept.push_back(edge);
    }
    return kept;
}

}  // namespace

std::vector<Point3D> verticesOf(std::span<Edge3D* const> loop) {
    std::vector<Point3D> vertices;
    vertices.reserve(loop.size());
    // A shared edge may run against the loop, so each corner is the end that an edge has in common
    // with the one before it; the first edge looks back to the last.
    for (std::size_t i = 0; i < loop.size(); ++i) vertices.push_back(*loop[i]->endAt(*(i ? loop[i - 1] : loop.back())));
    return vertices;
}

Lighting3D::Lighting3D(const Point3D* start, const Point3D* end, IntArray stops)
    : start_(start), end_(end), stops_(kel::toVector(stops)) {}

// The light is constant along the face's direction that is square to the run from start to end. On the canvas that
// direction is slanted, so the gradient runs across it rather than straight to the end point.
int Lighting3D::getColor(const ThreeDEngine& engine, DrawArea& canvas, const Surface3D& face) const {
    const Point3D run = *end_ - *start_;
    const Point3D level = cross(run, face.getNormal());
    const double along = run.x * level.x + run.y * level.y, across = run.x * level.y - run.y * level.x;
    // `offset` is square to `level` on the canvas, and `t` cuts it to the run's share in that
    // direction. A run of (2, 0) and a level of (1, 1) give `along` and `across` 2 and `t` 0.25,
    // so the gradient ends (4, -4) * 0.25 = (1, -1) from the start.
    const double t = across / ((run.x * run.x + run.y * run.y) * (level.x * level.x + level.y * level.y));
    const Point3D offset{run.x * across + run.y * along, run.y * across - run.x * along, 0};

    const PointF from = engine.toDisplay(*start_);
    // When the run or `level` has no length on the canvas, `t` is 0 / 0, and the end point is used
    // as it is.
    const PointF to = engine.toDisplay(std::isfinite(t) ? *start_ + offset * t : *end_);
    return canvas.linearLightingColor(kel::view(stops_), {}, face.color(), kel::truncatePixels(from.x),
                                      kel::truncatePixels(from.y), kel::truncatePixels(to.x),
                                      kel::truncatePixels(to.y));
}

void Lighting3D::freeColor(DrawArea& canvas, int color) const { canvas.freeColor(color); }

Surface3D::Surface3D(std::span<Edge3D* const> edges, std::span<Point3D* const> normals, int color)
    : edges_(edges.begin(), edges.end()), normals_(normals.begin(), normals.end()), color_(color) {
    // The first face made on an edge becomes `firstFace`, the next `secondFace`. The edges keep
    // the address, so a face must stay where it was built.
    for (Edge3D* edge : edges_) (edge->firstFace ? edge->secondFace : edge->firstFace) = this;
}

Point3D Surface3D::getNormal() const {
    // The normal is kept from the first call on, so the vertices must be in their final place by
    // then. A face without area is computed again each time.
    if (normal_ == Point3D{}) normal_ = polygonNormal(vertices());
    return normal_;
}

void Surface3D::paint(const ThreeDEngine& engine, DrawArea& canvas) {
    painted_ = true;
    if (hasVertexNormals())
        paintSmooth(engine, canvas);
    else
        paintFlat(engine, canvas);
}

void Surface3D::paintSmooth(const ThreeDEngine& engine, DrawArea& canvas) const {
    std::vector<PointF> at;
    std::vector<double> brightness;
    for (const Point3D vertex : vertices()) at.push_back(engine.toDisplay(vertex));
    for (const Point3D* normal : normals_) brightness.push_back(engine.computeBrightness(*normal, reflection_));
    // A fan of triangles from the first corner: four corners give 0 1 2 and 0 2 3. The normals
    // must match the vertices one for one.
    for (std::size_t i = 2; i < at.size(); ++i)
        canvas.gouraudShading(at[0].x, at[0].y, brightness[0], at[i - 1].x, at[i - 1].y, brightness[i - 1], at[i].x,
                              at[i].y, brightness[i], color_);
}

void Surface3D::paintFlat(const ThreeDEngine& engine, DrawArea& canvas) const {
    std::vector<double> x, y;
    for (const Point3D vertex : vertices()) {
        x.push_back(engine.toDisplayX(vertex.x));
        y.push_back(engine.toDisplayY(vertex.y));
    }
    const int fill = brush_ ? brush_->getColor(engine, canvas, *this)
                            : canvas.adjustBrightness(color_, engine.computeBrightness(getNormal(), reflection_));
    canvas.exactPolygon(kel::view(x), kel::view(y), fill);
    // The brush's colour is given back only after the fill has used it.
    if (brush_) brush_->freeColor(canvas, fill);
}

bool Surface3D::isOutlinedTowards(const Surface3D* other) const {
    if (!other) return true;
    const bool front = isFrontFacing(), otherFront = other->isFrontFacing();
    // An edge towards an unpainted neighbour is drawn now only if this face looks forward and the
    // other away. Otherwise it is left for the neighbour's turn, whose fill could cover the line.
    if (!other->painted_ && (!front || otherFront)) return false;
    // Faces with vertex normals in one group count as one curved surface, so a line between them
    // shows only where it turns away from the viewer. Group 0 joins nothing.
    const bool sameBody = hasVertexNormals() && group_ > 0 && other->group_ == group_;
    return !sameBody || front != otherFront;
}

void Surface3D::collectEdge(CurveTracer& tracer, const ThreeDEngine& engine) {
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        Edge3D& edge = *edges_[i];
        if (edge.color == kTransparent || edge.collected) continue;
        if (!isOutlinedTowards(edge.firstFace == this ? edge.secondFace : edge.firstFace)) continue;
        const Edge3D& next = *edges_[(i + 1) % edges_.size()];
        const PointF from = engine.toDisplay(*edge.endAwayFrom(next)), to = engine.toDisplay(*edge.endAt(next));
        tracer.addSegment(from, to);
        edge.collected = true;
    }
}

std::vector<Edge3D*> getSilhouette(std::span<Surface3D* const> faces) {
    const auto seed = std::ranges::find_if(faces, &Surface3D::isFrontFacing);
    if (seed == faces.end()) return {};
    std::unordered_set<const Surface3D*> outside;
    for (const Surface3D* face : faces)
        if (face != *seed && face->isFrontFacing()) outside.insert(face);

    // The loop swallows each neighbour that it meets, by going round it instead of along the edge that they share.
    std::list<Edge3D*> loop((*seed)->edges().begin(), (*seed)->edges().end());
    for (auto at = loop.begin(); at != loop.end() && !outside.empty();) {
        const Edge3D* shared = *at;
        const Surface3D* neighbour = outside.contains(shared->firstFace) ? shared->firstFace : shared->secondFace;
        // An edge with a single face, or with a neighbour that is hidden, not given or already
        // taken in, stays in the loop.
        if (!shared->secondFace || outside.erase(neighbour) == 0) {
            ++at;
            continue;
        }
        const auto edges = neighbour->edges();
        const auto entry = std::ranges::find(edges, shared);
        const auto after = std::next(at);
        // Going round from edge b of e b f g puts f g e in its place, so a b c d becomes a f g e c
        // d. The scan goes on at f, and so meets the neighbour's own neighbours.
        loop.insert(after, entry + 1, edges.end());
        loop.insert(after, edges.begin(), entry);
        at = loop.erase(at);
    }

    std::vector<Edge3D*> outline = withoutDeadEnds(std::move(loop));
    // Two edges enclose no area.
    if (outline.size() <= 2) outline.clear();
    return outline;
}

}  // namespace zovella
