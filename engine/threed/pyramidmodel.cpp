#include "engine/threed/pyramidmodel.h"

#include <zovella/drawarea.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/canvas/brightness.h"
#include "engine/kel/angle.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

constexpr int kMaxSegments = 1024;
constexpr int kConeSegments = 120;
constexpr double kTubeBrightness = 0.9;
/// Sets the tube apart from the cone of the same slab, so that each is outlined as a body of its own.
constexpr int kTubeGroup = 10000000;
/// A junction that lies nearer than this to a slab's end does not split the slab.
constexpr double kJunctionTolerance = 0.00001;

struct Ring {
    double radius = 0;
    std::vector<Point3D*> points;
    std::vector<Edge3D*> edges;  ///< Edge k runs from point k to the next.
};

struct BandLook {
    int color;
    int group;
    bool carriesLabels = true;
};

class PyramidBuilder {
public:
    PyramidBuilder(ThreeDEngine& engine, DrawArea& canvas, const PyramidShape& shape);

    void build(std::span<PyramidSlab> slabs);

private:
    int after(int k) const { return (k + 1) % segments_; }
    double angleOf(int k) const { return ((k - 0.5) / segments_ + 0.25) * 2 * kel::pi; }
    double radiusAt(double height) const { return std::max(1 - slope_ * height, shape_.tubeRadius); }
    bool crossesJunction(double top) const {
        return shape_.tubeRadius > 1 + kJunctionTolerance - slope_ * top &&
               ring_.radius > shape_.tubeRadius + kJunctionTolerance;
    }

    Ring makeRing(double radius, double height, int color);
    Edge3D* makeUpright(int k, const Point3D* top, const PyramidSlab& slab, bool carriesLabels);
    Surface3D* makeCap(const PyramidSlab& slab, bool top, const Reflection& factors);
    void addFace(PyramidSlab& slab, int k, std::span<Edge3D* const> edges, std::span<Point3D* const> normals,
                 BandLook look);
    void addBand(PyramidSlab& slab, double radius, double top, BandLook look);
    void addJunction(PyramidSlab& slab, double top, double thickness);
    void addApex(PyramidSlab& slab);

    ThreeDEngine& engine_;
    DrawArea& canvas_;
    const PyramidShape& shape_;
    const int segments_;
    const double slope_;
    std::vector<Point3D*> normals_;  // Of a smooth cone. They serve every ring, and take no account of the slope.
    std::vector<int> gradientStops_;
    Ring ring_;  // The top of what has been built.
};

PyramidBuilder::PyramidBuilder(ThreeDEngine& engine, DrawArea& canvas, const PyramidShape& shape)
    : engine_(engine),
      canvas_(canvas),
      shape_(shape),
      segments_(shape.segments()),
      slope_((1 - shape.tubeRadius) / (1 - shape.tubeHeight)) {
    if (shape.isCone() && segments_ > 2)
        for (int k = 0; k < segments_; ++k)
            normals_.push_back(engine.createNormal(normalized({std::cos(angleOf(k)), 0.5, std::sin(angleOf(k))})));
    if (shape.isCone() ? shape.isFlat() : shape.shading != PyramidShape::Shading::kLighting)
        gradientStops_ = {0, kel::toInt(shape.endBrightness * kUnitBrightness), 256,
                          kel::toInt(shape.startBrightness * kUnitBrightness)};
}

void PyramidBuilder::build(std::span<PyramidSlab> slabs) {
    double total = 0, gaps = 0;
    for (const PyramidSlab& slab : slabs) total += slab.amount;
    for (const PyramidSlab& slab : slabs.first(slabs.size() - 1)) gaps += slab.gap;
    if (gaps >= 1) return;
    const double fullHeight = total / (1 - gaps);

    ring_ = makeRing(1, 0, slabs.front().borderColor);
    slabs.front().bottomCap = makeCap(slabs.front(), false, shape_.matteFactors());
    double reached = 0;
    for (std::size_t i = 0; i < slabs.size(); ++i) {
        PyramidSlab& slab = slabs[i];
        const bool last = i + 1 == slabs.size();
        reached += slab.amount;
        const double top = reached / fullHeight;
        if ((top == 1 || last) && !shape_.isFunnel()) return addApex(slab);

        if (crossesJunction(top))
            addJunction(slab, top, slab.amount / fullHeight);
        else
            addBand(slab, radiusAt(top), top, {slab.color, slab.index + 1});

        if (last) {
            slab.topCap = makeCap(slab, true, shape_.matteFactors());
        } else if (slab.gap > 0) {
            PyramidSlab& next = slabs[i + 1];
            slab.topCap = makeCap(slab, true, shape_.shadedFactors());
            reached += slab.gap * fullHeight;
            ring_ = makeRing(radiusAt(reached / fullHeight), reached / fullHeight, next.borderColor);
            next.bottomCap = makeCap(next, false, shape_.shadedFactors());
        }
    }
}

