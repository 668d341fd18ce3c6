#pragma once

#include <zovella/arrays.h>

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/kel/geometry.h"
#include "engine/kel/views.h"

namespace zovella {

/// Reusable storage for the outline of an image-map area: two opposite corners of a rectangle, or a polygon.
class HotSpot {
public:
    /// Replaces the outline, exchanging x and y when `swapped`. The result is valid until the next call.
    IntArray set(std::span<const Point> points, bool swapped = false) {
        coords_.clear();
        for (const Point p : points) {
            coords_.push_back(swapped ? p.y : p.x);
            coords_.push_back(swapped ? p.x : p.y);
        }
        return kel::view(coords_);
    }
    IntArray set(std::initializer_list<Point> points, bool swapped = false) {
        return set(std::span(points.begin(), points.size()), swapped);
    }
    /// The edges are kept in the order given.
    IntArray setRect(Rect r, bool swapped = false) { return set({{r.left, r.top}, {r.right, r.bottom}}, swapped); }

private:
    std::vector<int> coords_;
};

/// The least length in pixels of the hot spot of a bar or a box, until a layer is given another.
inline constexpr int kDefaultMinImageMapSize = 5;

/// The box around x, y pairs; empty when there are none.
inline Rect boundsOf(IntArray coords) {
    if (coords.len < 2) return {};
    const int* c = coords.data;
    Rect box{c[0], c[1], c[0], c[1]};
    for (int i = 2; i + 1 < coords.len; i += 2) box = box.united({c[i], c[i + 1], c[i], c[i + 1]});
    return box;
}

}  // namespace zovella
