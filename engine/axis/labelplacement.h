#pragma once

#include <climits>
#include <span>

#include "engine/axis/axislook.h"

// Where a label stands beside a straight axis, and which labels give way when they overlap.

namespace zovella {

/// The side of an axis on which its labels lie.
struct LabelSide {
    bool horizontal;  ///< The axis runs sideways.
    bool positive;    ///< Below a horizontal axis, or right of a vertical one.
};

/// The pixels that a label takes up along its axis.
struct Span {
    int start, end;

    /// Whether the two reach more than `tolerance` pixels into each other.
    bool overlaps(Span other, int tolerance) const {
        return other.start < end - tolerance && other.end > start + tolerance;
    }
};

/// Labels of horizontal and vertical axes may touch by this many pixels.
inline constexpr int kLabelOverlapTolerance = 1;

/// The point of a label's box that faces the axis: the middle of an edge, or a corner when the text is slanted.
int outerLabelAlignment(const TextBoxImpl2& box, LabelSide side);
/// The alignment of the text within the box: the box's own, or else towards the axis.
int innerLabelAlignment(const TextBoxImpl2& box, LabelSide side);

/// Whether another axis crosses within a pixel of `position`, an absolute x or y along the axis.
bool isAtCrossing(const AxisLook& look, int position);

/// Anchors a label at a point relative to the origin of an axis, and moves it aside where another axis crosses.
void layoutLabel(TextBoxImpl2& box, Point at, LabelSide side, const AxisLook& look, int axisLength);
/// The span of an anchored label. Slanted labels can nest, so only the end near the axis counts.
Span labelSpan(const TextBoxImpl2& box, LabelSide side);

/// A label's claim to a stretch of the axis. Of two that overlap, the higher level wins, then the earlier one.
struct LabelClaim {
    static constexpr int kHidden = -1;
    /// Above all levels, and never hidden.
    static constexpr int kAlwaysShown = INT_MAX;

    Span span;
    int level;

    bool isHidden() const { return level < 0; }
};

/// Hides the labels that lose a collision. The claims are in the order of the ticks.
void hideCollidingLabels(std::span<LabelClaim> claims);

}  // namespace zovella
