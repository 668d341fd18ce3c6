#pragma once

#include <optional>
#include <vector>

#include "engine/xy/areapainter.h"

namespace zovella {

/// The part of a band around one point, reaching halfway to its neighbours in the same run.
class AreaHotSpot {
public:
    /// Shares the strip between two columns between their hot spots.
    static void share(AreaColumn from, AreaHotSpot& fromSpot, AreaColumn to, AreaHotSpot& toSpot);

    /// Grows to take in the hot spot of the same item in another band.
    void unite(const AreaHotSpot& other);
    /// In layer terms; empty for a point without neighbours.
    std::vector<Point> outline() const;

private:
    // Here each top is the smaller coordinate.
    std::optional<AreaColumn> before_, point_, after_;
};

}  // namespace zovella
