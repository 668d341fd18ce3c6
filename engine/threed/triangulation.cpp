#include "engine/threed/triangulation.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zovella {
namespace {

/// Twice the signed area of a triangle.
std::int64_t orient(const ScatteredPoint& p, const ScatteredPoint& q, const ScatteredPoint& r) {
    return std::int64_t{q.x - p.x} * (r.y - p.y) - std::int64_t{q.y - p.y} * (r.x - p.x);
}

/// The determinant that is positive when `d` lies inside the circle through a triangle of positive area.
template <class Number>
Number circleDeterminant(const ScatteredPoint& a, const ScatteredPoint& b, const ScatteredPoint& c,
                         const ScatteredPoint& d) {
    const auto norm = [](const ScatteredPoint& p) { return std::int64_t{p.x} * p.x + std::int64_t{p.y} * p.y; };
    const auto term = [&](const auto& p, const auto& q, const auto& r, const auto& s) {
        return static_cast<Number>(std::int64_t{p.x} * q.y - std::int64_t{p.y} * q.x) *
               static_cast<Number>(norm(r) - norm(s));
    };
    return term(a, b, c, d) - term(a, c, b, d) + term(a, d, b, c) + term(b, c, a, d) - term(b, d, a, c) +
           term(c, d, a, b);
}

// Doubles misjudge close points that lie some 2^26 from the origin, as they can outside a zoomed plot area, and the
// triangles then overlap. So the test is exact. Only for points on one circle, where either answer is sound, does the
// rounding of doubles choose the diagonal.
bool inCircle(const ScatteredPoint& a, const ScatteredPoint& b, const ScatteredPoint& c, const ScatteredPoint& d) {
    const auto exact = circleDeterminant<__int128>(a, b, c, d);
    return exact != 0 ? exact > 0 : circleDeterminant<double>(a, b, c, d) > 0;
}

/// The edges of the triangulation of two or more sorted points, by Guibas and Stolfi's divide and conquer.
///
/// An edge is a pair of spokes, one from either end. The spokes of a point form a ring, in which `next` turns towards
/// negative areas.
class Mesh {
public:
    using Spoke = int;

    explicit Mesh(std::span<const ScatteredPoint> points) : points_(points), spokeOf_(points.size(), kNone) {
        spokes_.reserve(6 * points.size());
        triangulate(0, static_cast<int>(points.size()) - 1);
    }

    Spoke spokeOf(int point) const { return spokeOf_[point]; }
    Spoke next(Spoke s) const { return spokes_[s].next; }
    int to(Spoke s) const { return spokes_[s].to; }

    /// Appends the triangles of which this edge joins the two lowest points.
    void addTrianglesAt(Spoke s, std::vector<Triangulation::Triangle>& triangles) const {
        const Spoke edge = s & ~1;
        const int a = from(edge), b = to(edge);
        // The test of the area tells a triangle from the outside of a triangular hull.
        if (const Spoke side = next(edge); to(side) > std::max(a, b) && to(next(twin(side))) == b)
            if (area(a, b, to(side)) < 0) triangles.push_back({a, b, to(side)});
        if (const Spoke side = prev(edge); to(side) > std::max(a, b) && to(prev(twin(side))) == b)
            if (area(a, b, to(side)) > 0) triangles.push_back({a, b, to(side)});
    }

private:
    static constexpr Spoke kNone = -1;

    struct Links {
        int to;
        Spoke next, prev;
    };

    /// The edge that the merge is about to make: its ends, and the spokes beside which it goes into their rings.
    struct Bridge {
        int left, right;
        Spoke after, before;
    };

    static Spoke twin(Spoke s) { return s ^ 1; }
    Spoke prev(Spoke s) const { return spokes_[s].prev; }
    int from(Spoke s) const { return to(twin(s)); }
    std::int64_t area(int p, int q, int r) const { return orient(points_[p], points_[q], points_[r]); }
    bool encircles(int a, int b, int c, int d) const {
        return inCircle(points_[a], points_[b], points_[c], points_[d]);
    }

    /// Joins two points, and gives the spoke from `a`. Each spoke follows the given one, or starts its point's ring.
    Spoke connect(int a, Spoke afterAtA, int b, Spoke afterAtB) {
        Spoke s = static_cast<Spoke>(spokes_.size());
        if (unused_.empty()) {
            spokes_.resize(spokes_.size() + 2);
        } else {
            s = unused_.back();
            unused_.pop_back();
        }
        link(s, a, b, afterAtA);
        link(twin(s), b, a, afterAtB);
        return s;
    }

