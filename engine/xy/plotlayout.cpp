/*
 * Computes where the layers, the axes and the plot frame go. Layers are placed first, since their
 * depths add up to the depth of the frame, and the depth decides where the top and right axes
 * stand. Axes move to the origin only once they have a scale. Packing works the other way round:
 * it takes the thicknesses and depths of a finished layout and shrinks or shifts the frame to fit
 * a box, after which the layout must be done again.
 */
#include "engine/xy/plotlayout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/axis/axislook.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// The offset along an axis of the value in its range that is nearest to 0.
double originOffset(const Axis& axis) {
    // Clamps 0 into the range, whichever end is larger: 5 to 20 gives 5, and -30 to -10 gives -10.
    const double first = axis.getMinValue(), last = axis.getMaxValue();
    return axis.getExactCoor(std::min(std::max(0.0, std::min(first, last)), std::max(first, last)));
}

/// A primary axis and the standard axis opposite it, each with the column or row that it stands in.
struct AxisPair {
    Axis* primary;
    int primaryAt;
    Axis* opposite;
    int oppositeAt;
};

// `primary` must be one of the two axes; when it is not the first, the second is taken for it.
AxisPair makePair(Axis* primary, Axis* first, int firstAt, Axis* second, int secondAt) {
    return primary == first ? AxisPair{first, firstAt, second, secondAt} : AxisPair{second, secondAt, first, firstAt};
}

/// Tells an axis where the two across it stand, so that its labels can keep clear of them.
void setCrossings(Axis& axis, const AxisPair& across) {
    // A hidden axis has nothing to keep clear of.
    axis.setIntersection(across.primary->getVisible() ? across.primaryAt : kNoIntersection,
                         across.opposite->getVisible() ? across.oppositeAt : kNoIntersection);
}

/// What lies beside the frame at one of its edges.
struct Border {
    std::int64_t axis, depth;
};

struct Extent {
    int start, length;
};

// With a box from 0 to 100, a minimum of 90 and axes of 30 and 10, the room is 60 and 30 are
// missing. The start moves out by 30 * 30 / 40 = 22 and the end by the other 8, so the frame
// starts at 8 and is 90 long. The 64-bit sums cannot overflow on int positions.
Extent packExtent(std::int64_t start, std::int64_t end, int minLength, Border before, Border after) {
    const std::int64_t axes = before.axis + after.axis;
    const std::int64_t room = end - start - before.depth - after.depth - axes;
    const std::int64_t shortfall = std::max(kel::limitPixels(minLength), 1) - room;
    if (shortfall > 0) {
        // The side with the thicker axis gives way more. Without axes there is no ratio to divide
        // by, so both sides share equally.
        const std::int64_t share = axes != 0 ? before.axis * shortfall / axes : shortfall / 2;
        start -= share;
        end += shortfall - share;
    }
    start += before.axis + before.depth;
    end -= after.axis + after.depth;
    return {kel::saturatePixels(start), std::max(kel::saturatePixels(end - start), 1)};
}

}  // namespace

void placeLayers(LayerSpan layers, PlotFrame& frame, bool swapXY) {
    // Layout runs more than once, and old depths would otherwise be added again.
    frame.depthX = frame.depthY = 0;
    for (Layer* layer : layers) {
        // With depths of 10 and 5, the second layer starts 10 to the right of the first, and the
        // frame ends up 15 deep.
        layer->setSize(frame.left + frame.depthX, frame.top - frame.depthY, frame.width, frame.height, swapXY);
        frame.depthX = kel::saturatePixels(std::int64_t{frame.depthX} + layer->getDepthX());
        frame.depthY = kel::saturatePixels(std::int64_t{frame.depthY} + layer->getDepthY());
    }
}

void placeAxes(const AxisSet& axes, const PlotFrame& frame) {
    const Rect back = frame.backWall();
    for (const auto& axis : axes.all()) {
        const int side = axis->getOrientation();
        // Left and bottom axes belong to the front face, right and top ones to the back wall. Each
        // starts at its left or bottom end.
        if (side == kLeft || side == kBottom)
            axis->setRefPos(frame.left, frame.bottom(), 0);
        else if (side == kRight)
            axis->setRefPos(back.right, back.bottom, 0);
        else if (side == kTop)
            axis->setRefPos(back.left, back.top, 0);
        axis->setLength(axis->isVertical() ? frame.height : frame.width);
    }
}

void moveAxesToOrigin(const AxisSet& axes, const PlotFrame& frame, int originMode) {
    // In a swapped chart the y axis is the horizontal one, so the flags trade places.
    const bool moveHorizontal = originMode & (axes.swapped() ? kYAxisAtOrigin : kXAxisAtOrigin);
    const bool moveVertical = originMode & (axes.swapped() ? kXAxisAtOrigin : kYAxisAtOrigin);
    Axis* horizontal = axes.swapped() ? axes.y() : axes.x();
    Axis* vertical = axes.swapped() ? axes.x() : axes.y();
    AxisPair rows = makePair(horizontal, axes.onSide(kBottom), frame.bottom(), axes.onSide(kTop), frame.top);
    AxisPair columns = makePair(vertical, axes.onSide(kLeft), frame.left, axes.onSide(kRight), frame.right());
    // The row comes from the scale of the vertical axis: with the bottom at 300 and 0 lying 120
    // above it, the row is 180. Both positions are found before either axis moves, as each axis
    // needs the final place of the other for its crossings.
    if (moveHorizontal) rows.primaryAt = kel::roundToInt(frame.bottom() - originOffset(*vertical));
    if (moveVertical) columns.primaryAt = kel::roundToInt(frame.left + originOffset(*horizontal));

    if (moveHorizontal) {
        const int y = rows.primaryAt;
        horizontal->setOrientation(y == frame.top ? kTop : kBottom);
        horizontal->setRefPos(frame.left, kel::limitPixels(y), 0);
        // On an edge the axis stands where a standard axis would, so crossings matter only
        // strictly inside.
        if (y > frame.top && y < frame.bottom()) setCrossings(*horizontal, columns);
    }
    if (moveVertical) {
        const int x = columns.primaryAt;
        vertical->setOrientation(x == frame.right() ? kRight : kLeft);
        vertical->setRefPos(kel::limitPixels(x), frame.bottom(), 0);
        if (x > frame.left && x < frame.right()) setCrossings(*vertical, rows);
    }
}

PlotFrame packFrame(PlotFrame frame, const AxisSet& axes, Rect box, Size minSize) {
    // A depth takes room on the side it points to: a horizontal depth of -10 takes 10 on the left
    // and none on the right.
    const auto border = [&](int side, int depth) {
        return Border{kel::limitPixels(axes.onSide(side)->getThickness()), std::max(depth, 0)};
    };
    if (box.left < box.right) {
        const Border left = border(kLeft, -frame.depthX), right = border(kRight, frame.depthX);
        const Extent extent = packExtent(box.left, box.right, minSize.width, left, right);
        frame.left = extent.start;
        frame.width = extent.length;
    }
    if (box.top < box.bottom) {
        const Border top = border(kTop, frame.depthY), bottom = border(kBottom, -frame.depthY);
        const Extent extent = packExtent(box.top, box.bottom, minSize.height, top, bottom);
        frame.top = extent.start;
        frame.height = extent.length;
    }
    return frame;
}

}  // namespace zovella
