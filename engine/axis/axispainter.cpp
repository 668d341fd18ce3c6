#include "engine/axis/axispainter.h"

#include <zovella/basechart.h>
#include <zovella/drawarea.h>
#include <zovella/zvmltable.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/axis/axisparts.h"
#include "engine/axis/labelplacement.h"
#include "engine/axis/labeltable.h"
#include "engine/axis/titleplacement.h"
#include "engine/canvas/recordasimage.h"
#include "engine/chart/alignment.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// One pass over a horizontal or vertical axis. Without a canvas it places everything and paints nothing.
class FlatAxisPainter {
public:
    FlatAxisPainter(Axis& axis, AxisLook& look, DrawArea* canvas)
        : axis_(axis),
          look_(look),
          canvas_(canvas),
          length_(axis.getLength()),
          outward_(outwardSign(look)),
          side_{!look.isVertical(), labelsOnPositiveSide(look)},
          offsets_(axis) {
        bounds_.include(pointAt(length_, 0));
    }

    Bounds drawPlain() {
        const std::vector<Tick> ticks = canvas_ ? beginTickPass(axis_) : beginMeasuringPass(axis_);
        if (ticks.empty() && !look_.visible && look_.marks.empty() && !look_.hasTitle()) return bounds_;

        drawAxisLine();
        bounds_.include(pointAt(0, outward_ * look_.majorTick.length));
        bounds_.include(pointAt(0, outward_ * look_.minorTick().length));
        layoutMarkLabels();
        if (showsTicks(look_)) {
            // Ticks and labels of more values than the axis has pixels lie over one another: as elements they would
            // be too many for a viewer to open soon, where the image of their pixels shows them at once.
            std::optional<RecordAsImage> image;
            if (canvas_ && canvas_->hasVectorOutput() && outnumbersPixels(ticksInRange(ticks), length_ + 1.0))
                image.emplace(*canvas_);
            if (canvas_) drawTicks(ticks);
            drawLabels(ticks);
            if (image) image->finish();
        }
        if (canvas_) drawMarks();
        if (!look_.colorAxisMode) includeLineWidth();
        drawTitle();
        return bounds_;
    }

    Bounds drawWithTable(ZVMLTable& table) {
        drawAxisLine();
        layoutLabelTable(table, axis_, look_);
        if (canvas_) table.paint(canvas_);
        if (isSide(look_.orientation)) {
            const int thickness = side_.horizontal ? table.getHeight() : table.getWidth();
            bounds_.include(pointAt(0, outward_ * kel::limitPixels(thickness)));
        }
        drawTitle();
        return bounds_;
    }

private:
    /// Relative to the origin. `across` grows downwards or to the right.
    Point pointAt(int coor, int across) const { return side_.horizontal ? Point{coor, across} : Point{across, -coor}; }

    /// How far across the axis a label stands that has to clear the ticks.
    int beyondTicks() const {
        const bool ticksInTheWay = (look_.labelGap < 0) == (look_.majorTick.length < 0);
        return outward_ * (look_.labelGap + (ticksInTheWay ? look_.majorTick.length : 0));
    }

    int labelDistance() const {
        const bool betweenTicks = offsets_.label != offsets_.tick && !look_.colorAxisMode;
        return betweenTicks ? outward_ * look_.labelGap : beyondTicks();
    }

    /// How many of `ticks` stand on the axis.
    std::int64_t ticksInRange(const std::vector<Tick>& ticks) const {
        return std::ranges::count_if(ticks, [this](Tick tick) { return axis_.isInRange(tick.value); });
    }

    /// The other marks get their labels along with their lines.
    bool standsOnAxis(const MarkImpl& mark) const { return mark.isAutoAligned() || look_.colorAxisMode; }

    void include(const TextBoxImpl2& box) {
        const Point corner = Point{box.getLeftX(), box.getTopY()} - look_.origin();
        bounds_.include(corner);
        bounds_.include(corner + Point{box.getWidth(), box.getHeight()});
    }

    void includeLineWidth() {
        const int half = (look_.axisWidth - 1) / 2;
        bounds_.include(pointAt(0, half));
        bounds_.include(pointAt(length_, look_.axisWidth - half - 1));
    }

    void line(Point from, Point to, int color, int width) const {
        const Point a = look_.origin() + from, b = look_.origin() + to;
        canvas_->line(a.x, a.y, b.x, b.y, color, width);
    }

    void drawAxisLine() const {
        if (canvas_ && !look_.colorAxisMode) line({}, pointAt(length_, 0), look_.axisColor, look_.axisWidth);
    }

    void drawTick(double value, TickStyle style) const {
        if (!style.isVisible()) return;
        const int step = style.length > 0 ? outward_ : -outward_;
        // A tick starts beside the axis line, which a colour bar does not have.
        const int first = look_.colorAxisMode ? 0 : step;
        const int last = first + outward_ * style.length - step;
        const int coor = axis_.getCoor(value);
        line(pointAt(coor, first), pointAt(coor, last), style.color, style.width);
    }

    void drawTicks(const std::vector<Tick>& ticks) const {
        for (const Tick tick : ticks)
            forEachTickLine(axis_, offsets_, tick, [this](double value, bool minor) {
                drawTick(value, minor ? look_.minorTick() : look_.majorTick);
            });
    }

