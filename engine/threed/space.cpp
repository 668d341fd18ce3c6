/*
 * Works out the normals of polygons, and the matrices that turn a solid into view space or undo
 * such a turn.
 */
#include "engine/threed/space.h"

#include "engine/kel/angle.h"

namespace zovella {

Point3D polygonNormal(std::span<const Point3D> vertices) {
    Point3D sum;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Point3D a = vertices[i], b = vertices[i + 1 < vertices.size() ? i + 1 : 0];
        // Summing over all the sides spares a choice of three corners, which could lie on one
        // line. Corners that run anticlockwise for the viewer give a positive z.
        sum = sum + Point3D{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    return normalized(sum);
}

Matrix3D Matrix3D::view(double elevation, double rotation, double twist) {
    const double t = kel::toRadians(twist), e = kel::toRadians(elevation), r = kel::toRadians(rotation);
    using std::cos, std::sin;
    const Matrix3D twisted{{{{cos(t), -sin(t), 0}, {sin(t), cos(t), 0}, {0, 0, 1}}}};
    const Matrix3D tilted{{{{1, 0, 0}, {0, cos(e), -sin(e)}, {0, sin(e), cos(e)}}}};
    const Matrix3D turned{{{{cos(r), 0, -sin(r)}, {0, 1, 0}, {sin(r), 0, cos(r)}}}};
    return twisted * tilted * turned;
}

Matrix3D Matrix3D::transposed() const {
    const auto [a, b, c] = rows;
    return {{{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}}}};
}

Matrix3D Matrix3D::inverse() const {
    const auto [a, b, c] = rows;
    // The cross products of the rows are the cofactors; divided by the determinant and laid out as
    // columns, they form the inverse.
    Matrix3D cofactors{{cross(b, c), cross(c, a), cross(a, b)}};
    const double determinant = dot(a, cofactors.rows[0]);
    if (determinant == 0) return *this;
    for (Point3D& row : cofactors.rows) row = {row.x / determinant, row.y / determinant, row.z / determinant};
    return cofactors.transposed();
}

Matrix3D operator*(const Matrix3D& a, const Matrix3D& b) {
    const Matrix3D columns = b.transposed();
    // A row of the product is that row of `a` times `b`, which equals `b` transposed applied to
    // the row.
    return {{columns * a.rows[0], columns * a.rows[1], columns * a.rows[2]}};
}

}  // namespace zovella
