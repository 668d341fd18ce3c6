#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/threed/pyramidmodel.h"

namespace zovella {

/// The side of the solid on which a label stands, as the direction of x.
enum class PyramidSide : int { kLeft = -1, kRight = 1 };

/// A pyramid, a cone or a funnel in view space: how it is painted, and where its labels and hot spots lie.
class PyramidSolid {
public:
    PyramidSolid(const PyramidShape& shape, std::vector<PyramidSlab> slabs, DrawArea& canvas);

    /// None when the settings give nothing that could be drawn.
    std::span<const PyramidSlab> slabs() const { return slabs_; }
    /// The slabs from far to near.
    std::vector<const PyramidSlab*> paintingOrder() const;
    /// Whether later slabs lie higher on the canvas.
    bool pointsUp() const { return up_.y >= 0; }

    /// With `translucent`, the faces at the back are painted first.
    void paint(DrawArea& canvas, bool translucent);

    /// The solid's farthest column on one side.
    int extremeX(PyramidSide side) const;
    /// The middle of the face that is turned most towards the viewer.
    std::optional<Point> centerAnchor(const PyramidSlab& slab) const;
    /// The middle of the outermost visible upright edge.
    std::optional<Point> sideAnchor(const PyramidSlab& slab, PyramidSide side) const;
    /// The polygons around what shows of a slab, as x, y pairs. Some may be empty.
    std::vector<std::vector<int>> hotSpots(const PyramidSlab& slab) const;

private:
    enum class Facing { kBack, kFront };

    bool isSeenFromTop() const { return up_.z >= 0; }
    Point toPixel(Point3D p) const;

    void setView();
    bool measure();
    void aimLight();
    void paintSlab(DrawArea& canvas, const PyramidSlab& slab, Facing facing) const;
    std::vector<int> outlineOf(std::span<Surface3D* const> faces) const;

    PyramidShape shape_;
    ThreeDEngine engine_;
    std::vector<PyramidSlab> slabs_;
    Point3D up_;
    Interval extent_;                       // Of x in view space.
    std::optional<std::size_t> frontFace_;  // Within a band.
};

}  // namespace zovella
