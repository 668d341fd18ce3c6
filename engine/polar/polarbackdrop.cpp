#include "engine/polar/polarbackdrop.h"

#include <zovella/drawarea.h>

#include <utility>

#include "engine/kel/views.h"

namespace zovella {

PolarBackdrop::PolarBackdrop(DrawArea& canvas, PolarPlot plot, const AngularAxis& angularAxis, const Axis& radialAxis,
                             bool polygonGrid)
    : canvas_(canvas),
      plot_(plot),
      spokes_(kel::toVector(angularAxis.getTicks(false, false))),
      rings_(kel::toVector(radialAxis.getTickCoors(false))),
      polygonGrid_(polygonGrid),
      counterClockwise_(angularAxis.isReversed()) {
    for (double& spoke : spokes_) spoke = angularAxis.getExactCoor(spoke);
}

DoubleArray PolarBackdrop::corners() const { return polygonGrid_ ? kel::view(spokes_) : DoubleArray{}; }

void PolarBackdrop::fill(const PolarBackground& background) const {
    const bool twoColors = background.color2 != PolarBackground::kNoColor && background.color2 != background.color1;
    const auto colorOf = [&](std::size_t k) { return k % 2 == 1 ? background.color1 : background.color2; };

    if (twoColors && background.alternateRings && rings_.size() >= 2) {
        for (std::size_t k = 1; k < rings_.size(); ++k) fillRing(rings_[k - 1], rings_[k], colorOf(k));
    } else if (twoColors && !background.alternateRings && spokes_.size() >= 2) {
        for (std::size_t k = 0; k < spokes_.size(); ++k)
            fillSector(k == 0 ? spokes_.back() : spokes_[k - 1], spokes_[k], colorOf(k));
    } else {
        fillRing(0, plot_.radius, background.color1);
    }
}

void PolarBackdrop::fillRing(int inner, int outer, int color) const {
    drawRadialZone(&canvas_, plot_.center.x, plot_.center.y, inner, outer, corners(), color);
}

void PolarBackdrop::fillSector(double from, double to, int color) const {
    if (polygonGrid_) {
        const PointF a = tipOf(from), b = tipOf(to), center = toPointF(plot_.center);
        const double x[] = {a.x, b.x, center.x}, y[] = {a.y, b.y, center.y};
        canvas_.polygon(kel::view(x), kel::view(y), color, color);
    } else {
        if (counterClockwise_) std::swap(from, to);
        canvas_.sector(plot_.center.x, plot_.center.y, plot_.radius, plot_.radius, from, to, color, color);
    }
}

void PolarBackdrop::draw(const PolarGrid& grid) const {
    if (grid.spokes.color != kTransparent && grid.spokes.width > 0) {
        for (const double spoke : spokes_) {
            const PointF tip = tipOf(spoke);
            canvas_.line(plot_.center.x, plot_.center.y, tip.x, tip.y, grid.spokes.color, grid.spokes.width);
        }
    }
    for (const int radius : rings_) drawRing(radius, grid.rings);
    drawRing(plot_.radius, grid.edge);
}

void PolarBackdrop::drawRing(int radius, PolarGrid::Stroke stroke) const {
    drawRadialGrid(&canvas_, plot_.center.x, plot_.center.y, radius, corners(), stroke.color, stroke.width);
}

}  // namespace zovella
