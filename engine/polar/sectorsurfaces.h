#pragma once

#include "engine/polar/sectorimpl.h"

// Drawing the three kinds of surface of a sector, with its shading. The sector's colour must be the canvas's main one.

namespace zovella {

/// The radial edge that a face lacks because the rest of the face lies beyond it.
enum class OpenEdge { kNone, kStart, kEnd };

/// Draws the part of the top face within `arc`, which may be `kWholePie`.
void paintTopFace(DrawArea& canvas, const SectorImpl& sector, PieArc arc, OpenEdge openEdge);

/// Draws the wall under an arc of the rim or of the hole.
void paintCurvedWall(DrawArea& canvas, const SectorImpl& sector, PieArc arc, PieRadii radii);

/// Draws the wall under the radial edge at `angle`.
void paintSideWall(DrawArea& canvas, const SectorImpl& sector, double angle);

}  // namespace zovella
