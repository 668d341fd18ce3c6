#pragma once

#include "engine/kel/geometry.h"

class DrawArea;

namespace zovella {

/// A position or a direction in the space of a 3D chart.
struct Point3D {
    double x = 0, y = 0, z = 0;

    friend constexpr bool operator==(Point3D, Point3D) = default;
    friend constexpr Point3D operator+(Point3D a, Point3D b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Point3D operator-(Point3D a, Point3D b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Point3D operator*(Point3D p, double k) { return {p.x * k, p.y * k, p.z * k}; }
};

/// How a 3D chart lays an axis in its space, given to `Axis::setOrientation`. The sign tells the side on which the
/// labels go.
enum AxisOrientation : int { kAlongX = 1, kUpWithTicksAlongX = 2, kUpWithTicksAlongZ = 3, kAgainstZ = 4 };

/// What an axis needs of the 3D engine in order to paint itself.
class Projection3D {
public:
    /// A position in view space: translated, rotated and put in perspective.
    virtual Point3D transformPoint(Point3D p) const = 0;
    /// A direction in view space: rotated only.
    virtual Point3D transformVector(Point3D v) const = 0;
    /// The pixel coordinate of a coordinate in view space.
    virtual double toDisplayX(double x) const = 0;
    virtual double toDisplayY(double y) const = 0;
    /// Draws the line between two points in view space.
    virtual void line(DrawArea* d, Point3D a, Point3D b, int color, int width) const = 0;

    PointF toDisplay(Point3D viewPoint) const { return {toDisplayX(viewPoint.x), toDisplayY(viewPoint.y)}; }

protected:
    ~Projection3D() = default;
};

}  // namespace zovella
