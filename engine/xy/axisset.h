#pragma once

#include <zovella/axis.h>
#include <zovella/owned.h>

#include <span>
#include <vector>

namespace zovella {

/// What `Axis::getIndent` gives until someone sets the indent.
inline constexpr int kIndentNotSet = -1;

/// The axes of an XY chart, and the sides of the plot area that the four standard ones stand on.
class AxisSet {
public:
    struct Placement {
        bool swapXY = false;
        bool xOnTop = false;    ///< On the right when swapped.
        bool yOnRight = false;  ///< On top when swapped.
    };

    explicit AxisSet(BaseChart& chart);

    Axis* x() const { return axes_[kX].get(); }
    Axis* x2() const { return axes_[kX2].get(); }
    Axis* y() const { return axes_[kY].get(); }
    Axis* y2() const { return axes_[kY2].get(); }
    /// x, x2, y, y2, and then the extra axes in the order of adding.
    std::span<const Owned<Axis>> all() const { return axes_; }
    std::span<const Owned<Axis>> extras() const { return all().subspan(kStandardCount); }
    /// The position in `all()`, or -1. Null stands for the y axis.
    int indexOf(const Axis* axis) const;

    /// Adds an axis `offset` pixels outside a side of the plot area. Null for an alignment that is no side.
    Axis* add(int side, int offset);

    Placement placement() const { return placement_; }
    void setPlacement(Placement placement);
    bool swapped() const { return placement_.swapXY; }
    /// The standard axis on `kLeft`, `kRight`, `kTop` or `kBottom`.
    Axis* onSide(int side) const;
    /// Whether an axis runs parallel to the x axis.
    bool hasXRole(const Axis& axis) const { return axis.isVertical() == swapped(); }
    /// All axes in the order in which their zones and marks are painted.
    std::vector<Axis*> inMarkOrder() const;

private:
    enum Index { kX, kX2, kY, kY2, kStandardCount };

    Axis* append();

    BaseChart& chart_;
    std::vector<Owned<Axis>> axes_;
    Placement placement_;
};

}  // namespace zovella
