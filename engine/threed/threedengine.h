#pragma once

#include <deque>
#include <span>

#include "engine/threed/reflection.h"
#include "engine/threed/space.h"
#include "engine/threed/surface3d.h"

namespace zovella {

/// Projects and lights a 3D picture, and owns the points, edges and faces of its solids.
///
/// Set the view, create the objects, call `commitTransform` once, and paint from far to near. Values that the engine
/// does not own go through the `transform` functions instead.
class ThreeDEngine final : public Projection3D {
public:
    Point3D* createPoint(Point3D p) { return &points_.emplace_back(p); }
    Point3D* createVector(Point3D v) { return &vectors_.emplace_back(v); }
    Point3D* createNormal(Point3D n) { return &normals_.emplace_back(n); }
    Edge3D* createEdge(const Point3D* first, const Point3D* second, int color);
    /// A face within a closed loop of edges. With a normal for each vertex it is shaded smoothly.
    Surface3D* createSurface(std::span<Edge3D* const> edges, std::span<Point3D* const> normals, int color);
    Surface3D* createSurface(std::span<Edge3D* const> edges, int color) { return createSurface(edges, {}, color); }

    /// Points are moved by the translation first, then by the matrix.
    void setTranslate(Point3D translation) { translation_ = translation; }
    void setTransform(const Matrix3D& view);
    const Matrix3D& getTransform() const { return view_; }
    /// The distance of the eye from the origin. From `kParallelDistance` on it gives a parallel projection, as is the
    /// default.
    void setPerspective(double distance) { eyeDistance_ = distance; }
    double getPerspective() const { return eyeDistance_; }
    bool isParallel() const { return !(eyeDistance_ < kParallelDistance); }
    void setDisplayScale(double scaleX, double scaleY, double offsetX, double offsetY);
    /// Both directions are in view space, and point at the viewer by default.
    void setLightDirection(Point3D direction) { lightDirection_ = normalized(direction); }
    void setViewDirection(Point3D direction) { viewDirection_ = normalized(direction); }

    Point3D transformPoint(Point3D p) const override;
    Point3D transformVector(Point3D v) const override { return view_ * v; }
    Point3D transformNormal(Point3D n) const { return normalized(normalView_ * n); }
    /// Moves all points, vectors and normals that were created so far into view space.
    void commitTransform();

    double toDisplayX(double x) const override { return x * displayScale_.x + displayOffset_.x; }
    double toDisplayY(double y) const override { return y * displayScale_.y + displayOffset_.y; }
    PointF toDisplay(Point3D viewPoint) const { return {toDisplayX(viewPoint.x), toDisplayY(viewPoint.y)}; }
    void line(DrawArea* d, Point3D a, Point3D b, int color, int width) const override;

    /// The Phong brightness for a unit normal in view space, where 1 leaves a colour as it is. The ambient light and
    /// the lamp each have the intensity 0.5.
    double computeBrightness(Point3D normal, const Reflection& reflection) const;

private:
    static constexpr double kParallelDistance = 1e6;

    std::deque<Point3D> points_, vectors_, normals_;
    std::deque<Edge3D> edges_;
    std::deque<Surface3D> surfaces_;

    Point3D lightDirection_{0, 0, 1}, viewDirection_{0, 0, 1};
    Point3D translation_;
    Matrix3D view_, normalView_;
    double eyeDistance_ = 1e100;
    PointF displayScale_{1, 1}, displayOffset_;
};

}  // namespace zovella
