#include "engine/canvas/svg/svgregion.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/svg/svgbuilder.h"
#include "engine/canvas/svg/svgshape.h"
#include "engine/kel/angle.h"
#include "engine/kel/clipping.h"

namespace zovella {
namespace {

/// Ends that are this near belong to one run of edges, as the path writer joins them. Infinite ends join where they
/// are alike, as the picture's do.
bool joins(PointF end, PointF start) {
    return end == start || (std::abs(end.x - start.x) <= kJoinTolerance && std::abs(end.y - start.y) <= kJoinTolerance);
}

bool hasArc(std::span<const SVGEdge> run) {
    return std::ranges::any_of(run, [](const SVGEdge& edge) { return edge.arc.has_value(); });
}

/// Some viewers find the curve of a wider arc from its ends with too little precision, and draw it well off.
constexpr int kWidestPlacedArc = 1 << 14;
/// How far the lines that stand for an arc may stray from it, in pixels.
constexpr double kArcTolerance = 0.05;

/// Viewers draw an arc without a radius as the line between its ends, which the picture's ellipse may pass beyond.
bool isPlacedArc(const SVGEdge::Arc& arc) {
    return arc.rx > 0 && arc.ry > 0 && arc.rx <= kWidestPlacedArc && arc.ry <= kWidestPlacedArc;
}

/// Whether every point of the arcs and lines of `run` lies where viewers place it exactly.
bool isPlacedExactly(std::span<const SVGEdge> run) {
    return std::ranges::all_of(run, [](const SVGEdge& edge) {
        if (edge.arc && !isPlacedArc(*edge.arc)) return false;
        const double bulge = edge.arc ? 2.0 * std::max(edge.arc->rx, edge.arc->ry) : 0;
        const auto near = [&](PointF p) {
            return std::abs(p.x) + bulge <= kFarthestCoordinate && std::abs(p.y) + bulge <= kFarthestCoordinate;
        };
        return near(edge.from) && near(edge.to);
    });
}

/// Whether the ellipse of every arc of `run` lies within `region`.
bool arcsLieWithin(std::span<const SVGEdge> run, Rect region) {
    return std::ranges::all_of(run, [&](const SVGEdge& edge) {
        if (!edge.arc) return true;
        const SVGEdge::Arc& arc = *edge.arc;
        return arc.centre.x - arc.rx >= region.left && arc.centre.x + arc.rx <= region.right &&
               arc.centre.y - arc.ry >= region.top && arc.centre.y + arc.ry <= region.bottom;
    });
}

bool overlaps(std::initializer_list<PointF> points, Rect region) {
    const auto [left, right] = std::ranges::minmax(points | std::views::transform(&PointF::x));
    const auto [top, bottom] = std::ranges::minmax(points | std::views::transform(&PointF::y));
    return right >= region.left && left <= region.right && bottom >= region.top && top <= region.bottom;
}

/// Follows an arc with straight lines, closely within `region`. A piece of it that lies wholly outside goes by the
/// corner where the tangents at its ends meet, so that the lines keep to the same side of every point within `region`.
class ArcAsLines {
public:
    ArcAsLines(const SVGEdge& edge, Rect region, std::vector<PointF>& points)
        : centre_(edge.arc->centre), rx_(edge.arc->rx), ry_(edge.arc->ry), region_(region), points_(points) {
        const double from = kel::toRadians(edge.arc->fromAngle), sweep = edge.arc->reverse ? -1 : 1;
        const double span = kel::toRadians(kel::normalizeDegrees(sweep * (edge.arc->toAngle - edge.arc->fromAngle)));
        if (rx_ == 0 || ry_ == 0) {
            followFlat(from, sweep, span, edge.to);
            return;
        }
        // Pieces of at most a quarter of the ellipse, whose tangents meet near it.
        const int pieces = std::max(1, static_cast<int>(std::ceil(span / (kel::pi / 2))));
        PointF start = edge.from;
        for (int i = 1; i <= pieces; ++i) {
            const double a = from + sweep * span * (i - 1) / pieces, b = from + sweep * span * i / pieces;
            const PointF end = i == pieces ? edge.to : at(b);
            follow(a, b, start, end);
            start = end;
        }
    }

private:
    PointF at(double angle) const { return centre_ + PointF{rx_ * std::sin(angle), -ry_ * std::cos(angle)}; }

