/*
 * Collects the stacked segments of one bar and paints them together. `drawTo` extends the bar at
 * one of its two ends and records a segment, and `close` sorts the segments and draws them with
 * their covers. The text and image-map methods read the ends and the top segment that `drawTo` has
 * left, so they describe the bar as far as it has been built.
 */
#include "engine/xy/bar.h"

#include <zovella/drawarea.h>

#include <algorithm>
#include <utility>

#include "engine/canvas/anchor.h"
#include "engine/canvas/maincolor.h"
#include "engine/chart/alignment.h"
#include "engine/kel/convert.h"

namespace zovella {

// Both ends start on the base, so the first segment grows from there in either direction.
Bar::Bar(BarLook& look, BarShape shape, int first, int last, double base, bool growsToLarger)
    : look_(look),
      shape_(std::move(shape)),
      first_(first),
      last_(last),
      base_(base),
      top_(base),
      bottom_(base),
      growsToLarger_(growsToLarger) {}

// Ends far outside the canvas are brought to just beyond it, depth included.
int Bar::toPixel(double coor) const {
    // Depth moves the back of a bar right and up, so the extra room is needed at the left or the
    // bottom. On a canvas 400 high with a depth of 10, a far lower end stops at 411.
    const int least = look_.horizontal ? -1 - look_.depth.x : -1;
    const int most = look_.horizontal ? look_.canvas->getWidth() + 1 : look_.canvas->getHeight() + look_.depth.y + 1;
    return std::max(least, std::min(kel::roundToInt(coor), most));
}

BarStretch Bar::drawTo(double coor, BarColors colors) {
    ++segmentCount_;
    // The end on the same side of the middle as `coor` is moved. In a vertical bar based at 300,
    // going to 200 moves the top, and then 350 lies below the middle of 250 and moves the bottom
    // from 300.
    double& end = coor * up() >= (top_ + bottom_) * 0.5 * up() ? top_ : bottom_;
    const int from = toPixel(end), to = toPixel(coor);
    if (coor != end) segments_.push_back({from, to, colors});

    const bool growsToTop = growsToLarger_ == look_.horizontal;
    // Has to run before `end` is assigned, since `end` may refer to `top_`. On a tie, a later
    // segment of no length takes over the cover if the bar grows to the top.
    if (topSegment_ == 0 || coor * up() > top_ * up() || (coor == top_ && growsToTop)) {
        topSegment_ = segmentCount_;
        topColors_ = colors;
    }
    end = coor;
    return {std::min(from, to), std::max(from, to), segmentCount_};
}

void Bar::close(bool touching) {
    std::vector<Segment> segments = std::exchange(segments_, {});
    // Painting goes from left to right, or from the bottom up, so that higher segments cover the
    // depth of lower ones. The sum of the ends orders segments by their middle.
    std::ranges::stable_sort(segments, {}, [](const Segment& s) { return s.from + s.to; });
    if (!look_.horizontal) std::ranges::reverse(segments);

    const int top = toPixel(top_);
    // A flat bar whose ends fall on one pixel still shows its last segment. Other segments of no
    // pixel length are skipped.
    const bool isSliver = look_.isFlat() && top == toPixel(bottom_);
    const std::vector<Side> sides = !look_.isFlat() && shape_.isPolygon() ? visibleSides() : std::vector<Side>{};
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& segment = segments[i];
        const bool isLast = i + 1 == segments.size();
        if (segment.from != segment.to || (isSliver && isLast)) {
            setMainColor(*look_.canvas, segment.colors.fill);
            if (look_.isFlat())
                drawFlat(segment, touching);
            else if (shape_.isPolygon())
                for (const Side& side : sides) drawSide(side, segment);
            else
                drawCylinder(segment);
        }
        // The cover of this segment can be seen through a transparent one above it.
        if (!isLast && segments[i + 1].colors.fill == kTransparent)
            drawCover(topOf(segment.from, segment.to), segment.colors);
    }
    drawCover(top, topColors_);
}

void Bar::fillRect(Point a, Point b, int edgeColor, int fillColor, int effect) const {
    look_.canvas->rect(a.x, a.y, b.x, b.y, edgeColor, fillColor, effect);
}

