/*
 * Creates and owns the axes of a chart and maps the four standard ones to the sides of the plot
 * area. The constructor appends these four first, since `x()` to `y2()` index the vector
 * unchecked.
 */
#include "engine/xy/axisset.h"

#include <zovella/basechart.h>

#include "engine/chart/alignment.h"
#include "engine/kel/convert.h"

namespace zovella {

AxisSet::AxisSet(BaseChart& chart) : chart_(chart) {
    for (int i = 0; i < kStandardCount; ++i) append();
    setPlacement({});
}

// The pointer stays valid when the vector grows, but a span from `all()` does not.
Axis* AxisSet::append() {
    Owned<Axis> axis(Axis::create(&chart_, chart_.getRawDrawArea(), chart_.getFormatter()));
    return axes_.emplace_back(std::move(axis)).get();
}

int AxisSet::indexOf(const Axis* axis) const {
    if (!axis) return kY;
    for (int i = 0; i < std::ssize(axes_); ++i)
        if (axes_[i].get() == axis) return i;
    return -1;
}

Axis* AxisSet::add(int side, int offset) {
    const bool vertical = isVerticalSide(side);
    if (!isSide(side)) return nullptr;
    // Outwards means smaller coordinates on the left and top: 30 becomes -30 there.
    const int shift = kel::limitPixels(offset) * (side == kLeft || side == kTop ? -1 : 1);
    Axis* axis = append();
    axis->setOrientation(side);
    axis->setOffset(vertical ? shift : 0, vertical ? 0 : shift);
    return axis;
}

void AxisSet::setPlacement(Placement placement) {
    // Must be stored first, because `onSide` reads it.
    placement_ = placement;
    for (const int side : {kBottom, kTop, kLeft, kRight}) onSide(side)->setOrientation(side);
}

Axis* AxisSet::onSide(int side) const {
    const bool vertical = isVerticalSide(side);
    const bool farSide = side == kTop || side == kRight;
    // When swapped with `xOnTop`, `kRight` gives x and `kLeft` x2.
    if (vertical == swapped()) return farSide == placement_.xOnTop ? x() : x2();
    return farSide == placement_.yOnRight ? y() : y2();
}

std::vector<Axis*> AxisSet::inMarkOrder() const {
    std::vector<Axis*> order;
    for (auto axis = extras().rbegin(); axis != extras().rend(); ++axis) order.push_back(axis->get());
    for (const int side : {kRight, kLeft, kTop, kBottom}) order.push_back(onSide(side));
    return order;
}

}  // namespace zovella