    void layoutMarkLabels() {
        for (const auto& mark : look_.marks) {
            if (!standsOnAxis(*mark) || !showsLabel(*mark)) continue;
            const int coor = axis_.getCoor(mark->getValue());
            if (mark->isAutoAligned()) {
                layoutLabel(*mark, pointAt(coor, beyondTicks()), side_, look_, length_);
                markSpans_.push_back(labelSpan(*mark, side_));
            } else {
                layoutAtColorBar(*mark, coor);
            }
            include(*mark);
        }
    }

    /// Puts a label on the colour bar, or on the side of it that its alignment names.
    void layoutAtColorBar(MarkImpl& mark, int coor) const {
        const int alignment = mark.getAlignment();
        const bool onBar = side_.horizontal ? isVCenter(alignment) : isHCenter(alignment);
        const bool beforeBar = side_.horizontal ? isTop(alignment) : isLeft(alignment);
        const int bar = outward_ * look_.axisWidth;
        const auto [before, after] = std::minmax({0, bar, beyondTicks()});
        const Point at = look_.origin() + pointAt(coor, onBar ? bar / 2 : beforeBar ? before : after);
        mark.setOrigin(at.x, at.y, reflectAlignment(alignment));
    }

    /// Where two axes cross at 0, one zero is enough: that of the horizontal axis, unless it stands at an end.
    bool isRedundantZero(Tick tick, int coor) const {
        if (tick.value != 0 || !tick.label->generated) return false;
        const Point at = look_.origin() + pointAt(coor, 0);
        return isAtCrossing(look_, side_.horizontal ? at.x : at.y) &&
               (!side_.horizontal || coor == 0 || coor == length_);
    }

    bool coversMarkLabel(Span span) const {
        return std::ranges::any_of(markSpans_,
                                   [span](Span mark) { return span.overlaps(mark, kLabelOverlapTolerance); });
    }

    void showLabel(TextBoxImpl2& box, AxisLabel& label) {
        include(box);
        if (canvas_) paintLabel(box, label, *canvas_);
    }

    void drawLabels(const std::vector<Tick>& ticks) {
        const int alignment = innerLabelAlignment(look_.labelStyle, side_);
        const int distance = labelDistance();
        // Laid-out texts are large, so they are kept only where a later label may still displace them.
        const bool mayCollide =
            side_.horizontal && std::ranges::any_of(ticks, [](Tick tick) { return tick.label->generated; });
        std::deque<TextBoxImpl2> boxes;
        std::vector<AxisLabel*> labels;
        std::vector<LabelClaim> claims;
        for (const Tick tick : ticks) {
            const double value = tick.value + offsets_.label;
            if (!tick.label->showsText() || !axis_.isInRange(value)) continue;
            const int coor = axis_.getCoor(value);
            if (isRedundantZero(tick, coor)) continue;

            TextBoxImpl2& box = boxes.emplace_back(look_.labelStyle);
            box.setAlignment(alignment);
            box.setText(tick.label->text.c_str());
            layoutLabel(box, pointAt(coor, distance), side_, look_, length_);
            const Span span = labelSpan(box, side_);
            if (coversMarkLabel(span)) {
                boxes.pop_back();
            } else if (mayCollide) {
                claims.push_back({span, tick.label->generated ? tick.label->level : LabelClaim::kAlwaysShown});
                labels.push_back(tick.label);
            } else {
                showLabel(box, *tick.label);
                boxes.pop_back();
            }
        }
        hideCollidingLabels(claims);

        for (std::size_t i = 0; i < claims.size(); ++i)
            if (!claims[i].isHidden()) showLabel(boxes[i], *labels[i]);
    }

    void drawMarks() const {
        for (const auto& mark : look_.marks) {
            if (!standsOnAxis(*mark) || !mark->isInRange()) continue;
            drawTick(mark->getValue(), tickOf(*mark, look_));
            if (mark->hasVisibleText()) mark->paint(canvas_, innerLabelAlignment(*mark, side_));
        }
    }

    void drawTitle() {
        if (!look_.hasTitle()) return;
        const int anchor = layoutTitle(axis_, look_, bounds_);
        if (canvas_) look_.title.paint(canvas_, anchor);
        include(look_.title);
    }

    Axis& axis_;
    AxisLook& look_;
    DrawArea* canvas_;
    const int length_;
    const int outward_;
    const LabelSide side_;
    const TickOffsets offsets_;
    Bounds bounds_;
    std::vector<Span> markSpans_;  ///< Of the marks that are labelled like ticks.
};

}  // namespace

Bounds drawHV(Axis& axis, AxisLook& look, DrawArea* d) {
    ZVMLTable* table = axis.getLabelTable();
    if (!table) return FlatAxisPainter(axis, look, d).drawPlain();
    // Cells may show legend icons, which exist only once the legend is laid out.
    if (BaseChart* chart = axis.getContainer(); chart && !d) chart->layoutLegend();
    return FlatAxisPainter(axis, look, d).drawWithTable(*table);
}

}  // namespace zovella
