#include "engine/xy/areapainter.h"

#include <zovella/lineobj.h>

#include <algorithm>

namespace zovella {

namespace {

/// The straight edge of a strip, of which the first `skipped` columns are not asked for.
class AreaLine final : public LineObj {
public:
    AreaLine(int startY, int endY, int width, int skipped)
        : slope_(static_cast<double>(endY - startY) / width), intercept_(startY), skipped_(skipped) {}

    double getY(double x) override { return slope_ * (x + skipped_) + intercept_; }

private:
    double slope_, intercept_, skipped_;
};

}  // namespace

AreaPainter::AreaPainter(DrawArea* canvas, const LayerFrame& frame, Point depth, std::optional<int> floorY,
                         int edgeColor)
    : painter_(canvas, frame.swapped, depth),
      recede_(frame.recede(depth)),
      canvasColumns_(frame.swapped ? canvas->getHeight() : canvas->getWidth()),
      floorY_(floorY),
      edgeColor_(edgeColor) {}

void AreaPainter::advance(AreaColumn column) {
    if (runLength_++ == 0) firstX_ = column.x;
    last_ = column;
}

void AreaPainter::restart() {
    last_.reset();
    floorStart_.reset();
    runLength_ = 0;
}

// With its back edge and the depth edge at its start. The other two belong to the front and to the next face.
void AreaPainter::drawFace(Point from, Point to, int fill) const {
    painter_.surface(from, to, kTransparent, fill);
    painter_.line(from + recede_, to + recede_, edgeColor_);
    drawDepthEdge(from);
}

void AreaPainter::drawDepthTo(AreaColumn column, int fill) {
    if (recede_ == Point{}) return;
    if (last_) drawFace({last_->x, last_->top}, {column.x, column.top}, fill);
    drawFloorTo(column, fill);
}

// Where the area hangs below the base line, the floor is its upper face.
void AreaPainter::drawFloorTo(AreaColumn column, int fill) {
    if (showsFloor(column.top) == floorStart_.has_value()) return;
    int crossing = column.x;
    if (last_) {
        const double run = column.x - last_->x, drop = last_->top - *floorY_;
        crossing = last_->x + kel::roundToInt(run * drop / (last_->top - column.top));
    }
    if (floorStart_)
        endFloor(crossing, fill);
    else
        floorStart_ = crossing;
}

void AreaPainter::endFloor(int x, int fill) {
    const Point start{*floorStart_, *floorY_}, end{x, *floorY_};
    if (start != end) drawFace(start, end, fill);
    drawDepthEdge(end);
    floorStart_.reset();
}

void AreaPainter::closeDepth(int fill) {
    if (!last_ || recede_ == Point{}) return;
    const Point foot{last_->x, last_->bottom};
    drawFace({last_->x, last_->top}, foot, fill);
    drawDepthEdge(foot);
    if (floorStart_) endFloor(last_->x, fill);
}

void AreaPainter::drawFrontTo(AreaColumn column, int fill) const {
    if (!last_) return;
    if (last_->x < column.x) fillStrip(*last_, column, fill);
    if (last_->x > column.x) fillStrip(column, *last_, fill);
    if (runLength_ == 1) painter_.line(Point{last_->x, last_->bottom}, Point{last_->x, last_->top}, edgeColor_);
}

void AreaPainter::fillStrip(AreaColumn a, AreaColumn b, int fill) const {
    // On a zoomed axis the points can be a billion pixels apart. Smoothing looks at the neighbours of each column.
    constexpr int kSpare = 2;
    const int left = std::max(a.x, -kSpare), right = std::min(b.x, canvasColumns_ + kSpare);
    if (left >= right) return;

    const auto [top, bottom] = std::minmax({a.top, a.bottom, b.top, b.bottom});
    AreaLine upper(a.top - top, b.top - top, b.x - a.x, left - a.x);
    AreaLine lower(a.bottom - top, b.bottom - top, b.x - a.x, left - a.x);
    painter_.vFill(&upper, &lower, {fill, fill}, {left, top, right, bottom});
}

void AreaPainter::closeFront(int baseY) const {
    if (!last_) return;
    painter_.line(Point{last_->x, last_->bottom}, Point{last_->x, last_->top}, edgeColor_);
    painter_.line(Point{firstX_, baseY}, Point{last_->x, baseY}, edgeColor_);
}

}  // namespace zovella
