#pragma once

#include <variant>
#include <vector>

#include "engine/canvas/raster/edgeshape.h"
#include "engine/canvas/raster/edgetable.h"
#include "engine/canvas/raster/smoothspan.h"

namespace zovella {

/// An outline that is filled and drawn with anti-aliasing. Rows are sampled on their centre line only, so horizontal
/// edges stay hard.
class SmoothShape final : public EdgeShape {
public:
    explicit SmoothShape(Surface& surface) : surface_(surface) {}

    /// Removes all edges, and keeps their storage.
    void clear();

    void lineEdge(PointF from, PointF to, Color color, bool exact) override;
    void arcEdge(const Ellipse& ellipse, PointF from, PointF to, Color color) override;
    void arcEdge(const Arc& arc, Color color, bool reverse) override;
    void fill(Color color, FillStyle style) override;

private:
    /// A straight edge that is not horizontal, as the fill sees it.
    struct Slope {
        Slope(PointF from, PointF to);
        Crossing cross(int y) const;

        double dxPerRow, xAtRow0, k, minX, maxX;
    };

    /// A straight edge as it is drawn.
    struct Line {
        void draw(Surface& surface, Color color) const;

        PointF from, to;
    };

    /// A piece of an ellipse within one half of it.
    struct Curve {
        Curve(const Ellipse& of, PointF from, PointF to, bool reverse);
        Crossing cross(int y) const;
        void draw(Surface& surface, Color color) const;
        double squaredHalfWidth(double squaredHeight) const;
        double xAt(double halfWidth) const;

        Ellipse ellipse;
        PointF upper, lower;  ///< the ends, on the canvas
        double ratio;         ///< rx squared over ry squared
        bool leftHalf, drawnUpward;
    };

    using FillEdge = std::variant<Slope, Curve>;

    struct DrawnEdge {
        std::variant<Line, Curve> path;
        Color color;
    };

    struct EdgeCrossing {
        Crossing crossing;
        int edge;
    };

    void addCurve(const Curve& curve, Color color);
    bool addRows(double minY, double maxY);
    Crossing cross(int edge, int y) const;
    void fillInterior(Color color, bool inset);

    Surface& surface_;
    std::vector<FillEdge> fillEdges_;    ///< those that cross a row of the surface
    std::vector<DrawnEdge> drawnEdges_;  ///< those that have a colour
    EdgeTable table_;
    int top_ = kMaxCoordinate;  ///< the first row that any edge reaches
    std::vector<EdgeCrossing> crossings_;
};

}  // namespace zovella
