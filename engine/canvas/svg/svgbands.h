#pragma once

#include <vector>

#include "engine/canvas/color.h"

class LineObj;

namespace zovella {

/// The area between two lines, which are sampled at whole steps.
struct BandRequest {
    LineObj *line1 = nullptr, *line2 = nullptr;
    /// Where the second line's value is at least the first's, and where it is less; then the same for flagged segments.
    Color colors[2] = {}, flaggedColors[2] = {};
    int firstStep = 1, endStep = 0;  ///< The steps wanted, without `endStep`.
    int count = 0;                   ///< The number of samples that the lines have.
    int positionOffset = 0, valueOffset = 0;
    int limit = 0;        ///< Values are kept between 0 and this.
    int valueExtent = 0;  ///< The canvas's size along the values, in pixels.
};

/// A polygon of one colour, in canvas coordinates.
struct Band {
    std::vector<double> positions, values;
    Color color = kClear;
};

/// One simplified polygon for each unbroken run of steps of one colour.
std::vector<Band> traceBands(const BandRequest& request);

}  // namespace zovella
