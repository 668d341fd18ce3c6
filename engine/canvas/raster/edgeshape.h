#pragma once

#include "engine/canvas/color.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// An ellipse with upright axes. Its measures lie within `kel::kMaxPixels`, and its radii are not negative.
///
/// Points of an ellipse are given as offsets from the centre with y pointing up.
struct Ellipse {
    Point center;
    int rx = 0, ry = 0;

    PointF top() const { return toPointF({0, ry}); }
    PointF bottom() const { return toPointF({0, -ry}); }
    /// The canvas position of an offset.
    PointF at(PointF offset) const { return {center.x + offset.x, center.y - offset.y}; }
};

/// The ellipse nearest to a caller's measures.
Ellipse makeEllipse(int cx, int cy, int rx, int ry);

/// The part of an ellipse that runs clockwise between two angles: degrees from the top, at least 0 and below 360.
struct Arc {
    Ellipse ellipse;
    double startAngle = 0, endAngle = 0;
    PointF start, end;  ///< the offsets of its ends
};

/// The arc between any two angles.
Arc makeArc(const Ellipse& ellipse, double startAngle, double endAngle);

/// Whether the clockwise piece of an ellipse between two offsets lies in its left half.
constexpr bool isOnLeftHalf(PointF from, PointF to) {
    return from.x < 0 || to.x < 0 || (from.x == 0 && to.x == 0 && to.y > from.y);
}

/// Cuts an arc at the top and the bottom of its ellipse, and calls `add(from, to)` with the offsets of each piece.
template <class AddPiece>
void splitIntoHalves(const Arc& arc, AddPiece add) {
    PointF from = arc.start;
    const auto cutAt = [&](PointF to) {
        add(from, to);
        from = to;
    };
    const bool passesTop = arc.endAngle < arc.startAngle;
    if (arc.startAngle < 180 && (passesTop || arc.endAngle > 180)) cutAt(arc.ellipse.bottom());
    if (passesTop) {
        cutAt(arc.ellipse.top());
        if (arc.startAngle >= 180 && arc.endAngle <= 0) return;
        if (arc.startAngle >= 180 && arc.endAngle > 180) cutAt(arc.ellipse.bottom());
    }
    add(from, arc.end);
}

/// How an outline is filled.
struct FillStyle {
    bool inset = false;      ///< keeps the fill inside the edges
    bool skipEdges = false;  ///< leaves the edges undrawn
};

/// A closed outline that is collected edge by edge, then filled by the even-odd rule and drawn in its edges' colours.
class EdgeShape {
public:
    virtual ~EdgeShape() = default;

    /// Adds a straight edge. Unless it is `exact`, ends within 0.001 of a whole number count as that number.
    virtual void lineEdge(PointF from, PointF to, Color color, bool exact) = 0;

    /// Adds the clockwise piece of an ellipse between two offsets, which must lie in the same half, left or right.
    virtual void arcEdge(const Ellipse& ellipse, PointF from, PointF to, Color color) = 0;

    /// Adds an arc, which the outline follows from its end to its start when `reverse` is set.
    virtual void arcEdge(const Arc& arc, Color color, bool reverse) = 0;

    /// Paints the outline as it stands. More edges may be added afterwards.
    virtual void fill(Color color, FillStyle style) = 0;
};

}  // namespace zovella
