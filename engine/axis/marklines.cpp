#include <zovella/axis.h>
#include <zovella/drawarea.h>

#include "engine/axis/axispainter.h"
#include "engine/canvas/anchor.h"
#include "engine/chart/alignment.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// Draws the marks of one axis across a plot area, in front of the layers or on the back wall.
struct MarkLinePainter {
    const Axis& axis;
    DrawArea& canvas;
    PlotSpan plot;
    bool onTop, secondary;
    bool horizontal;  ///< Of the lines, not of the axis.

    void draw(const AxisLook& look) const {
        for (const auto& mark : look.marks) {
            if (mark->isOnTop() != onTop || !mark->isInRange()) continue;
            const int coor = axis.getCoor(mark->getValue());
            const Point start = plot.corner + (horizontal ? Point{0, -coor} : Point{coor, 0});
            if (mark->hasVisibleLine()) drawLine(*mark, start);
            if (!mark->isAutoAligned())
                drawLabel(*mark, start, mark->getAlignment());
            else if (axis.getLabelTable())  // The table leaves no room for the label on the axis.
                drawLabel(*mark, start, cornerNearAxis(look.orientation));
        }
    }

    Point depth() const { return {plot.depthX, -plot.depthY}; }
    Point along(int distance) const { return horizontal ? Point{distance, 0} : Point{0, -distance}; }

    int cornerNearAxis(int orientation) const {
        if (horizontal) return orientation == kRight ? kTopRight : kTopLeft;
        return orientation == kTop ? kTopLeft : kBottomLeft;
    }

    void drawLine(const MarkImpl& mark, Point start) const {
        const auto line = [&](Point a, Point b) {
            canvas.line(a.x, a.y, b.x, b.y, mark.getLineColor(), mark.getLineWidth());
        };
        const Point end = start + along(plot.across);
        if (!onTop) {
            line(start + depth(), end + depth());
            if (plot.hasDepth()) line(start, start + depth());
        } else if (secondary) {
            line(start, end);
            if (plot.hasDepth()) line(end, end + depth());
        } else {
            line(start, end + along(horizontal ? plot.depthX : plot.depthY));
        }
    }

    /// The alignment names a point of the line, as if that were a thin box; the label lies outside it.
    void drawLabel(MarkImpl& mark, Point start, int alignment) const {
        const int width = mark.getLineWidth(), inner = plot.across - 1;
        const Rect line = horizontal ? Rect::at(start + Point{1, -(width / 2)}, {inner, width})
                                     : Rect::at(start + Point{-(width / 2), -inner}, {width, inner});
        Point at = Point{line.left, line.top} + anchorOffset({line.width(), line.height()}, alignment);
        if (!onTop) at = at + depth();
        const int anchor = horizontal ? vReflectAlignment(alignment) : hReflectAlignment(alignment);
        mark.setOrigin(at.x, at.y, anchor);
        mark.paint(&canvas, anchor);
    }
};

}  // namespace

void drawMarkLinesH(const Axis& axis, const AxisLook& look, DrawArea& d, PlotSpan plot, bool onTop, bool secondary) {
    MarkLinePainter{axis, d, plot.limited(), onTop, secondary, true}.draw(look);
}

void drawMarkLinesV(const Axis& axis, const AxisLook& look, DrawArea& d, PlotSpan plot, bool onTop, bool secondary) {
    MarkLinePainter{axis, d, plot.limited(), onTop, secondary, false}.draw(look);
}

}  // namespace zovella