Ring PyramidBuilder::makeRing(double radius, double height, int color) {
    Ring ring{radius, {}, {}};
    for (int k = 0; k < segments_; ++k)
        ring.points.push_back(
            engine_.createPoint({radius * std::cos(angleOf(k)), 2 * height, radius * std::sin(angleOf(k))}));
    for (int k = 0; k < segments_; ++k)
        ring.edges.push_back(engine_.createEdge(ring.points[k], ring.points[after(k)], color));
    return ring;
}

Edge3D* PyramidBuilder::makeUpright(int k, const Point3D* top, const PyramidSlab& slab, bool carriesLabels) {
    Edge3D* edge = engine_.createEdge(ring_.points[k], top, slab.borderColor);
    edge->flagged = carriesLabels;
    return edge;
}

Surface3D* PyramidBuilder::makeCap(const PyramidSlab& slab, bool top, const Reflection& factors) {
    if (shape_.isSideView()) return nullptr;
    std::vector<Edge3D*> loop = ring_.edges;
    if (top) std::ranges::reverse(loop);
    Surface3D* cap = engine_.createSurface(loop, slab.color);
    cap->setGroup(slab.index + 1);
    cap->setReflection(factors);
    return cap;
}

void PyramidBuilder::addFace(PyramidSlab& slab, int k, std::span<Edge3D* const> edges,
                             std::span<Point3D* const> normals, BandLook look) {
    Surface3D* face = slab.faces.emplace_back(engine_.createSurface(edges, normals, look.color));
    face->setGroup(look.group);
    face->setFlagged(look.carriesLabels);
    const Reflection& light = shape_.lighting;
    if (!normals.empty())
        face->setReflection({2 * light.ambient, 2.8 * light.diffuse, 2 * light.specular, light.shininess});
    else if (gradientStops_.empty())
        face->setReflection(shape_.matteFactors());
    else
        face->setColorBrush(
            std::make_unique<Lighting3D>(ring_.points[k], ring_.points[after(k)], kel::view(gradientStops_)));
}

void PyramidBuilder::addBand(PyramidSlab& slab, double radius, double top, BandLook look) {
    Ring upper = makeRing(radius, top, slab.borderColor);
    std::vector<Edge3D*> uprights;
    for (int k = 0; k < segments_; ++k) uprights.push_back(makeUpright(k, upper.points[k], slab, look.carriesLabels));
    for (int k = 0; k < segments_; ++k) {
        std::vector<Point3D*> normals;
        if (!normals_.empty()) normals = {normals_[after(k)], normals_[k], normals_[k], normals_[after(k)]};
        addFace(slab, k, std::array{ring_.edges[k], uprights[k], upper.edges[k], uprights[after(k)]}, normals, look);
    }
    ring_ = std::move(upper);
}

void PyramidBuilder::addJunction(PyramidSlab& slab, double top, double thickness) {
    const double junction = (1 - shape_.tubeRadius) / slope_, half = thickness / 2;
    const double middleAboveJunction = top - junction - half;
    const bool labelsOnCone = middleAboveJunction < 0;
    const double offset = half - std::abs(middleAboveJunction);
    slab.labelOffset = engine_.createVector({0, labelsOnCone ? offset : -offset, 0});

    addBand(slab, shape_.tubeRadius, junction, {slab.color, slab.index + 1, labelsOnCone});
    for (Edge3D* edge : ring_.edges) edge->color = kTransparent;
    addBand(slab, shape_.tubeRadius, top,
            {canvas_.adjustBrightness(slab.color, kTubeBrightness), slab.index + kTubeGroup, !labelsOnCone});
}

void PyramidBuilder::addApex(PyramidSlab& slab) {
    const Point3D* apex = engine_.createPoint({0, 2, 0});
    std::vector<Edge3D*> uprights;
    for (int k = 0; k < segments_; ++k) uprights.push_back(makeUpright(k, apex, slab, true));
    for (int k = 0; k < segments_; ++k) {
        std::vector<Point3D*> normals;
        if (!normals_.empty())
            normals = {normals_[after(k)], normals_[k],
                       engine_.createNormal(normalized(*normals_[after(k)] + *normals_[k]))};
        addFace(slab, k, std::array{ring_.edges[k], uprights[k], uprights[after(k)]}, normals,
                {slab.color, slab.index + 1});
    }
}

}  // namespace

int PyramidShape::nominalSegments() const {
    if (sides >= -1 && sides <= 1) return kConeSegments;
    return std::abs(std::clamp(sides, -kMaxSegments, kMaxSegments));
}

bool PyramidShape::isSideView() const {
    if (std::fmod(elevation, 180) != 0) return false;
    const int degreesPerSide = 360 / nominalSegments();
    return isCone() || (degreesPerSide > 0 && std::fmod(rotation, degreesPerSide) == 0);
}

void buildPyramid(ThreeDEngine& engine, DrawArea& canvas, const PyramidShape& shape, std::span<PyramidSlab> slabs) {
    if (!slabs.empty()) PyramidBuilder(engine, canvas, shape).build(slabs);
}

}  // namespace zovella
