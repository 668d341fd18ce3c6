#pragma once

#include <memory>
#include <span>

#include "engine/canvas/raster/edgeshape.h"

namespace zovella {

class DrawSVG;
class Surface;

/// An ellipse with a concentric hole, which is absent when both of its radii are 0.
struct Ring {
    Ellipse outer, inner;

    bool hasHole() const { return inner.rx > 0 || inner.ry > 0; }
};

/// The ring nearest to a caller's measures: of each pair of radii, the larger is the outer one.
Ring makeRing(int cx, int cy, int rx, int ry, int rx2, int ry2);

/// The outline of a ring or of a sector of it. Outlines wider than 1 are all in the `outer` colour, and those narrower
/// than 1 take the fill colour.
struct RingOutline {
    Color start = kClear, end = kClear, outer = kClear, inner = kClear;
    int width = 1;

    static constexpr RingOutline thin(Color c) { return {c, c, c, c, 1}; }
};

/// Paints the shapes that are made of edges, and mirrors them to the vector recorder.
class ShapePainter {
public:
    /// Both must outlive the painter. `recorder` is where the canvas keeps its recorder once it has one.
    ShapePainter(Surface& surface, const std::unique_ptr<DrawSVG>& recorder);
    /// A painter that records nothing.
    explicit ShapePainter(Surface& surface);
    ~ShapePainter();

    /// An empty outline, anti-aliased as the surface is, that never reaches the recorder. It is valid until the painter
    /// is used again.
    EdgeShape& beginUnrecordedShape();

    /// Takes as many corners as the shorter list has.
    void polygon(std::span<const double> x, std::span<const double> y, Color edgeColor, Color fillColor);
    void arc(const Arc& arc, Color color);
    void ring(const Ring& ring, RingOutline outline, Color fillColor, bool inset);
    void ringSector(const Ring& ring, double startAngle, double endAngle, RingOutline outline, Color fillColor);
    /// The band that an arc sweeps when it is moved by `depth`.
    void cylinder(const Arc& front, Point depth, Color edgeColor, Color fillColor);

private:
    struct Shapes;

    EdgeShape& beginShape();
    EdgeShape& beginSmoothShape();
    bool isOffCanvas(const Ellipse& ellipse) const;
    RingOutline resolve(RingOutline outline, Color resolvedFill) const;
    void fillRing(const Ring& ring, Color outerColor, Color innerColor, Color fillColor, bool inset = false);
    void thickRing(const Ring& ring, int width, Color color, Color fillColor);

    Surface& surface_;
    const std::unique_ptr<DrawSVG>& recorder_;
    std::unique_ptr<Shapes> shapes_;  ///< kept between calls for their storage
};

}  // namespace zovella
