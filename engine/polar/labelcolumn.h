#pragma once

#include <cstdint>
#include <span>

namespace zovella {

/// The vertical extent of one label in a column.
struct ColumnLabel {
    std::int64_t top = 0, height = 0;
    std::int64_t shift = 0;  ///< How far it has been moved down.

    std::int64_t bottom() const { return top + height; }
};

/// Moves labels, given from the top down, so that they keep their order and do not overlap. Neighbours share the moving
/// about evenly. Those that don't fit between the bounds end up below the lower one.
void separateLabels(std::span<ColumnLabel> labels, int topBound, int bottomBound);

}  // namespace zovella
