#pragma once

#include "engine/polar/sectorimpl.h"

namespace zovella {

/// Draws the faces and walls of the sectors that are shown, from the back to the front.
void paintSectors(const SectorList& sectors, DrawArea& canvas);

}  // namespace zovella