    void link(Spoke s, int point, int farEnd, Spoke after) {
        if (after == kNone) {
            spokes_[s] = {farEnd, s, s};
            spokeOf_[point] = s;
        } else {
            spokes_[s] = {farEnd, next(after), after};
            spokes_[next(after)].prev = s;
            spokes_[after].next = s;
        }
    }

    void remove(Spoke edge) {
        for (const Spoke s : {edge, twin(edge)}) {
            if (spokeOf_[from(s)] == s) spokeOf_[from(s)] = next(s);
            spokes_[prev(s)].next = next(s);
            spokes_[next(s)].prev = prev(s);
        }
        unused_.push_back(edge & ~1);
    }

    void triangulate(int first, int last) {
        if (last - first > 2) {
            const int middle = first + (last - first) / 2;
            triangulate(first, middle);
            triangulate(middle + 1, last);
            merge(commonTangent(middle, middle + 1));
            return;
        }
        const Spoke upper = connect(last - 1, kNone, last, kNone);
        if (last - first == 1) return;
        const Spoke lower = connect(first, kNone, first + 1, upper);
        if (area(first, first + 1, last) != 0) connect(last, twin(upper), first, lower);
    }

    /// Walks along the hulls of two halves, from the points at which they face each other.
    Bridge commonTangent(int left, int right) const {
        Spoke e = spokeOf(left), f = spokeOf(right);
        // The rightmost and the leftmost point have all their edges within a half turn; the hull is where that ends.
        while (area(left, to(e), to(next(e))) < 0) e = next(e);
        while (area(right, to(prev(f)), to(f)) < 0) f = prev(f);

        for (bool moved = true; moved;) {
            moved = false;
            for (; area(from(e), from(f), to(next(e))) < 0; moved = true) e = twin(next(e));
            for (; area(from(e), from(f), to(prev(f))) < 0; moved = true) f = twin(prev(f));
        }
        return {from(e), from(f), e, f};
    }

    /// Removes the edges of one half that the next bridge would cross, from `candidate` on in the direction `turn`.
    /// Gives whether the edge that is left can form a triangle with the bridge.
    bool clearCandidates(const Bridge& bridge, Spoke& candidate, Spoke Links::*turn) {
        if (area(bridge.left, bridge.right, to(candidate)) <= 0) return false;
        while (true) {
            const Spoke following = spokes_[candidate].*turn;
            if (area(bridge.left, bridge.right, to(following)) <= 0 ||
                !encircles(bridge.left, bridge.right, to(candidate), to(following)))
                return true;
            remove(std::exchange(candidate, following));
        }
    }

    /// Stitches two halves together, from one common tangent to the other.
    void merge(Bridge bridge) {
        auto& [left, right, e, f] = bridge;
        while (true) {
            connect(left, e, right, prev(f));
            const bool leftValid = clearCandidates(bridge, e, &Links::prev);
            const bool rightValid = clearCandidates(bridge, f, &Links::next);
            if (!leftValid && !rightValid) return;
            if (!leftValid || (rightValid && encircles(right, to(e), left, to(f)))) {
                right = to(f);
                f = next(twin(f));
            } else {
                left = to(e);
                e = prev(twin(e));
            }
        }
    }

    std::span<const ScatteredPoint> points_;
    std::vector<Spoke> spokeOf_;
    std::vector<Links> spokes_;
    std::vector<Spoke> unused_;
};

}  // namespace

Triangulation::Triangulation(std::vector<ScatteredPoint> points) : points_(std::move(points)) {
    const auto position = [](const ScatteredPoint& p) { return p.x * (std::int64_t{1} << 32) + p.y; };
    std::ranges::stable_sort(points_, {}, position);
    points_.erase(std::ranges::unique(points_, {}, position).begin(), points_.end());
    if (points_.size() < 3) return;

    const Mesh mesh(points_);
    triangles_.reserve(2 * points_.size());
    neighbours_.reserve(6 * points_.size());
    neighbourStarts_.push_back(0);
    std::vector<Mesh::Spoke> forwards;
    for (int point = 0; point < std::ssize(points_); ++point) {
        forwards.clear();
        Mesh::Spoke s = mesh.spokeOf(point);
        do {
            neighbours_.push_back(mesh.to(s));
            if (mesh.to(s) > point) forwards.push_back(s);
            s = mesh.next(s);
        } while (s != mesh.spokeOf(point));
        neighbourStarts_.push_back(static_cast<int>(neighbours_.size()));

        // Of two triangles the later one decides the samples on their common edge, so the order is fixed.
        std::ranges::sort(forwards, {}, [&](Mesh::Spoke spoke) { return mesh.to(spoke); });
        for (const Mesh::Spoke spoke : forwards) mesh.addTrianglesAt(spoke, triangles_);
    }
}

}  // namespace zovella
