#pragma once

#include <vector>

class XYChart;

namespace zovella {

class LayerData;

/// The items of a layer that lie within the range of the x axis, sorted by pixel position.
class NearestItems {
public:
    NearestItems(const LayerData& data, XYChart& chart);

    /// The item nearest to a position, the lower one of two equally near; -1 when there is none.
    int find(double xCoor) const;

private:
    struct Entry {
        double coor;
        int item;
    };
    std::vector<Entry> entries_;
};

}  // namespace zovella
