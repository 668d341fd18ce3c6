#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/color.h"
#include "engine/canvas/svg/svgbuilder.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// Ends of two edges of an outline that lie no farther apart than this on either axis are one point, from which the
/// path goes on rather than starting a new subpath. A gap this narrow would cover less than a hundredth of a level of
/// any pixel, and so joining it shows nothing; ends that two computations reach for one point differ by their rounding
/// alone, which a million pixels out is still some ten thousand times less.
inline constexpr double kJoinTolerance = 1e-5;

/// One edge of an outline, in document coordinates.
struct SVGEdge {
    struct Arc {
        int rx = 0, ry = 0;
        bool large = false, reverse = false;
        PointF centre;  ///< In document coordinates, as the ends.
        /// In degrees, clockwise from the top: where the ends lie on the ellipse, which its ends alone don't tell
        /// when a radius is 0.
        double fromAngle = 0, toAngle = 0;
    };

    PointF from, to;
    Color color = kClear;
    std::optional<Arc> arc;  ///< Straight without one.

    /// Writes the path segment that leads from the start to the end, if they differ.
    void makePath(SVGBuilder& out) const;
};

/// An outline collected edge by edge, in canvas coordinates.
class SVGShape {
public:
    /// `crisp` keeps the edges sharp, as the raster draws a shape without anti-aliasing.
    void reset(bool crisp = false) {
        edges_.clear();
        crisp_ = crisp;
    }

    void lineEdge(PointF from, PointF to, Color color);
    /// A clockwise arc of at most half an ellipse. The ends are offsets from the centre, with y growing upwards.
    void arcEdge(PointF centre, int rx, int ry, PointF start, PointF end, Color color);
    /// The clockwise arc between two angles in degrees, whose ends are given as above. `reverse` runs it backwards.
    void arcEdge(PointF centre, int rx, int ry, double startAngle, double endAngle, PointF start, PointF end,
                 Color color, bool reverse);

    std::span<const SVGEdge> edges() const { return edges_; }
    bool hasOneColor() const;
    bool crisp() const { return crisp_; }

private:
    std::vector<SVGEdge> edges_;
    bool crisp_ = false;
};

/// Writes a "path" element along `edges`.
void writePath(SVGBuilder& out, SVGId id, std::span<const SVGEdge> edges, bool closed);

/// The ellipse that the closed run `run` goes round, if it is made of arcs of one ellipse that all turn one way.
std::optional<SVGEdge::Arc> wholeEllipseOf(std::span<const SVGEdge> run);

/// `edges`, with each run that goes round a whole ellipse within the ellipse of the run before it, as a ring's hole
/// does, turned to go the other way: some viewers fill a shape of some paints as if its fill rule were "nonzero".
std::vector<SVGEdge> withRingHolesTurned(std::span<const SVGEdge> edges);

/// Writes the path data of a rectangle with rounded corners, given in document coordinates.
void roundedRectOutline(SVGBuilder& out, PointF topLeft, PointF bottomRight, CornerRadii radii);
/// Writes a "path" element around a rectangle with rounded corners, given in document coordinates.
void roundedRectPath(SVGBuilder& out, SVGId id, PointF topLeft, PointF bottomRight, CornerRadii radii);

/// A pixel centre of the canvas in the document, whose whole coordinates are pixel corners.
constexpr PointF toDocument(PointF p) { return {p.x + 0.5, p.y + 0.5}; }

}  // namespace zovella
