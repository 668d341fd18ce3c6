#include "engine/xy/polygons.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace zovella {

namespace {

bool isLeftOf(PointF a, PointF b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

/// A polygon that starts at its leftmost corner and turns so that its inside is on the positive side of every edge.
class Ring {
public:
    explicit Ring(std::span<const PointF> polygon) : corners_(polygon.begin(), polygon.end()) {
        double area = 0;
        for (std::size_t i = 0; i < size(); ++i) area += cross(corner(i) - corner(0), edge(i));
        if (area < 0) std::ranges::reverse(corners_);
        std::ranges::rotate(corners_, std::ranges::min_element(corners_, isLeftOf));
    }

    std::size_t size() const { return corners_.size(); }
    std::size_t next(std::size_t i) const { return i + 1 < size() ? i + 1 : 0; }
    PointF corner(std::size_t i) const { return corners_[i]; }
    /// From corner i to the next.
    PointF edge(std::size_t i) const { return corners_[next(i)] - corners_[i]; }
    PointF edgeInto(std::size_t i) const { return edge(i > 0 ? i - 1 : size() - 1); }

private:
    std::vector<PointF> corners_;
};

constexpr std::size_t kNoEdge = SIZE_MAX;

/// A place on a ring: the fraction `t` of the way along an edge.
struct Place {
    std::size_t edge = 0;
    double t = 0;
};

/// Where two edges meet, as a fraction of each.
struct Meeting {
    double t;
    Place other;
};

/// Whether, after arriving along `in`, the way `other` bears further outwards than the way `own`.
bool bearsOutwards(PointF in, PointF own, PointF other) {
    const double ownTurn = cross(in, own), otherTurn = cross(in, other), between = cross(own, other);
    if (ownTurn > 0) return !(otherTurn > 0 && between >= 0);
    return otherTurn < 0 && (ownTurn == 0 || between < 0);
}

std::optional<Meeting> meet(const Ring& ring, std::size_t edge, const Ring& other, std::size_t otherEdge) {
    const PointF d = ring.edge(edge), o = other.edge(otherEdge), apart = other.corner(otherEdge) - ring.corner(edge);
    if (const double q = cross(d, o); q != 0) return Meeting{cross(apart, o) / q, {otherEdge, cross(apart, d) / q}};
    // Parallel edges matter only where they run against each other on one line, which makes a seam.
    if (cross(apart, d) != 0 || dot(d, o) >= 0) return std::nullopt;
    return Meeting{0, {otherEdge, -dot(apart, o) / dot(o, o)}};
}

/// The first place on the rest of an edge where the outline of the union goes over to the other ring.
std::optional<Meeting> findExit(const Ring& ring, Place at, const Ring& other, std::size_t justLeft) {
    std::optional<Meeting> first;
    const PointF d = ring.edge(at.edge);
    for (std::size_t i = 0; i < other.size(); ++i) {
        const std::optional<Meeting> m = i == justLeft ? std::nullopt : meet(ring, at.edge, other, i);
        if (!m || !(m->t >= at.t && m->t < (first ? first->t : 1) && m->other.t >= 0 && m->other.t < 1)) continue;
        const bool exits = m->t == 0 ? bearsOutwards(ring.edgeInto(at.edge), d, other.edge(i))
                                     : m->t != at.t && (m->other.t != 0 || cross(d, other.edge(i)) < 0);
        if (exits) first = m;
    }
    return first;
}

std::vector<PointF> boxAround(std::span<const PointF> a, std::span<const PointF> b) {
    PointF low = a.front(), high = low;
    for (const auto polygon : {a, b}) {
        for (const PointF p : polygon) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

}  // namespace

std::vector<PointF> mergeSimplePolygons(std::span<const PointF> a, std::span<const PointF> b) {
    if (a.empty()) return {b.begin(), b.end()};
    if (b.empty()) return {a.begin(), a.end()};

    const Ring ringA(a), ringB(b);
    const Ring *ring = &ringA, *other = &ringB;
    const bool sameStart = ringA.corner(0) == ringB.corner(0);
    if (sameStart ? cross(ringA.edge(0), ringB.edge(0)) < 0 : isLeftOf(ringB.corner(0), ringA.corner(0)))
        std::swap(ring, other);

    const PointF start = ring->corner(0);
    std::vector<PointF> outline;
    Place at;
    std::size_t justLeft = kNoEdge;
    // The outer boundary of two simple polygons is only a few times as long as theirs.
    for (std::size_t steps = 4 * (a.size() + b.size()); steps > 0; --steps) {
        if (const std::optional<Meeting> exit = findExit(*ring, at, *other, justLeft)) {
            if (exit->t != 0) outline.push_back(ring->corner(at.edge) + ring->edge(at.edge) * exit->t);
            justLeft = at.edge;
            at = exit->other;
            std::swap(ring, other);
        } else {
            at = {ring->next(at.edge), 0};
            justLeft = kNoEdge;
            outline.push_back(ring->corner(at.edge));
        }
        if (at.t == 0 && !outline.empty() && ring->corner(at.edge) == start) return outline;
    }
    // Rounding, or coordinates that are not finite, led the walk astray.
    return boxAround(a, b);
}

}  // namespace zovella