BarLook::Face Bar::faceLitAlong(BarColors colors, double scale, int from, int to) const {
    return look_.litFace(*look_.canvas, colors, getBarLighting(look_.effect, scale), at(0, std::max(from, to)),
                         at(0, std::min(from, to)));
}

void Bar::drawFlat(const Segment& segment, bool touching) const {
    const Point a = at(first_, segment.to), b = at(last_, segment.from);
    // Cylinder shading runs across the width and takes precedence over bar lighting, which runs
    // along the length.
    if (shape_.isShadedCylinder() || look_.hasBarLighting()) {
        const BarLook::Face face =
            shape_.isShadedCylinder()
                ? look_.litFace(*look_.canvas, segment.colors, look_.cylinderStops((last_ - first_) / 2, 0),
                                at(first_, 0), at(last_, 0), 1)
                : faceLitAlong(segment.colors, 1, segment.from, segment.to);
        fillRect(a, b, face.edgeOrFill(), face.fill, 0);
        return;
    }

    const BarLook::Face face = look_.plainFace(*look_.canvas, segment.colors);
    if (face.hasEdge() || !look_.hasGlare()) {
        fillRect(a, b, face.edgeOrFill(), face.fill, look_.effect);
        return;
    }
    // An invisible edge just outside the bar lets the glare reach its border.
    const int outwards = segment.to > segment.from ? 1 : -1;
    // A bar that touches its neighbour does not reach into it on the `first_` side.
    fillRect(at(touching ? first_ : first_ - 1, segment.to + outwards), at(last_ + 1, segment.from - outwards),
             kTransparent, face.fill, look_.effect);
}

void Bar::drawCover(int along, BarColors colors) const {
    if (look_.isFlat()) return;
    if (shape_.isPolygon())
        drawPrismCover(along, colors);
    else
        drawCylinderCover(along, colors);
}

// The text goes beyond the end of the whole bar, not of the segment at `coor`. At the right or top
// end it is also moved by the depth, to clear the back of the bar.
TextPos Bar::getOuterTextPos(double coor) const {
    const bool towardsSmaller = coor < base_ || (coor == base_ && !growsToLarger_);
    const Point depth = look_.depth;
    if (look_.horizontal) {
        const int y = (first_ + last_) / 2;
        if (towardsSmaller) return {{kel::roundPixels(bottom_), y}, kRight};
        return {{kel::roundPixels(depth.x + top_), y - depth.y}, kLeft, true};
    }
    const int x = (first_ + last_ + 1) / 2;
    if (towardsSmaller) return {{x + depth.x, kel::roundPixels(top_ - depth.y)}, kBottom, true};
    return {{x, kel::roundPixels(bottom_)}, kTop};
}

TextPos Bar::getInnerTextPos(int alignment, double from, double to) const {
    if (alignment < 0) alignment = look_.horizontal ? kRight : kTop;
    const auto isBelowBase = [&](double coor) { return coor * up() < base_ * up(); };
    // A segment below the base hangs down, so its alignment is mirrored: the default `kTop` then
    // means the far end again. One of no length on the base follows the direction of growth.
    if (isBelowBase(from) || isBelowBase(to) || (from == base_ && to == base_ && growsToLarger_ != look_.horizontal))
        alignment = look_.horizontal ? hReflectAlignment(alignment) : vReflectAlignment(alignment);

    const Point start = at(first_, kel::roundPixels(std::min(from, to)));
    const Point end = at(last_, kel::roundPixels(std::max(from, to)));
    return {start + anchorOffset({end.x - start.x + 1, end.y - start.y + 1}, alignment), alignment};
}

std::vector<Point> Bar::getImageCoor(BarStretch stretch, int minSize) const {
    if (!look_.isFlat()) return shape_.isPolygon() ? prismOutline(stretch) : cylinderOutline(stretch);
    // Only the top segment is enlarged, in the direction of growth, so ask after the last
    // `drawTo`; before that, a lower segment may still count as the top.
    if (stretch.segment == topSegment_ && stretch.high - stretch.low < minSize) {
        if (growsToLarger_)
            stretch.high = stretch.low + minSize + 1;
        else
            stretch.low = stretch.high - minSize + 1;
    }
    return {at(first_, stretch.low), at(last_, stretch.high)};
}

}  // namespace zovella
