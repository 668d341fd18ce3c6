/*
 * Builds the slabs in an engine of its own, brings them into view space and aims the light, all in
 * the constructor; the other methods work from that state. `up_`, the solid's axis in view space,
 * decides the order from far to near, and `frontFace_` names the place in a band that carries the
 * centre labels. When the solid cannot be measured, `slabs_` is emptied and nothing is painted.
 */
#include "engine/threed/pyramidsolid.h"

#include <zovella/drawarea.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/canvas/maincolor.h"
#include "engine/kel/convert.h"
#include "engine/threed/curvetracer.h"

namespace zovella {
namespace {

constexpr double kNegligible = 0.000001;
constexpr double kUpperFaceBias = 0.00001;

bool facesViewer(const Surface3D* face) { return face && face->getNormal().z > 0; }

Point3D meanOf(std::span<const Point3D> points) {
    Point3D sum;
    for (const Point3D p : points) sum = sum + p;
    const auto count = static_cast<double>(points.size());
    return {sum.x / count, sum.y / count, sum.z / count};
}

Point3D middleOf(const Edge3D& edge) { return (*edge.first + *edge.second) * 0.5; }

/// Higher for an edge that lies farther out. One between two visible faces is marked down, and height breaks ties.
double anchorMerit(const Edge3D& edge, PyramidSide side) {
    const Point3D middle = middleOf(edge);
    // For the right side, an edge at x = 10 between two visible faces scores 10 - 2.5 = 7.5, so
    // one at x = 8 with a hidden face beside it wins with 8.
    const double penalty = facesViewer(edge.firstFace) && facesViewer(edge.secondFace) ? 0.25 * std::abs(middle.x) : 0;
    return static_cast<int>(side) * middle.x + (middle.y * kNegligible - penalty);
}

}  // namespace

PyramidSolid::PyramidSolid(const PyramidShape& shape, std::vector<PyramidSlab> slabs, DrawArea& canvas)
    : shape_(shape), slabs_(std::move(slabs)) {
    // The order matters: `measure` reads the points that `setView` has transformed, and `aimLight`
    // takes the first slab, which exists only if `measure` found a face.
    buildPyramid(engine_, canvas, shape_, slabs_);
    setView();
    if (measure())
        aimLight();
    else
        slabs_.clear();
}

void PyramidSolid::setView() {
    // A funnel stands on its head. A flat outline would vanish if it were turned.
    const double elevation = shape_.elevation + (shape_.isFunnel() ? 180 : 0);
    const double rotation = shape_.isCone() || shape_.isSideView() ? 0 : shape_.rotation;
    // The radius of a square is half its width.
    const double spread = shape_.segments() == 4 ? std::numbers::sqrt2 : 1;
    engine_.setTranslate({0, -1, 0});
    // The rightmost matrix acts first, so the stretch follows the solid's own axis. With radius 50
    // and height 120 a run of 2 along it becomes 2 * 1.2 * 50 = 120 pixels before any tilt.
    engine_.setTransform(Matrix3D::view(elevation, rotation, shape_.twist) *
                         Matrix3D::scaling(spread, shape_.height / (2.0 * shape_.radius), spread));
    engine_.setDisplayScale(shape_.radius, -shape_.radius, shape_.center.x, shape_.center.y);
    engine_.commitTransform();
    // An elevation of 20 without twist gives the axis y > 0 and z > 0: the solid points up and is
    // seen from the top. For a funnel that becomes 200, and both are negative.
    up_ = engine_.transformVector({0, 1, 0});
}

/// Finds the extent, and gives whether there are faces and all of them have a place.
bool PyramidSolid::measure() {
    // The range starts inside out, so a solid without edges leaves low above high and fails the
    // test at the end.
    extent_ = {HUGE_VAL, -HUGE_VAL};
    for (const PyramidSlab& slab : slabs_) {
        for (const Surface3D* face : slab.faces) {
            for (const Edge3D* edge : face->edges()) {
                for (const Point3D* p : {edge->first, edge->second}) {
                    // The squared length is finite only if all three coordinates are, so one test
                    // catches both infinity and NaN.
                    if (!std::isfinite(dot(*p, *p))) return false;
                    extent_ = {std::min(extent_.low, p->x), std::max(extent_.high, p->x)};
                }
            }
        }
    }
    return extent_.low <= extent_.high;
}

// The lamp shines squarely on the face that is turned most towards the viewer; of two alike, on the upper one.
void PyramidSolid::aimLight() {
    // `centerAnchor` uses the index found here in other slabs too, so bands must list their faces
    // in the same order.
    const auto faces = slabs_.front().band(0);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Point3D normal = faces[i]->getNormal();
        // Only the challenger gets the bias. At equal z of 0.5, one with y = 0.8 reaches 0.500008
        // and takes over, while one with y = -0.8 gets 0.499992 and does not.
        if (normal.z > 0 && (!frontFace_ || normal.z + kUpperFaceBias * normal.y > faces[*frontFace_]->getNormal().z))
            frontFace_ = i;
    }
    if (!frontFace_) return;

