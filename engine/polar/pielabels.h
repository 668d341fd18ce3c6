#pragma once

#include "engine/polar/sectorimpl.h"

// Placing and drawing the labels of a pie. The sectors have their geometry, their label texts and a complete style.

namespace zovella {

/// Lays a label out at the middle of its sector's rim.
void placeSectorLabel(SectorImpl& sector, DrawArea& canvas);

/// Moves the placed labels that have the side layout into a column on either side of the pie.
void arrangeSideLabels(const SectorList& sectors, const PieShape& shape, int topBound, int bottomBound);

/// Draws a placed label and its join line.
void paintSectorLabel(SectorImpl& sector, DrawArea& canvas);

}  // namespace zovella
