/*
 * Places tick labels beside a straight axis and settles which of them stay visible. The text angle
 * is reduced to one of three slants, which picks the edge or corner of the box that faces the
 * axis. layoutLabel anchors the box there, and labelSpan reads the position of the box, so it has
 * to run afterwards. hideCollidingLabels works on claims to such spans and marks the losers in the
 * claims themselves.
 */
#include "engine/axis/labelplacement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>

#include "engine/chart/alignment.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

// kLevel also covers upright text near 90 degrees.
enum class Slant { kLevel, kRising, kFalling };

Slant slantOf(double textAngle) {
    double angle = std::fmod(textAngle, 180);
    // fmod() keeps the sign, so -30 becomes 150 here and counts as falling.
    if (angle < 0) angle += 180;
    if (angle > 15 && angle < 75) return Slant::kRising;
    return angle > 105 && angle < 165 ? Slant::kFalling : Slant::kLevel;
}

/// Where an anchor lies in its box, along the axis: -1 at the left or top end, 1 at the other, 0 in the middle.
int anchorEnd(int anchor, LabelSide side) {
    return side.horizontal ? isRight(anchor) - isLeft(anchor) : isBottom(anchor) - isTop(anchor);
}

bool collide(const LabelClaim& a, const LabelClaim& b) { return a.span.overlaps(b.span, kLabelOverlapTolerance); }

/// Settles the collisions of one label with its neighbours on both sides.
void defendClaim(std::span<LabelClaim> claims, std::size_t index) {
    LabelClaim& own = claims[index];
    std::size_t end = index + 1;
    // The claims are in order, so the search ends at the first visible label that is clear of this
    // one. Nothing is hidden before that, as a stronger neighbour may still make this label give
    // way.
    for (; end < claims.size(); ++end) {
        const LabelClaim& next = claims[end];
        if (next.isHidden()) continue;
        if (!collide(own, next)) break;
        if (next.level > own.level) {
            own.level = LabelClaim::kHidden;
            return;
        }
        if (next.level == LabelClaim::kAlwaysShown) break;
    }
    for (std::size_t i = index + 1; i < end; ++i) claims[i].level = LabelClaim::kHidden;

    // An earlier label of the same or a higher level stays, and ends the search.
    for (std::size_t i = index; i-- > 0;) {
        LabelClaim& previous = claims[i];
        if (previous.isHidden()) continue;
        if (previous.level >= own.level || !collide(own, previous)) break;
        previous.level = LabelClaim::kHidden;
    }
}

}  // namespace

int outerLabelAlignment(const TextBoxImpl2& box, LabelSide side) {
    const Slant slant = slantOf(box.getTextAngle());
    int onPositiveSide = side.horizontal ? kTopCenter : kLeft;
    if (slant == Slant::kRising) onPositiveSide = side.horizontal ? kTopRight : kBottomLeft;
    if (slant == Slant::kFalling) onPositiveSide = kTopLeft;
    return side.positive ? onPositiveSide : reflectAlignment(onPositiveSide);
}

int innerLabelAlignment(const TextBoxImpl2& box, LabelSide side) {
    const int own = box.getAlignment();
    return own != kAutoAlignment ? own : outerLabelAlignment(box, side);
}

bool isAtCrossing(const AxisLook& look, int position) {
    // `crossing` is 64 bits wide so that the subtraction cannot overflow.
    return std::ranges::any_of(look.intersections,
                               [position](std::int64_t crossing) { return std::abs(crossing - position) <= 1; });
}

void layoutLabel(TextBoxImpl2& box, Point at, LabelSide side, const AxisLook& look, int axisLength) {
    const int anchor = outerLabelAlignment(box, side);
    Point position = look.origin() + at;
    // `along` refers into `position`, so changing it shifts the anchor point.
    int& along = side.horizontal ? position.x : position.y;
    if (const int end = anchorEnd(anchor, side)) {
        // The middle of the slanted line of text, not its corner, is to point at the tick.
        along += end * ((kel::truncatePixels(box.getFontHeight()) + 1) / 2);
    } else if (isAtCrossing(look, along)) {
        // Screen y grows downwards, so the far end of a vertical axis lies at negative y.
        const int towardsFarEnd = side.horizontal ? box.getWidth() / 2 : -(box.getHeight() / 2);
        const bool atFarEnd = (side.horizontal ? at.x : -at.y) == axisLength;
        along += atFarEnd ? -towardsFarEnd : towardsFarEnd;
    }
    box.setOrigin(position.x, position.y, anchor);
}

Span labelSpan(const TextBoxImpl2& box, LabelSide side) {
    const int first = side.horizontal ? box.getLeftX() : box.getTopY();
    const int last = first + (side.horizontal ? box.getWidth() : box.getHeight()) - 1;
    const int band = kel::truncatePixels(side.horizontal ? box.getFontWidth() : box.getFontHeight());
    const int end = anchorEnd(outerLabelAlignment(box, side), side);
    // A slanted box counts with one band of text at its anchored end: pixels 100 to 149 with a
    // band of 10, anchored at the right, give 139 to 149.
    const int start = end > 0 ? last - band : first;
    return {start, std::max(start, end < 0 ? first + band : last)};
}

void hideCollidingLabels(std::span<LabelClaim> claims) {
    // The levels are collected first because hiding overwrites them. The highest goes first, and
    // within a level the earlier tick: equal claims to 0-10, 8-18 and 16-26 leave the first and
    // the third.
    std::set<int, std::greater<>> levels;
    for (const LabelClaim& claim : claims)
        if (!claim.isHidden()) levels.insert(claim.level);
    for (const int level : levels)
        for (std::size_t i = 0; i < claims.size(); ++i)
            if (claims[i].level == level) defendClaim(claims, i);
}

}  // namespace zovella