    const Surface3D& face = *faces[*frontFace_];
    std::vector<Point3D> normals;
    for (const Point3D* normal : face.vertexNormals()) normals.push_back(*normal);
    const Point3D direction = normals.empty() ? face.getNormal() : meanOf(normals);
    engine_.setLightDirection(direction);
    engine_.setViewDirection(direction);
}

std::vector<const PyramidSlab*> PyramidSolid::paintingOrder() const {
    std::vector<const PyramidSlab*> order;
    for (const PyramidSlab& slab : slabs_) order.push_back(&slab);
    if (!isSeenFromTop()) std::ranges::reverse(order);
    return order;
}

void PyramidSolid::paint(DrawArea& canvas, bool translucent) {
    if (slabs_.empty()) return;
    const auto order = paintingOrder();
    if (translucent && !shape_.isSideView()) {
        if (Surface3D* farCap = isSeenFromTop() ? slabs_.front().bottomCap : slabs_.back().topCap)
            farCap->setReflection(shape_.shadedFactors());
        // All the backs come before any front; slab by slab, the back of a nearer one would land
        // on the front of a farther one.
        for (const PyramidSlab* slab : order) paintSlab(canvas, *slab, Facing::kBack);
    }
    for (const PyramidSlab* slab : order) paintSlab(canvas, *slab, Facing::kFront);
    canvas.commitAllSuperPixels();
}

void PyramidSolid::paintSlab(DrawArea& canvas, const PyramidSlab& slab, Facing facing) const {
    setMainColor(canvas, slab.color);
    const int borderColor = canvas.getARGBColor(slab.borderColor);

    std::vector<std::span<Surface3D* const>> parts;
    if (slab.bottomCap) parts.emplace_back(&slab.bottomCap, 1);
    for (int k = 0; k < slab.bandCount(); ++k) parts.push_back(slab.band(k));
    if (slab.topCap) parts.emplace_back(&slab.topCap, 1);
    if (!isSeenFromTop()) std::ranges::reverse(parts);

    const auto shows = [&](const Surface3D* face) {
        return facing == Facing::kBack ? face->isBackFacing() : face->isFrontFacing();
    };
    // Each part is filled and outlined before the next, so that a nearer part covers the lines of
    // a farther one. The fill comes first because `collectEdge` asks which neighbours have been
    // painted.
    for (const auto faces : parts) {
        for (Surface3D* face : faces)
            if (shows(face)) face->paint(engine_, canvas);
        if (slab.borderWidth < 1 || borderColor == kTransparent) continue;
        CurveTracer outline;
        for (Surface3D* face : faces)
            if (shows(face)) face->collectEdge(outline, engine_);
        // A line of width 2 lies to one side of its path.
        outline.render(canvas, borderColor, slab.borderWidth, {.reverse = slab.borderWidth == 2});
    }
}

