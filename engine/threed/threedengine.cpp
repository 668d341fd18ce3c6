/*
 * Moves points from the space of the box into view space, projects them and computes their light.
 * The view matrix and the matrix for normals are set together and must stay in step. Committing
 * overwrites the stored objects in place, so a second call would transform them twice.
 */
#include "engine/threed/threedengine.h"

#include <zovella/drawarea.h>

namespace zovella {
namespace {

constexpr double kAmbientIntensity = 0.5;
constexpr double kLampIntensity = 0.5;
/// Stands in for the infinite magnification of a point level with the eye.
constexpr double kMagnificationAtEye = 100;

}  // namespace

Edge3D* ThreeDEngine::createEdge(const Point3D* first, const Point3D* second, int color) {
    return &edges_.emplace_back(Edge3D{first, second, color});
}

Surface3D* ThreeDEngine::createSurface(std::span<Edge3D* const> edges, std::span<Point3D* const> normals, int color) {
    return &surfaces_.emplace_back(edges, normals, color);
}

void ThreeDEngine::setTransform(const Matrix3D& view) {
    view_ = view;
    // The inverse transpose keeps normals perpendicular to their faces even when the view scales
    // the axes unequally.
    normalView_ = view.inverse().transposed();
}

void ThreeDEngine::setDisplayScale(double scaleX, double scaleY, double offsetX, double offsetY) {
    displayScale_ = {scaleX, scaleY};
    displayOffset_ = {offsetX, offsetY};
}

Point3D ThreeDEngine::transformPoint(Point3D p) const {
    p = view_ * (p + translation_);
    if (isParallel()) return p;
    // With the eye at 400, a point at z = 200 is magnified 2 times and one at z = -400 is halved.
    // The result keeps z unmagnified, as a depth.
    const double magnification = p.z == eyeDistance_ ? kMagnificationAtEye : eyeDistance_ / (eyeDistance_ - p.z);
    return {p.x * magnification, p.y * magnification, p.z};
}

void ThreeDEngine::commitTransform() {
    for (Point3D& p : points_) p = transformPoint(p);
    for (Point3D& v : vectors_) v = transformVector(v);
    for (Point3D& n : normals_) n = transformNormal(n);
}

void ThreeDEngine::line(DrawArea* d, Point3D a, Point3D b, int color, int width) const {
    d->line(toDisplayX(a.x), toDisplayY(a.y), toDisplayX(b.x), toDisplayY(b.y), color, width);
}

double ThreeDEngine::computeBrightness(Point3D normal, const Reflection& reflection) const {
    double brightness = reflection.ambient * kAmbientIntensity;
    const double facing = dot(normal, lightDirection_);
    // A negative diffuse factor lights the faces turned away instead, so the diffuse term never
    // darkens.
    if (reflection.diffuse >= 0 ? facing < 0 : facing > 0) return brightness;

    brightness += reflection.diffuse * facing * kLampIntensity;
    const double glint = dot(normal * (2 * facing) - lightDirection_, viewDirection_);
    // A negative base with a fractional exponent would give NaN.
    if (glint > 0) brightness += kLampIntensity * std::pow(glint, reflection.shininess) * reflection.specular;
    return brightness;
}

}  // namespace zovella
