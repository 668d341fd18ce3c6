/*
 * Maps layer coordinates to the canvas and draws lines, 3D faces and fills there. `drawLineObj`
 * reads a line column by column and hands the visible segments to a `RunDrawer`, which joins them
 * into polylines and simplifies each before drawing. Clipping is a state of the canvas, so each
 * push needs its pop after the last drawing call.
 */
#include "engine/xy/layerpainter.h"

#include <zovella/lineobj.h>

#include <cmath>
#include <vector>

#include "engine/canvas/color.h"
#include "engine/kel/reduceline.h"
#include "engine/kel/views.h"

namespace zovella {

Rect LayerPainter::pushClipRect(Rect area) const {
    int clip[4];
    canvas_->getClipRect(clip);
    const Rect previous = Rect::ofEdges(clip);
    // The current clip is in canvas terms, so `area` has its axes exchanged first. Intersecting
    // means a nested push can never widen the clip.
    const Rect narrowed = previous.intersected(swapped_ ? Rect{area.top, area.left, area.bottom, area.right} : area);
    canvas_->setClipRect(narrowed.left, narrowed.top, narrowed.right, narrowed.bottom);
    return previous;
}

void LayerPainter::popClipRect(Rect previous) const {
    canvas_->setClipRect(previous.left, previous.top, previous.right, previous.bottom);
}

void LayerPainter::line(PointF from, PointF to, int color, int lineWidth) const {
    const PointF a = toCanvas(from), b = toCanvas(to);
    canvas_->line(a.x, a.y, b.x, b.y, color, lineWidth);
}

void LayerPainter::line(Point from, Point to, int color, int lineWidth) const {
    line(toPointF(from), toPointF(to), color, lineWidth);
}

void LayerPainter::surface(Point from, Point to, int edgeColor, int fillColor) const {
    const PointF a = toCanvas(toPointF(from)), b = toCanvas(toPointF(to));
    canvas_->surface(a.x, a.y, b.x, b.y, depth_.x, depth_.y, edgeColor, fillColor);
}

void LayerPainter::exactStrip(PointF from, double fromBrightness, PointF to, double toBrightness, int color) const {
    // The depth is already in canvas terms, so it is added after `toCanvas`. It counts upwards
    // while canvas y grows downwards, hence the minus.
    const PointF back = toPointF({depth_.x, -depth_.y});
    const PointF a = toCanvas(from), b = a + back, d = toCanvas(to), c = d + back;
    if (fromBrightness != toBrightness) {
        // Two triangles that share the diagonal from a to c make up the face, each corner with the
        // brightness of its end.
        canvas_->gouraudShading(a.x, a.y, fromBrightness, b.x, b.y, fromBrightness, c.x, c.y, toBrightness, color);
        canvas_->gouraudShading(a.x, a.y, fromBrightness, c.x, c.y, toBrightness, d.x, d.y, toBrightness, color);
        return;
    }
    const int unlit = canvas_->getARGBColor(color);
    const int lit = canvas_->adjustBrightness(unlit, fromBrightness);
    const double x[] = {a.x, b.x, c.x, d.x}, y[] = {a.y, b.y, c.y, d.y};
    canvas_->exactPolygon(kel::view(x), kel::view(y), lit);
    // Only a colour that the brightness change made new is released; an equal one is still the
    // caller's.
    if (lit != unlit && isDynamicColor(lit)) canvas_->freeColor(lit);
}

void LayerPainter::vFill(LineObj* line1, LineObj* line2, FillColors colors, FillColors gapColors, Rect area) const {
    canvas_->vFill(swapped_, line1, line2, colors.color12, colors.color21, gapColors.color12, gapColors.color21,
                   area.left, area.top, area.width(), area.height());
}

namespace {

/// Gathers column-wide segments into polylines of one colour, and draws those simplified.
class RunDrawer {
public:
    RunDrawer(const LayerPainter& painter, int lineWidth) : painter_(painter), lineWidth_(lineWidth) {
        painter_.initLineTo();
    }

    void add(PointF from, PointF to, int color) {
        // Whole column numbers compare exactly as doubles. This must be settled before `flush`,
        // which empties the points.
        const bool continues = !x_.empty() && x_.back() == from.x;
        if (!continues || color != color_) {
            // The old run is drawn before `color_` changes and before a new polyline starts, as it
            // still needs both. A mere change of colour keeps the polyline going, so the two
            // colours join without a break.
            flush();
            if (!continues) painter_.initLineTo();
            color_ = color;
            append(from);
        }
        append(to);
    }

    void flush() {
        constexpr double kTolerance = 0.3;
        if (x_.empty()) return;
        // The points that remain are moved to the front of both arrays, and `count` tells how many
        // there are.
        const int count = kel::reduceLine(x_.data(), y_.data(), 0, static_cast<int>(x_.size()) - 1, kTolerance);
        for (int i = 1; i < count; ++i) painter_.lineTo({x_[i - 1], y_[i - 1]}, {x_[i], y_[i]}, color_, lineWidth_);
        x_.clear();
        y_.clear();
    }

private:
    void append(PointF p) {
        x_.push_back(p.x);
        y_.push_back(p.y);
    }

    const LayerPainter& painter_;
    int lineWidth_;
    int color_ = kTransparent;
    std::vector<double> x_, y_;
};

bool isSegmentVisible(double y0, double y1, int height) {
    if (y0 == NoValue || y1 == NoValue || !std::isfinite(y0) || !std::isfinite(y1)) return false;
    // Skips segments that lie wholly along or beyond one edge. With a height of 100, 0.5 to -3 is
    // skipped, but 0.5 to 40 is drawn.
    return !(y0 < 1 && y1 < 1) && !(y0 > height - 1 && y1 > height - 1);
}

}  // namespace

void drawLineObj(const LayerPainter& painter, LineObj* line, int color, int gapColor, int lineWidth, Rect area) {
    if (!line || lineWidth < 0 || (color == kTransparent && gapColor == kTransparent)) return;

    // Columns just off the canvas still decide how the line is simplified, but a plot area can be millions wide.
    constexpr int kReach = 4096;
    // The longer side is used because x runs down the canvas when the axes are swapped.
    const int canvasSide = std::max(painter.canvas()->getWidth(), painter.canvas()->getHeight());
    const int first = std::max(area.left, -kReach), last = std::min(area.right, canvasSide + kReach);

    const Rect previousClip = painter.pushClipRect(area);
    RunDrawer runs(painter, lineWidth);
    double y0 = first < last ? line->getY(first - area.left) : NoValue;
    for (int x = first; x < last; ++x) {
        // `inGap` takes no position, so keep it between reading the heights at x and at x + 1.
        const int segmentColor = line->inGap() ? gapColor : color;
        const double y1 = line->getY(x + 1 - area.left);
        // A skipped column leaves a hole in x, by which `add` sees that a new polyline begins.
        if (segmentColor != kTransparent && isSegmentVisible(y0, y1, area.height()))
            runs.add({static_cast<double>(x), area.top + y0}, {x + 1.0, area.top + y1}, segmentColor);
        y0 = y1;
    }
    // The last run is still pending here, and must be drawn while the clip is in force.
    runs.flush();
    painter.popClipRect(previousClip);
}

}  // namespace zovella
