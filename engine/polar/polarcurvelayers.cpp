#include "engine/polar/polarcurvelayers.h"

#include "engine/canvas/shape.h"

namespace zovella {
namespace {

Size sizeOf(const DrawArea& canvas) { return {canvas.getWidth(), canvas.getHeight()}; }

}  // namespace

void PolarLineLayerImpl::stroke(std::span<const PolarPoint> path) const {
    DrawArea& target = canvas();
    target.initLineTo();
    for (std::size_t k = 1; k < path.size(); ++k) {
        const auto [from, gap] = path[k - 1];
        const PointF to = path[k].at;
        target.lineTo(from.x, from.y, to.x, to.y, gap ? gapColor_ : color(), gap ? gapWidth_ : lineWidth());
    }
}

void PolarLineLayerImpl::onPaint() {
    std::vector<PolarPoint> path = points();
    if (closeLoop_ && path.size() >= 2) path.push_back(points().front());
    stroke(path);
}

// An area's key shows its fill, as an XY area's does: with a line width it became a line once any key had a symbol.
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
    if (points().size() >= kMinPolarSplinePoints)
        stroke(splineThrough(points(), tension_, isClosed(), sizeOf(canvas())));
}

void PolarSplineAreaLayerImpl::onPaint() {
    if (points().size() < kMinPolarSplinePoints) return;
    std::vector<PolarPoint> outline = splineThrough(points(), tension_, true, sizeOf(canvas()));
    outline.pop_back();  // A polygon closes itself.
    fill(outline);
}

}  // namespace zovella
