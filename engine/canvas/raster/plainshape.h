#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/canvas/raster/edgeshape.h"
#include "engine/canvas/raster/edgetable.h"
#include "engine/canvas/raster/ellipseruns.h"

namespace zovella {

class Surface;

/// The pixels on row `y` that Bresenham's walk from `from` to `to` gives, computed directly because the walk may start
/// far away.
PixelRun plainLineRunAt(Point from, Point to, int y);

/// An outline that is filled and drawn in whole pixels. The fill lies strictly between the pixels of the edges, and
/// each edge leaves out the pixel on which the next one starts, so that a translucent outline has no dark corners.
class PlainShape final : public EdgeShape {
public:
    explicit PlainShape(Surface& surface) : surface_(surface) {}

    /// Removes all edges, and keeps their storage.
    void clear() { edges_.clear(); }

    void lineEdge(PointF from, PointF to, Color color, bool exact) override;
    void arcEdge(const Ellipse& ellipse, PointF from, PointF to, Color color) override;
    void arcEdge(const Arc& arc, Color color, bool reverse) override;
    void fill(Color color, FillStyle style) override;

private:
    struct Line {
        PixelRun runAt(int y) const;
        void draw(Surface& surface, Color color) const;

        Point from, to;
    };

    /// A piece of an ellipse within one half of it.
    struct Curve {
        PixelRun runAt(int y) const;
        void draw(Surface& surface, Color color) const;

        Point center;
        Point from, to;  ///< offsets from the centre, with x pointing outwards and y up
        std::shared_ptr<const EllipseRuns> runs;
        bool leftHalf;
        bool reverse;  ///< `from` is the end to leave out
    };

    struct Edge {
        std::variant<Line, Curve> path;
        int top, bottom;
        Color color;
    };

    void addCurve(const Ellipse& ellipse, PointF from, PointF to, Color color, bool reverse);
    void fillInterior(Color color, bool inset);

    Surface& surface_;
    std::vector<Edge> edges_;
    std::shared_ptr<const EllipseRuns> lastEllipse_;
    EdgeTable table_;
    std::vector<PixelRun> crossings_;
};

}  // namespace zovella
