#pragma once

#include <zovella/axis.h>

#include <vector>

#include "engine/axis/axispainter.h"
#include "engine/axis/ticktable.h"

// What the painters of flat, radial and 3D axes have in common.

namespace zovella {

/// One position of an axis and what stands there.
struct Tick {
    double value;
    AxisLabel* label;
};

/// The ticks for a new pass that paints the axis. Their labels forget where they were painted before.
std::vector<Tick> beginTickPass(Axis& axis);
/// The ticks for a pass that only measures the axis. Their labels keep where they were painted, for the image map.
std::vector<Tick> beginMeasuringPass(Axis& axis);

/// The offsets of an axis, read once for a pass.
struct TickOffsets {
    explicit TickOffsets(const Axis& axis)
        : tick(axis.getTickOffset()), label(axis.getLabelOffset()), extraTick(axis.getExtraTick()) {}

    double tick, label, extraTick;
};

/// Calls `draw(value, isMinor)` for the none, one or two tick lines that belong to a position.
template <class Draw>
void forEachTickLine(const Axis& axis, const TickOffsets& offsets, Tick tick, Draw draw) {
    if (tick.label->noTick) return;
    if (tick.value == offsets.extraTick) draw(tick.value - offsets.tick, false);
    if (axis.isInRange(tick.value + offsets.tick)) draw(tick.value + offsets.tick, tick.label->minorTick);
}

/// The direction, in screen coordinates, in which a positive tick length or label gap points.
inline int outwardSign(const AxisLook& look) { return look.orientation == kLeft || look.orientation == kTop ? -1 : 1; }
/// Whether the labels lie below or right of the axis.
inline bool labelsOnPositiveSide(const AxisLook& look) { return (outwardSign(look) > 0) == (look.labelGap >= 0); }
/// Transparent labels take the ticks with them.
inline bool showsTicks(const AxisLook& look) { return look.labelStyle.getTextColor() != kTransparent; }
inline bool showsLabel(const MarkImpl& mark) { return mark.isInRange() && mark.hasVisibleText(); }
inline TickStyle tickOf(const MarkImpl& mark, const AxisLook& look) {
    return {look.majorTick.length, mark.getTickColor(), mark.getLineWidth()};
}

/// Paints the box of a tick label, and notes its outline in `label` for the image map.
void paintLabel(TextBoxImpl2& box, AxisLabel& label, DrawArea& d);

}  // namespace zovella
