#pragma once

#include <array>
#include <cmath>
#include <span>

#include "engine/axis/projection3d.h"

// Vectors and matrices in three dimensions. The space is right-handed: in view space x points right, y up and z towards
// the viewer.

namespace zovella {

constexpr double dot(Point3D a, Point3D b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr Point3D cross(Point3D a, Point3D b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// `v` at length 1. A zero vector stays as it is.
inline Point3D normalized(Point3D v) {
    const double length = std::sqrt(dot(v, v));
    return length == 0 ? v : Point3D{v.x / length, v.y / length, v.z / length};
}

/// The point the fraction `t` of the way from `a` to `b`.
constexpr Point3D between(Point3D a, Point3D b, double t) { return a * (1 - t) + b * t; }

/// The unit normal of a closed polygon that need not be flat, by Newell's method; zero when it has no area.
Point3D polygonNormal(std::span<const Point3D> vertices);

/// A matrix that is applied to column vectors. The default is the identity.
struct Matrix3D {
    std::array<Point3D, 3> rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    static constexpr Matrix3D scaling(double x, double y, double z) { return {{{{x, 0, 0}, {0, y, 0}, {0, 0, z}}}}; }
    /// Turns about the upright axis by `rotation`, tilts the top towards the viewer by `elevation`, and then twists
    /// anticlockwise about the line of sight. The angles are degrees.
    static Matrix3D view(double elevation, double rotation, double twist);

    Matrix3D transposed() const;
    /// A singular matrix gives itself.
    Matrix3D inverse() const;

    friend constexpr Point3D operator*(const Matrix3D& m, Point3D p) {
        return {dot(m.rows[0], p), dot(m.rows[1], p), dot(m.rows[2], p)};
    }
    friend Matrix3D operator*(const Matrix3D& a, const Matrix3D& b);
};

}  // namespace zovella
