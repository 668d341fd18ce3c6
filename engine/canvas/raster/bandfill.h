#pragma once

#include "engine/canvas/color.h"

class LineObj;

namespace zovella {

class Surface;

/// The colours of a band between two lines.
struct BandColors {
    Color down, up;  ///< where the second line's value is the greater one, and where it is the smaller
};

/// Where a band between two lines lies on the surface.
struct BandPlacement {
    bool swapXY;      ///< positions are rows and values are columns, instead of the reverse
    int offset;       ///< the pixel of position 0
    int valueOffset;  ///< the pixel of value 0
    int count;        ///< the number of positions, of which the first is not painted
    int extent;       ///< values are limited to the range from 0 to this
};

/// Fills the band between two lines, with anti-aliased borders. `flagged` serves where either line flags its segment.
void fillBand(Surface& surface, LineObj& line1, LineObj& line2, BandColors normal, BandColors flagged,
              const BandPlacement& placement);

}  // namespace zovella
