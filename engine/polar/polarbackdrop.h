#pragma once

#include <zovella/constants.h>

#include <vector>

#include "engine/axis/polaraxes.h"

namespace zovella {

/// The fill of the plot area: one colour, or two that alternate between rings or between spokes.
struct PolarBackground {
    static constexpr int kNoColor = -1;

    int color1 = kTransparent, color2 = kNoColor;
    bool alternateRings = true;  ///< Otherwise the colours alternate between the spokes.
};

/// The lines of the spokes, of the rings and of the outer edge.
struct PolarGrid {
    struct Stroke {
        int color;
        int width = 1;
    };
    Stroke spokes, rings, edge;
};

/// Paints the background and the grid of a polar chart whose axes are laid out.
class PolarBackdrop {
public:
    PolarBackdrop(DrawArea& canvas, PolarPlot plot, const AngularAxis& angularAxis, const Axis& radialAxis,
                  bool polygonGrid);

    /// The angles at which rings have corners; none on a circular grid.
    DoubleArray corners() const;

    void fill(const PolarBackground& background) const;
    void draw(const PolarGrid& grid) const;

private:
    void fillRing(int inner, int outer, int color) const;
    void fillSector(double from, double to, int color) const;
    void drawRing(int radius, PolarGrid::Stroke stroke) const;
    PointF tipOf(double spoke) const { return polarPoint(plot_.center, plot_.radius, spoke); }

    DrawArea& canvas_;
    PolarPlot plot_;
    std::vector<double> spokes_;  ///< Degrees, in the order of their values.
    std::vector<int> rings_;      ///< Pixels from the centre.
    bool polygonGrid_, counterClockwise_;
};

}  // namespace zovella
