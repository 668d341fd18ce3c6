#include "engine/polar/piepainter.h"

#include <zovella/drawarea.h>

#include "engine/polar/sectorsurfaces.h"

namespace zovella {
namespace {

/// One piece of a sector, with the angle between the viewer's side of the pie and its nearest point.
struct SectorSurface {
    /// In the order of painting at equal distance.
    enum Kind { kSideWall, kCurvedWall, kTopFace };

    Kind kind;
    double distance;
    const SectorImpl* sector;
    PieArc arc;        ///< A side wall stands at its start.
    PieRadii radii{};  ///< Of a curved wall.
    OpenEdge openEdge = OpenEdge::kNone;
};

constexpr double kFarthest = kel::pi;

bool isNearer(const SectorSurface& a, const SectorSurface& b) {
    constexpr double kTolerance = 1e-10;
    return std::abs(a.distance - b.distance) < kTolerance ? a.kind > b.kind : a.distance < b.distance;
}

double angleBetween(double a, double b) {
    const double angle = wrapRadians(a - b);
    return angle > kel::pi ? kFullTurn - angle : angle;
}

/// The half of an ellipse that faces `direction`.
PieArc halfFacing(double direction) {
    return {wrapRadians(direction - kQuarterTurn), wrapRadians(direction + kQuarterTurn)};
}

PieArc restOf(PieArc arc) { return {arc.end, arc.start}; }

/// Breaks one sector into its surfaces.
class SurfaceCollector {
public:
    SurfaceCollector(const SectorImpl& sector, bool opaque, std::vector<SectorSurface>& surfaces)
        : sector_(sector), g_(sector.geometry), opaque_(opaque), surfaces_(surfaces) {}

    void addAsSlice() {
        addTopFaces();
        if (isFlat()) return;
        addSideWall(g_.arc.start, wrapRadians(g_.arc.start - g_.front) < kel::pi);
        addSideWall(g_.arc.end, wrapRadians(g_.arc.end - g_.front - kel::pi) < kel::pi);
        addCurvedWalls(g_.outer, halfFacing(g_.front));
        if (hasHole()) addCurvedWalls(g_.inner, halfFacing(back()));
    }

    void addAsWholePie() {
        surfaces_.push_back({SectorSurface::kTopFace, 0, &sector_, kWholePie});
        if (isFlat()) return;
        const PieArc frontHalf = halfFacing(g_.front);
        addCurvedWall(g_.outer, frontHalf, true);
        addCurvedWall(g_.outer, restOf(frontHalf), false);
        if (!hasHole()) return;
        addCurvedWall(g_.inner, restOf(frontHalf), true);
        addCurvedWall(g_.inner, frontHalf, false);
    }

private:
    bool isFlat() const { return g_.depth == Point{}; }
    bool hasHole() const { return g_.inner.x > 0; }
    double back() const { return wrapRadians(g_.front + kel::pi); }

    double distanceOf(PieArc arc) const {
        // Among sectors of different heights, one that lies across the back may be hidden by either neighbour.
        constexpr double kMargin = 0.0001;
        if (g_.stepped && arc.contains(back()) && std::abs(arc.start - back()) > kMargin &&
            std::abs(back() - arc.end) > kMargin)
            return kFarthest;
        if (arc.contains(g_.front)) return 0;
        return std::min(angleBetween(g_.front, arc.start), angleBetween(g_.front, arc.end));
    }

    void addTopFace(PieArc arc, OpenEdge openEdge) {
        surfaces_.push_back({SectorSurface::kTopFace, distanceOf(arc), &sector_, arc, {}, openEdge});
    }

    /// A stepped face that is both the nearest and the farthest is cut in two, at 3 or 9 o'clock.
    void addTopFaces() {
        const PieArc arc = g_.arc;
        if (!g_.stepped || !arc.contains(g_.front) || !arc.contains(back())) return addTopFace(arc, OpenEdge::kNone);

        constexpr double kThreeQuarterTurn = 4.712388980384685;
        const bool frontFirst = wrapRadians(g_.front - arc.start) < wrapRadians(back() - arc.start);
        const PieArc between = frontFirst ? PieArc{g_.front, back()} : PieArc{back(), g_.front};
        const double cut = between.contains(kQuarterTurn) ? kQuarterTurn : kThreeQuarterTurn;
        addTopFace({arc.start, cut}, OpenEdge::kEnd);
        addTopFace({cut, arc.end}, OpenEdge::kStart);
    }

    // A wall that faces away shows only through a translucent sector, and then behind everything else.

    void addSideWall(double angle, bool facing) {
        if (!facing && opaque_) return;
        const double distance = facing ? angleBetween(g_.front, angle) : kFarthest;
        surfaces_.push_back({SectorSurface::kSideWall, distance, &sector_, {angle, angle}});
    }

    void addCurvedWall(PieRadii radii, PieArc arc, bool facing) {
        if (!facing && opaque_) return;
        surfaces_.push_back({SectorSurface::kCurvedWall, facing ? distanceOf(arc) : kFarthest, &sector_, arc, radii});
    }

    /// Cuts the sector's arc where the wall turns towards the viewer or away, which it does at most twice.
    void addCurvedWalls(PieRadii radii, PieArc facingHalf) {
        PieArc rest = g_.arc;
        bool facing = facingHalf.contains(rest.start);
        for (int cuts = 0; cuts < 2; ++cuts) {
            const double turn = facing ? facingHalf.end : facingHalf.start;
            if (!rest.contains(turn)) break;
            addCurvedWall(radii, {rest.start, turn}, facing);
            rest.start = turn;
            facing = !facing;
        }
        addCurvedWall(radii, rest, facing);
    }

    const SectorImpl& sector_;
    const SectorGeometry& g_;
    bool opaque_;
    std::vector<SectorSurface>& surfaces_;
};

void paint(const SectorSurface& surface, DrawArea& canvas) {
    const SectorImpl& sector = *surface.sector;
    sector.makeMainColor(canvas);
    switch (surface.kind) {
        case SectorSurface::kSideWall: return paintSideWall(canvas, sector, surface.arc.start);
        case SectorSurface::kCurvedWall: return paintCurvedWall(canvas, sector, surface.arc, surface.radii);
        case SectorSurface::kTopFace: return paintTopFace(canvas, sector, surface.arc, surface.openEdge);
    }
}

}  // namespace

void paintSectors(const SectorList& sectors, DrawArea& canvas) {
    std::vector<SectorSurface> surfaces;
    for (const auto& sector : sectors) {
        if (!sector->isShown()) continue;
        SurfaceCollector collector(*sector, canvas.isOpaque(sector->color), surfaces);
        if (sector->alone)
            collector.addAsWholePie();
        else
            collector.addAsSlice();
    }
    // Of two surfaces that tie, the earlier one is painted later, which decides the pixels of their common edge.
    std::ranges::stable_sort(surfaces, isNearer);
    std::for_each(surfaces.rbegin(), surfaces.rend(), [&](const SectorSurface& surface) { paint(surface, canvas); });
}

}  // namespace zovella
