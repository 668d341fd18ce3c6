#pragma once

#include <zovella/constants.h>

#include <optional>
#include <string_view>
#include <vector>

#include "engine/xy/layerframe.h"

namespace zovella {

class DataSetImpl;
class LayerImpl;

/// Where the items of one data set of a line layer lie. In 3D each data set has its own slice of the depth.
struct ItemMapping {
    ItemMapping(const LayerImpl& layer, const DataSetImpl& dataSet);

    PointF exactPosition(PointF value) const {
        return PointF{x.exactCoor(value.x), y.exactCoor(value.y)} + toPointF(offset);
    }
    /// Without the offset.
    Point frontPixel(PointF value) const { return {x.coor(value.x), y.coor(value.y)}; }

    CoorMapping x, y;
    Point offset;
    bool swapped;
};

/// The sizes that `LineLayer::setSymbolScale` gives to the symbols of single items.
struct SymbolScale {
    struct Dimension {
        std::vector<double> values;
        ScaleType type = kPixelScale;

        bool has(int item) const { return item < std::ssize(values); }
        /// In pixels; nothing for an item without an entry.
        std::optional<int> measure(int item, PointF value, const ItemMapping& mapping) const;
    };

    /// The size on the canvas of the symbol of an item, given its x and y value and the symbol's own size, which is
    /// empty without a symbol.
    Size sizeOf(int item, PointF value, const ItemMapping& mapping, Size natural) const;
    /// The value of the template field "z", "zx" or "zy"; nothing for any other.
    std::optional<double> field(std::string_view name, int item) const;

    Dimension x, y;
};

}  // namespace zovella
