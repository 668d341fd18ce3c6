/*
 * Collects an outline as straight and elliptical edges and writes it as SVG path data. Edges are
 * converted from canvas to document coordinates as they are added, so every later step works in
 * document space. The path writer and the turning of ring holes split a list into runs by the same
 * test of joined ends, so edges must stay in the order in which they follow one another. Rounded
 * rectangles bypass the edge list and write their path data directly.
 */
#include "engine/canvas/svg/svgshape.h"

#include <algorithm>
#include <cmath>

#include "engine/kel/angle.h"

namespace zovella {
namespace {

/// In degrees. A viewer finds an arc from its two ends, and so misplaces or drops one whose ends nearly meet.
constexpr double kLongestArc = 359;

bool joins(PointF end, PointF start) {
    return std::abs(end.x - start.x) <= kJoinTolerance && std::abs(end.y - start.y) <= kJoinTolerance;
}

// Offsets grow upwards while the document grows downwards, so y is negated: centre (10, 10) with
// offset (0, 5) gives (10.5, 5.5).
PointF onEllipse(PointF centre, PointF offset) { return toDocument(centre) + PointF{offset.x, -offset.y}; }

/// The angle of the point at `offset` on an ellipse of radii `rx` and `ry`.
double angleOf(PointF offset, int rx, int ry) {
    // With x as the first argument, 0 degrees is the top and angles grow clockwise: (rx, 0) gives
    // 90 and (-rx, 0) gives -90. An axis of radius 0 counts as 0 rather than being divided by.
    return kel::toDegrees(std::atan2(rx > 0 ? offset.x / rx : 0, ry > 0 ? offset.y / ry : 0));
}

}  // namespace

void SVGEdge::makePath(SVGBuilder& out) const {
    if (sameInDocument(from, to)) return;
    if (arc) {
        (out << " A").add(arc->rx) << ",";
        out.add(arc->ry) << (arc->large ? " 0 1" : " 0 0") << (arc->reverse ? " 0 " : " 1 ");
    } else {
        out << " L";
    }
    out.coor(to);
}

void SVGShape::lineEdge(PointF from, PointF to, Color color) {
    edges_.push_back({toDocument(from), toDocument(to), color, std::nullopt});
}

void SVGShape::arcEdge(PointF centre, int rx, int ry, PointF start, PointF end, Color color) {
    edges_.push_back(
        {onEllipse(centre, start), onEllipse(centre, end), color,
         SVGEdge::Arc{rx, ry, false, false, toDocument(centre), angleOf(start, rx, ry), angleOf(end, rx, ry)}});
}

void SVGShape::arcEdge(PointF centre, int rx, int ry, double startAngle, double endAngle, PointF start, PointF end,
                       Color color, bool reverse) {
    // Taken before the swap below, since a reversed arc covers the same span.
    const double span = kel::normalizeDegrees(endAngle - startAngle);
    if (reverse) {
        std::swap(start, end);
        std::swap(startAngle, endAngle);
    }
    const auto addArc = [&](PointF from, PointF to, double fromAngle, double toAngle, bool large) {
        edges_.push_back({onEllipse(centre, from), onEllipse(centre, to), color,
                          SVGEdge::Arc{rx, ry, large, reverse, toDocument(centre), fromAngle, toAngle}});
    };
    if (span <= kLongestArc || rx <= 0 || ry <= 0) return addArc(start, end, startAngle, endAngle, span > 180);

    // Splits a nearly full turn a quarter of the way in: from the top (0, ry) to (rx, 0) at 90
    // degrees, or reversed to (-rx, 0) at -90. The remainder exceeds 180 degrees, hence its large
    // flag. Both divisions rely on the check above for nonzero radii.
    const PointF quarterOn = PointF{start.y * rx / ry, -start.x * ry / rx} * (reverse ? -1 : 1);
    const double quarterAngle = startAngle + (reverse ? -90 : 90);
    addArc(start, quarterOn, startAngle, quarterAngle, false);
    addArc(quarterOn, end, quarterAngle, endAngle, true);
}

bool SVGShape::hasOneColor() const {
    // An empty outline gives true without reading `front()`, as the predicate never runs.
    return std::ranges::all_of(edges_, [&](const SVGEdge& edge) { return edge.color == edges_.front().color; });
}

void writePath(SVGBuilder& out, SVGId id, std::span<const SVGEdge> edges, bool closed) {
    out.tag("path", id).av("stroke-linecap", "butt") << " d='";
    const SVGEdge* previous = nullptr;
    for (const SVGEdge& edge : edges) {
        if (!previous || !joins(previous->to, edge.from)) (out << (previous ? " M" : "M")).coor(edge.from);
        edge.makePath(out);
        previous = &edge;
    }
    if (closed) out << " Z";
    (out << "'").close();
}

std::optional<SVGEdge::Arc> wholeEllipseOf(std::span<const SVGEdge> run) {
    if (run.size() < 2 || !joins(run.back().to, run.front().from) || !run.front().arc) return std::nullopt;
    const SVGEdge::Arc& first = *run.front().arc;
    const bool alike = std::ranges::all_of(run, [&](const SVGEdge& edge) {
        return edge.arc && edge.arc->centre == first.centre && edge.arc->rx == first.rx && edge.arc->ry == first.ry &&
               edge.arc->reverse == first.reverse;
    });
    return alike ? std::optional(first) : std::nullopt;
}

namespace {

// Every edge must hold an arc, which `wholeEllipseOf` has established for the caller's run.
// `large` stays as it is, since each arc still covers the same part of the ellipse.
void turn(std::span<SVGEdge> run) {
    std::ranges::reverse(run);
    for (SVGEdge& edge : run) {
        std::swap(edge.from, edge.to);
        std::swap(edge.arc->fromAngle, edge.arc->toAngle);
        edge.arc->reverse = !edge.arc->reverse;
    }
}

}  // namespace

std::vector<SVGEdge> withRingHolesTurned(std::span<const SVGEdge> edges) {
    std::vector<SVGEdge> out(edges.begin(), edges.end());
    std::optional<SVGEdge::Arc> outer;
    for (std::size_t first = 0, end; first < out.size(); first = end) {
        end = first + 1;
        while (end < out.size() && joins(out[end - 1].to, out[end].from)) ++end;
        const std::span run = std::span(out).subspan(first, end - first);
        const std::optional<SVGEdge::Arc> ellipse = wholeEllipseOf(run);
        if (ellipse && outer && ellipse->centre == outer->centre && ellipse->rx <= outer->rx &&
            ellipse->ry <= outer->ry && ellipse->reverse == outer->reverse) {
            turn(run);
            // A turned hole completes its pair: of three nested ellipses that turn alike, the
            // second is turned and the third becomes a new outer one.
            outer.reset();
        } else {
            outer = ellipse;
        }
    }
    return out;
}

void roundedRectOutline(SVGBuilder& out, PointF topLeft, PointF bottomRight, CornerRadii radii) {
    const auto [left, top] = topLeft;
    const auto [right, bottom] = bottomRight;
    const auto sideAndCorner = [&](PointF sideEnd, int radius, PointF cornerEnd) {
        (out << " L").coor(sideEnd);
        if (radius > 0) (out << " A" << radius << "," << radius << " 0 0 1 ").coor(cornerEnd);
    };
    // The outline runs clockwise from the lower end of the left side, so the last corner ends on
    // this point, even with a radius of 0. Radii are not clamped: two that together exceed their
    // side make the path double back.
    const PointF start = {left, bottom - radii.bottomLeft};

    (out << "M").coor(start);
    sideAndCorner({left, top + radii.topLeft}, radii.topLeft, {left + radii.topLeft, top});
    sideAndCorner({right - radii.topRight, top}, radii.topRight, {right, top + radii.topRight});
    sideAndCorner({right, bottom - radii.bottomRight}, radii.bottomRight, {right - radii.bottomRight, bottom});
    sideAndCorner({left + radii.bottomLeft, bottom}, radii.bottomLeft, start);
}

void roundedRectPath(SVGBuilder& out, SVGId id, PointF topLeft, PointF bottomRight, CornerRadii radii) {
    out.tag("path", id) << " d='";
    roundedRectOutline(out, topLeft, bottomRight, radii);
    (out << "'").close();
}

}  // namespace zovella