Point PyramidSolid::toPixel(Point3D p) const {
    const PointF exact = engine_.toDisplay(p);
    return {kel::truncatePixels(exact.x), kel::truncatePixels(exact.y)};
}

int PyramidSolid::extremeX(PyramidSide side) const {
    return toPixel({side == PyramidSide::kLeft ? extent_.low : extent_.high, 0, 0}).x;
}

std::optional<Point> PyramidSolid::centerAnchor(const PyramidSlab& slab) const {
    if (!frontFace_ || slab.faces.empty()) return std::nullopt;
    const Surface3D* face = slab.faces[*frontFace_];
    if (!face->isFlagged()) face = slab.band(1)[*frontFace_];

    Point3D anchor = meanOf(face->vertices());
    if (slab.labelOffset) {
        // Slides the anchor within the face until its movement, measured along the offset, is as
        // long as the offset. A normal of (0, 0.6, 0.8) and an offset of (0, 1, 0) give (0, 1,
        // -0.75). An offset along the normal has no direction in the face, and the anchor stays.
        const Point3D normal = face->getNormal(), offset = *slab.labelOffset, across = cross(normal, offset);
        if (dot(across, across) > kNegligible)
            anchor = anchor + cross(across, normal) * (dot(offset, offset) / dot(across, across));
    }
    return toPixel(anchor);
}

std::optional<Point> PyramidSolid::sideAnchor(const PyramidSlab& slab, PyramidSide side) const {
    const Edge3D* best = nullptr;
    for (const Surface3D* face : slab.faces) {
        if (!face->isFlagged() || !facesViewer(face)) continue;
        for (const Edge3D* edge : face->edges())
            if (edge->flagged && (!best || anchorMerit(*edge, side) > anchorMerit(*best, side))) best = edge;
    }
    if (!best) return std::nullopt;

    Point3D anchor = middleOf(*best);
    if (slab.labelOffset) {
        // The same rule along an edge: a run of (1, 2, 0) and an offset of (0, 0.5, 0) give (0.25,
        // 0.5, 0). Swapping the ends changes nothing, as the sign cancels.
        const Point3D along = *best->second - *best->first, offset = *slab.labelOffset;
        if (std::abs(dot(along, offset)) > kNegligible)
            anchor = anchor + along * (dot(offset, offset) / dot(along, offset));
    }
    return toPixel(anchor);
}

std::vector<int> PyramidSolid::outlineOf(std::span<Surface3D* const> faces) const {
    std::vector<int> coords;
    for (const Point3D vertex : verticesOf(getSilhouette(faces))) {
        const PointF p = engine_.toDisplay(vertex);
        for (const double v : {p.x, p.y}) coords.push_back(kel::roundPixels(v));
    }
    return coords;
}

// Only the caps at the two ends of the solid count; those in the gaps would cover a neighbour.
std::vector<std::vector<int>> PyramidSolid::hotSpots(const PyramidSlab& slab) const {
    // A slab with two bands yields two polygons. With 4 segments, 8 faces are cut after the
    // fourth; 4 faces all go to the lower part, and the upper outline stays empty.
    const bool split = std::ssize(slab.faces) == 2 * shape_.nominalSegments();
    const auto middle = slab.faces.begin() + std::ssize(slab.faces) / (split ? 2 : 1);
    std::vector<Surface3D*> lower(slab.faces.begin(), middle), upper(middle, slab.faces.end());
    // The end slabs are known by address, so the argument must be an element of `slabs()` and not
    // a copy.
    if (&slab == &slabs_.front() && slab.bottomCap) lower.insert(lower.begin(), slab.bottomCap);
    if (&slab == &slabs_.back() && slab.topCap) (split ? upper : lower).push_back(slab.topCap);
    return {outlineOf(lower), outlineOf(upper)};
}

}  // namespace zovella
