/*
 * Paints an axis that leaves its origin at any angle, by working with one unit vector along the
 * axis and one across it. Marks are placed first, because the tick labels drawn next give way to
 * them. The marks themselves are painted last, over the ticks and labels.
 */
#include <zovella/drawarea.h>

#include "engine/axis/axispainter.h"
#include "engine/axis/axisparts.h"
#include "engine/axis/labelplacement.h"
#include "engine/axis/polaraxes.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// Labels are placed as on the horizontal or vertical axis that comes nearest to the direction.
LabelSide labelSideOf(const AxisLook& look) {
    // The tests expect an angle from 0 to 360. The diagonals count as vertical: 45 and 315 are up,
    // 135 and 225 are down. Between them, 90 is to the right and 270 to the left.
    const double angle = look.angle;
    const bool up = angle >= 315 || angle <= 45, down = angle >= 135 && angle <= 225;
    const bool upOrRight = up || angle < 135;
    return {!up && !down, (look.labelGap > 0) == upOrRight};
}

// Labels move out by the tick length only when ticks and labels are on the same side. With a gap
// of 5, a tick of 4 gives 9 and a tick of -4 gives 5; a gap of -5 with a tick of -4 gives -9.
int labelDistanceOf(const AxisLook& look) {
    const int gap = look.labelGap, tick = look.majorTick.length;
    const bool ticksInTheWay = gap != 0 && (gap < 0) == (tick < 0);
    return ticksInTheWay ? gap + tick : gap;
}

class RadialAxisPainter {
public:
    RadialAxisPainter(Axis& axis, AxisLook& look, DrawArea& canvas)
        : axis_(axis),
          look_(look),
          canvas_(canvas),
          along_(polarDirection(look.angle)),
          across_{-along_.y, along_.x},
          side_(labelSideOf(look)) {}

    void draw() {
        const std::vector<Tick> ticks = beginTickPass(axis_);
        // Without ticks and marks, not even the axis line is drawn.
        if (ticks.empty() && look_.marks.empty()) return;

        line(toPointF(look_.origin()), pointAt(axis_.getLength()), look_.axisColor, look_.axisWidth);
        // Placing a mark also sets the origin of its box, which the last loop relies on when it
        // paints the mark.
        for (const auto& mark : look_.marks)
            if (mark->isAutoAligned() && showsLabel(*mark)) markSpans_.push_back(place(*mark, mark->getValue()));
        if (showsTicks(look_)) {
            for (const auto [value, label] : ticks) {
                if (!label->noTick) drawTick(value, label->minorTick ? look_.minorTick() : look_.majorTick);
                if (label->showsText()) drawLabel(value, *label);
            }
        }
        for (const auto& mark : look_.marks) {
            if (!mark->isInRange()) continue;
            drawTick(mark->getValue(), tickOf(*mark, look_));
            if (mark->hasVisibleText()) mark->paint(&canvas_, textAlignment(*mark));
        }
    }

private:
    bool labelsLieOnAxis() const { return look_.labelGap == 0; }
    PointF pointAt(double coor) const { return toPointF(look_.origin()) + along_ * coor; }
    void line(PointF a, PointF b, int color, int width) const { canvas_.line(a.x, a.y, b.x, b.y, color, width); }

    void drawTick(double value, TickStyle style) const {
        if (!style.isVisible()) return;
        const PointF start = pointAt(axis_.getExactCoor(value));
        line(start, start + across_ * style.length, style.color, style.width);
    }

    Span place(TextBoxImpl2& box, double value) const {
        // This offset is relative to the axis origin. The centred case adds the origin itself,
        // while `layoutLabel` receives the offset as it is, together with the look.
        const PointF exact = along_ * axis_.getExactCoor(value) + across_ * labelDistanceOf(look_);
        const Point at{kel::truncatePixels(exact.x), kel::truncatePixels(exact.y)};
        if (labelsLieOnAxis())
            box.setOrigin(look_.origin().x + at.x, look_.origin().y + at.y, kCenter);
        else
            layoutLabel(box, at, side_, look_, axis_.getLength());
        return labelSpan(box, side_);
    }

    int textAlignment(const TextBoxImpl2& box) const {
        // An alignment that the caller chose is kept; only the automatic one turns into centring
        // for labels on the axis.
        return labelsLieOnAxis() && box.getAlignment() == kAutoAlignment ? kCenter : innerLabelAlignment(box, side_);
    }

    void drawLabel(double value, AxisLabel& label) const {
        // Each label gets a box of its own, built from the common style, so that its text and
        // alignment do not carry over to the next label.
        TextBoxImpl2 box(look_.labelStyle);
        box.setText(label.text.c_str());
        box.setAlignment(textAlignment(box));
        const Span span = place(box, value);
        if (std::ranges::none_of(markSpans_, [span](Span mark) { return span.overlaps(mark, 0); }))
            paintLabel(box, label, canvas_);
    }

    Axis& axis_;
    AxisLook& look_;
    DrawArea& canvas_;
    // `across_` is computed from `along_` during construction, so it must stay declared after it.
    const PointF along_, across_;  ///< Unit vectors; the second points to the right of the first.
    const LabelSide side_;
    std::vector<Span> markSpans_;
};

}  // namespace

void drawR(Axis& axis, AxisLook& look, DrawArea& d) { RadialAxisPainter(axis, look, d).draw(); }

}  // namespace zovella
