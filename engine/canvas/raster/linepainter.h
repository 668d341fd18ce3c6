#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/color.h"
#include "engine/kel/geometry.h"

namespace zovella {

class DrawSVG;
class Surface;

/// Paints lines and polylines, and mirrors them to the vector recorder.
class LinePainter {
public:
    /// Both must outlive the painter. `recorder` is where the canvas keeps its recorder once it has one.
    LinePainter(Surface& surface, const std::unique_ptr<DrawSVG>& recorder) : surface_(surface), recorder_(recorder) {}

    void line(PointF from, PointF to, Color color, int width);

    /// Begins a polyline.
    void forgetSegment() { previous_.reset(); }

    /// Makes the next segment join this one, which is not painted.
    void assumeSegment(PointF from, PointF to, int width);

    /// Paints a segment, and fills the corner where it continues the previous one at the same width.
    void lineTo(PointF from, PointF to, Color color, int width);

private:
    struct Segment {
        PointF from, to;
        int width;
    };

    Segment asPainted(PointF from, PointF to, int width) const;
    void fillCorner(const Segment& before, const Segment& after, Color color);

    Surface& surface_;
    const std::unique_ptr<DrawSVG>& recorder_;
    std::optional<Segment> previous_;
};

}  // namespace zovella
