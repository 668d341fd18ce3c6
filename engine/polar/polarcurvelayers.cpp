#include "engine/polar/polarcurvelayers.h"

#include <span>

#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/shape.h"

namespace zovella {
namespace {

Size sizeOf(const DrawArea& canvas) { return {canvas.getWidth(), canvas.getHeight()}; }

}  // namespace

/// Paints the segments of the joined line straight with the canvas's line painter, which also records them.
class PolarLineLayerImpl::Strokes {
public:
    explicit Strokes(const PolarLineLayerImpl& layer)
        : lines_(DrawAreaImpl::of(layer.canvas()).lines()),
          pen_{layer.color(), layer.lineWidth()},
          gapPen_{layer.gapColor_, layer.gapWidth_},
          run_(lines_, static_cast<std::size_t>(layer.itemCount())) {
        lines_.forgetSegment();
    }

    /// Continues the joined line, in the gap's pen where the segment bridges missing data.
    void operator()(PointF from, PointF to, bool gap) { lines_.lineTo(from, to, gap ? gapPen_ : pen_); }

private:
    LinePainter& lines_;
    LinePen pen_, gapPen_;
    LineRun run_;
};

void PolarLineLayerImpl::stroke(std::span<const PolarPoint> path) const {
    Strokes strokeSegment(*this);
    for (std::size_t k = 1; k < path.size(); ++k) strokeSegment(path[k - 1].at, path[k].at, path[k - 1].gap);
}

void PolarLineLayerImpl::onPaint() {
    Strokes strokeSegment(*this);
    int first = -1, last = -1;
    PointF start, previous;
    forEachBlockOfPoints([&](std::span<const int> items, std::span<const PointF> places) {
        std::size_t k = 0;
        if (last < 0) {
            first = last = items[0];
            start = previous = places[0];
            k = 1;
        }
        // Kept here, the point before stays in registers while each segment is painted.
        int before = last;
        PointF from = previous;
        for (; k < items.size(); ++k) {
            strokeSegment(from, places[k], items[k] != before + 1);
            from = places[k];
            before = items[k];
        }
        previous = from;
        last = before;
    });
    if (closeLoop_ && first != last) strokeSegment(previous, start, !closesThroughData(first, last));
}

// An area's key shows its fill, as an XY area's does: a key with a line width is a line once any key has a symbol.
PolarLayerImpl::Key PolarAreaLayerImpl::getLegendKey() const { return {0, nullptr}; }

void PolarAreaLayerImpl::fill(std::span<const PolarPoint> outline) const {
    std::vector<double> x, y;
    for (const PolarPoint& point : outline) {
        x.push_back(point.at.x);
        y.push_back(point.at.y);
    }
    canvas().polygon(kel::view(x), kel::view(y), borderColor(), color());
}

void PolarSplineLineLayerImpl::onPaint() {
    const std::vector<PolarPoint> points = placedPoints();
    if (points.size() >= kMinPolarSplinePoints) stroke(splineThrough(points, tension_, isClosed(), sizeOf(canvas())));
}

void PolarSplineAreaLayerImpl::onPaint() {
    const std::vector<PolarPoint> points = placedPoints();
    if (points.size() < kMinPolarSplinePoints) return;
    std::vector<PolarPoint> outline = splineThrough(points, tension_, true, sizeOf(canvas()));
    outline.pop_back();  // A polygon closes itself.
    fill(outline);
}

}  // namespace zovella