    void follow(double a, double b, PointF start, PointF end) {
        const double half = std::abs(b - a) / 2, middle = (a + b) / 2;
        const PointF corner = centre_ + PointF{rx_ * std::sin(middle), -ry_ * std::cos(middle)} / std::cos(half);
        if (!overlaps({start, corner, end}, region_)) {
            points_.push_back(corner);
        } else if (const double sag = 2 * std::pow(std::sin(half / 2), 2); std::max(rx_, ry_) * sag > kArcTolerance) {
            const PointF onArc = at(middle);
            follow(a, middle, start, onArc);
            follow(middle, b, onArc, end);
            return;
        }
        points_.push_back(end);
    }

    /// The picture draws each piece of a flat ellipse between its top and bottom as the line between its ends.
    void followFlat(double from, double sweep, double span, PointF end) {
        const double start = sweep * from;
        for (double pole = std::floor(start / kel::pi + 1) * kel::pi; pole < start + span; pole += kel::pi)
            points_.push_back(at(sweep * pole));
        points_.push_back(end);
    }

    PointF centre_;
    double rx_, ry_;
    Rect region_;
    std::vector<PointF>& points_;
};

/// `run` with each of its arcs followed by straight lines.
std::vector<SVGEdge> straightened(std::span<const SVGEdge> run, Rect region) {
    std::vector<SVGEdge> out;
    std::vector<PointF> points;
    for (const SVGEdge& edge : run) {
        if (!edge.arc || !isFinite(edge.from) || !isFinite(edge.to)) {
            out.push_back({edge.from, edge.to, edge.color, std::nullopt});
            continue;
        }
        points.assign(1, edge.from);
        ArcAsLines(edge, region, points);
        for (std::size_t i = 1; i < points.size(); ++i)
            out.push_back({points[i - 1], points[i], edge.color, std::nullopt});
    }
    return out;
}

void addCutPolygon(std::vector<SVGEdge>& out, std::span<const SVGEdge> run, Rect region, std::vector<PointF>& scratch) {
    std::vector<PointF> corners;
    const auto add = [&](PointF corner) {
        // The picture fills towards an infinite corner as towards the one that its scan conversion puts it at.
        if (isFinite(corner = farOff(corner))) corners.push_back(corner);
    };
    for (const SVGEdge& edge : run) add(edge.from);
    if (!joins(run.back().to, run.front().from)) add(run.back().to);
    clipPolygon(corners, region, scratch);
    for (std::size_t i = 0; i < corners.size(); ++i)
        out.push_back({corners[i], corners[(i + 1) % corners.size()], run.front().color, std::nullopt});
}

}  // namespace

bool isPlacedAsItIs(std::span<const SVGEdge> edges, Rect region, bool wholeArcs) {
    if (wholeArcs && !arcsLieWithin(edges, region)) return false;
    return std::ranges::all_of(edges, [&](const SVGEdge& edge) {
        return isWithin(edge.from, region) && isWithin(edge.to, region) && (!edge.arc || isPlacedArc(*edge.arc));
    });
}

bool isFinite(PointF p) { return std::isfinite(p.x) && std::isfinite(p.y); }

PointF clampedTo(PointF p, Rect region) {
    return {std::clamp<double>(p.x, region.left, region.right), std::clamp<double>(p.y, region.top, region.bottom)};
}

std::vector<SVGEdge> edgesWithin(std::span<const SVGEdge> edges, Rect region, bool area, bool wholeArcs) {
    std::vector<SVGEdge> out;
    std::vector<PointF> scratch;
    for (std::size_t first = 0, end; first < edges.size(); first = end) {
        end = first + 1;
        while (end < edges.size() && joins(edges[end - 1].to, edges[end].from)) ++end;
        std::span run = edges.subspan(first, end - first);
        std::vector<SVGEdge> lines;
        if (hasArc(run)) {
            // Moving the ends of an arc bends it into another curve, so the lines that follow it are cut instead.
            if (isPlacedExactly(run) && (!wholeArcs || arcsLieWithin(run, region))) {
                out.insert(out.end(), run.begin(), run.end());
                continue;
            }
            lines = straightened(run, region);
            run = lines;
        }
        if (area) {
            addCutPolygon(out, run, region, scratch);
        } else {
            for (const SVGEdge& edge : run)
                if (const auto part = clipSegment(edge.from, edge.to, region))
                    out.push_back({part->first, part->second, edge.color, std::nullopt});
        }
    }
    return out;
}

}  // namespace zovella
