#include "engine/canvas/svg/svgreach.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/svg/svgbuilder.h"
#include "engine/kel/clipping.h"

namespace zovella {
namespace {

constexpr double kJoinTolerance = 1e-5;

/// Ends that are this near belong to one run of edges, as the path writer joins them. Infinite ends join where they
/// are alike, as the picture's do.
bool joins(PointF end, PointF start) {
    return end == start || (std::abs(end.x - start.x) <= kJoinTolerance && std::abs(end.y - start.y) <= kJoinTolerance);
}

bool hasArc(std::span<const SVGEdge> run) {
    return std::ranges::any_of(run, [](const SVGEdge& edge) { return edge.arc.has_value(); });
}

/// Whether every point of the arcs and lines of `run` lies where viewers place it exactly.
bool isPlacedExactly(std::span<const SVGEdge> run) {
    return std::ranges::all_of(run, [](const SVGEdge& edge) {
        const double bulge = edge.arc ? 2.0 * std::max(edge.arc->rx, edge.arc->ry) : 0;
        const auto near = [&](PointF p) {
            return std::abs(p.x) + bulge <= kFarthestCoordinate && std::abs(p.y) + bulge <= kFarthestCoordinate;
        };
        return near(edge.from) && near(edge.to);
    });
}

void addClampedArcs(std::vector<SVGEdge>& out, std::span<const SVGEdge> run, Rect reach) {
    // Moving the ends of an arc bends it into another curve, so an arc that viewers can draw stays as it is.
    if (isPlacedExactly(run)) {
        out.insert(out.end(), run.begin(), run.end());
        return;
    }
    for (SVGEdge edge : run) {
        if (!isFinite(edge.from) || !isFinite(edge.to)) continue;
        edge.from = clampedTo(edge.from, reach);
        edge.to = clampedTo(edge.to, reach);
        out.push_back(edge);
    }
}

void addCutPolygon(std::vector<SVGEdge>& out, std::span<const SVGEdge> run, Rect reach, std::vector<PointF>& scratch) {
    std::vector<PointF> corners;
    const auto add = [&](PointF corner) {
        if (isFinite(corner = farOff(corner))) corners.push_back(corner);
    };
    for (const SVGEdge& edge : run) add(edge.from);
    if (!joins(run.back().to, run.front().from)) add(run.back().to);
    clipPolygon(corners, reach, scratch);
    for (std::size_t i = 0; i < corners.size(); ++i)
        out.push_back({corners[i], corners[(i + 1) % corners.size()], run.front().color, std::nullopt});
}

}  // namespace

Rect reachAround(Size size) {
    const int margin = 4 * std::max({size.width, size.height, 1});
    return {-margin, -margin, size.width + margin, size.height + margin};
}

bool isFinite(PointF p) { return std::isfinite(p.x) && std::isfinite(p.y); }

PointF clampedTo(PointF p, Rect reach) {
    return {std::clamp<double>(p.x, reach.left, reach.right), std::clamp<double>(p.y, reach.top, reach.bottom)};
}

std::vector<SVGEdge> edgesWithin(std::span<const SVGEdge> edges, Rect reach, bool area) {
    std::vector<SVGEdge> out;
    std::vector<PointF> scratch;
    for (std::size_t first = 0, end; first < edges.size(); first = end) {
        end = first + 1;
        while (end < edges.size() && joins(edges[end - 1].to, edges[end].from)) ++end;
        const std::span run = edges.subspan(first, end - first);
        if (hasArc(run)) {
            addClampedArcs(out, run, reach);
        } else if (area) {
            addCutPolygon(out, run, reach, scratch);
        } else {
            for (const SVGEdge& edge : run)
                if (const auto part = clipSegment(edge.from, edge.to, reach))
                    out.push_back({part->first, part->second, edge.color, std::nullopt});
        }
    }
    return out;
}

}  // namespace zovella
