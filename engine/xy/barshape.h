#pragma once

#include <memory>
#include <vector>

#include "engine/kel/geometry.h"
#include "engine/kel/views.h"

namespace zovella {

/// The cross-section of a bar: x, y pairs in a frame of `kFrame` units, x centred on the bar and y going from its front
/// to its back. Too few numbers for a polygon stand for a cylinder. Copies share the numbers.
class BarShape {
public:
    static constexpr int kFrame = 1000;
    /// The numbers of three corners.
    static constexpr std::size_t kMinPolygonCoor = 6;

    /// The rectangle of a bar that was given no shape.
    BarShape() = default;
    /// `coor` must not be empty.
    explicit BarShape(std::vector<int> coor);

    bool isDefault() const { return !coor_; }
    bool isPolygon() const { return coor().size() >= kMinPolygonCoor; }
    bool isShadedCylinder() const { return !isPolygon() && coor()[0] == 0; }

    std::span<const int> coor() const { return coor_ ? std::span<const int>(*coor_) : kRectangle; }
    int pointCount() const { return static_cast<int>(coor().size() / 2); }
    /// The index wraps round, from -1 on.
    Point point(int index) const;
    bool isClockwise() const;

private:
    static constexpr int kRectangle[] = {-kFrame / 2, 0, kFrame / 2, 0, kFrame / 2, kFrame, -kFrame / 2, kFrame};

    std::shared_ptr<const std::vector<int>> coor_;
};

}  // namespace zovella
