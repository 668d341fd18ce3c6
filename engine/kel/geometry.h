#pragma once

#include <algorithm>
#include <cmath>

#include "engine/kel/convert.h"

namespace zovella {

/// A pixel position or offset. x grows to the right and y downwards.
struct Point {
    int x = 0, y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

/// An exact position or offset. Pixel (x, y) is the unit square centred on the whole point (x, y).
struct PointF {
    double x = 0, y = 0;

    friend constexpr bool operator==(PointF, PointF) = default;
    friend constexpr PointF operator+(PointF a, PointF b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr PointF operator-(PointF a, PointF b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr PointF operator*(PointF p, double k) { return {p.x * k, p.y * k}; }
    friend constexpr PointF operator/(PointF p, double k) { return {p.x / k, p.y / k}; }

    friend constexpr double dot(PointF a, PointF b) { return a.x * b.x + a.y * b.y; }
    /// Positive when `b` points clockwise of `a` on the canvas.
    friend constexpr double cross(PointF a, PointF b) { return a.x * b.y - a.y * b.x; }
    friend double length(PointF v) { return std::sqrt(dot(v, v)); }
    /// The larger of |x| and |y|: the steps of a walk along `v`, or how far it reaches from the origin along either
    /// axis.
    friend double maxNorm(PointF v) { return std::max(std::abs(v.x), std::abs(v.y)); }
};

/// A caller's position or offset, limited as by `kel::limitPixels`.
constexpr Point limitPoint(int x, int y) { return {kel::limitPixels(x), kel::limitPixels(y)}; }

constexpr PointF toPointF(Point p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

/// A width and a height in pixels.
struct Size {
    int width = 0, height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// A rectangle of pixels. All four edges belong to it; it is empty when left > right or top > bottom.
struct Rect {
    int left = 0, top = 0, right = -1, bottom = -1;

    static constexpr Rect at(Point topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width - 1, topLeft.y + size.height - 1};
    }
    /// The rectangle from its left, top, right and bottom edges, in the order in which `getClipRect` gives them.
    static constexpr Rect ofEdges(const int (&edges)[4]) { return {edges[0], edges[1], edges[2], edges[3]}; }
    /// The rectangle with two opposite corners, given in any order.
    static constexpr Rect between(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool empty() const { return left > right || top > bottom; }
    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }

    constexpr Rect intersected(Rect r) const {
        return {std::max(left, r.left), std::max(top, r.top), std::min(right, r.right), std::min(bottom, r.bottom)};
    }
    constexpr Rect united(Rect r) const {
        return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right), std::max(bottom, r.bottom)};
    }
    constexpr Rect moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// Distances from the four sides of a box, in pixels.
struct Margins {
    int left = 0, right = 0, top = 0, bottom = 0;

    friend constexpr bool operator==(Margins, Margins) = default;
};

/// The radii of a rounded rectangle's corners, in pixels.
struct CornerRadii {
    int topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

    friend constexpr bool operator==(CornerRadii, CornerRadii) = default;
};

/// A closed range of values.
struct Interval {
    double low = 0, high = 0;

    friend constexpr bool operator==(Interval, Interval) = default;
};

}  // namespace zovella
