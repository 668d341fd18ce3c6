#pragma once

#include <zovella/drawarea.h>

#include "engine/kel/geometry.h"

namespace zovella {

/// The colours between two lines: `color12` where the first lies above the second on the canvas, else `color21`.
struct FillColors {
    int color12 = kTransparent, color21 = kTransparent;
};

/// Draws in layer terms: it exchanges x and y on a chart with swapped axes, and knows how deep 3D faces are.
class LayerPainter {
public:
    LayerPainter(DrawArea* canvas, bool swapped, Point depth = {})
        : canvas_(canvas), swapped_(swapped), depth_(swapped ? Point{depth.y, depth.x} : depth) {}

    DrawArea* canvas() const { return canvas_; }

    /// Narrows the clip rectangle to `area`, and returns what `popClipRect` needs to restore it.
    Rect pushClipRect(Rect area) const;
    void popClipRect(Rect previous) const;

    /// Makes the next `lineTo` the start of a new polyline.
    void initLineTo() const { canvas_->initLineTo(); }
    void lineTo(PointF from, PointF to, int color, int lineWidth) const {
        const PointF a = toCanvas(from), b = toCanvas(to);
        canvas_->lineTo(a.x, a.y, b.x, b.y, color, lineWidth);
    }
    void line(PointF from, PointF to, int color, int lineWidth = 1) const;
    void line(Point from, Point to, int color, int lineWidth = 1) const;

    /// The face that a segment sweeps over the depth.
    void surface(Point from, Point to, int edgeColor, int fillColor) const;
    /// The same face without a border and without seams to its neighbours, with a brightness factor at each end.
    void exactStrip(PointF from, double fromBrightness, PointF to, double toBrightness, int color) const;
    /// Fills between two lines whose coordinates count from the corner of `area`, with `gapColors` where either bridges
    /// a gap.
    void vFill(LineObj* line1, LineObj* line2, FillColors colors, FillColors gapColors, Rect area) const;
    void vFill(LineObj* line1, LineObj* line2, FillColors colors, Rect area) const {
        vFill(line1, line2, colors, colors, area);
    }

    PointF toCanvas(PointF p) const { return swapped_ ? PointF{p.y, p.x} : p; }

private:
    DrawArea* canvas_;
    bool swapped_;
    Point depth_;  ///< To the right and up on the canvas.
};

/// Draws a line, whose coordinates count from the corner of `area`, across that area and clipped to it.
void drawLineObj(const LayerPainter& painter, LineObj* line, int color, int gapColor, int lineWidth, Rect area);
inline void drawLineObj(const LayerPainter& painter, LineObj* line, int color, int lineWidth, Rect area) {
    drawLineObj(painter, line, color, color, lineWidth, area);
}

}  // namespace zovella
