#pragma once

#include <span>
#include <vector>

#include "engine/kel/angle.h"
#include "engine/kel/geometry.h"

// Where the sectors of a pie lie. Angles are radians clockwise from 12 o'clock, unless they say otherwise.

namespace zovella {

inline constexpr double kFullTurn = 2 * kel::pi;
inline constexpr double kQuarterTurn = kel::pi / 2;

// A span stays strictly between nothing and a full turn, so that its two wrapped ends tell which of them it is near.
inline constexpr double kMinSpan = 1e-9;
inline constexpr double kMaxSpan = 6.28318530617958;

/// An angle reduced to one turn.
inline double wrapRadians(double angle) {
    const double rest = std::fmod(angle, kFullTurn);
    return rest < 0 ? rest + kFullTurn : rest;
}

/// The angles from `start` clockwise to `end`. It crosses 12 o'clock when `end` is the smaller one.
struct PieArc {
    double start = 0, end = 0;

    bool contains(double angle) const { return wrapRadians(angle - start) < wrapRadians(end - start); }
    double middle() const { return end <= start ? wrapRadians((start + end) * 0.5 + kel::pi) : (start + end) * 0.5; }

    friend constexpr bool operator==(PieArc, PieArc) = default;
};

/// The arc of a pie that has only one sector, and so no radial edges.
inline constexpr PieArc kWholePie{0, kFullTurn};

/// The half axes of an ellipse.
struct PieRadii {
    int x = 0, y = 0;
};

/// A run of sectors that leaves the centre as one piece.
struct ExplodeGroup {
    /// As both ends of the run: every sector by itself.
    static constexpr int kEachSector = -1;

    int first, last, distance;
};

/// The settings that shape a pie.
struct PieShape {
    Point center{150, 100};
    int radius = 70, innerRadius = 0;
    double startDegrees = 0;  ///< Less a full turn, and so negative, when the sectors run anticlockwise.
    double viewDegrees = 0;
    int depth = 0;
    std::vector<double> sectorDepths;
    bool shadowMode = false;
    std::vector<ExplodeGroup> explodeGroups;

    bool isClockwise() const { return startDegrees >= 0; }
};

/// What a sector itself adds to the shape.
struct SectorShare {
    double fraction = 0;
    int explodeDistance = 0;
};

/// Where one sector lies on the canvas, and how it is seen.
struct SectorGeometry {
    PieArc arc;
    Point center;  ///< Of the top face.
    PieRadii outer, inner;
    Point depth;             ///< From the top face to the bottom one.
    double front = kel::pi;  ///< The direction of the depth, which is the side nearest to the viewer.
    bool stepped = false;    ///< Whether the pie's sectors have heights of their own.
};

/// The geometry of each sector, in data order.
std::vector<SectorGeometry> layOutSectors(const PieShape& shape, std::span<const SectorShare> shares);

}  // namespace zovella
