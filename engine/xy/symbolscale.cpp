/*
 * Works out how large the symbol of a single item is drawn. `ItemMapping` gathers the axis
 * mappings and the depth offset of one data set. `SymbolScale` uses the mappings to turn an entry
 * of its value lists into pixels, and also serves the raw entries as template fields.
 */
#include "engine/xy/symbolscale.h"

#include <zovella/drawarea.h>

#include <cmath>

#include "engine/kel/convert.h"
#include "engine/xy/layerimpl.h"

namespace zovella {

ItemMapping::ItemMapping(const LayerImpl& layer, const DataSetImpl& dataSet)
    : x(layer.xMapping()), y(layer.yMapping(dataSet.getUseYAxis())), swapped(layer.frame().swapped) {
    const Point slice = layer.frame().depthSlice(layer.data().count());
    offset = layer.frame().recede({slice.x * dataSet.index(), slice.y * dataSet.index()});
}

std::optional<int> SymbolScale::Dimension::measure(int item, PointF value, const ItemMapping& mapping) const {
    if (!has(item)) return std::nullopt;
    const double z = values[item];
    // A missing value shrinks the symbol to 0, whereas an item past the end of the list is left
    // unmeasured.
    if (z == NoValue) return 0;

    // The size is centred on the item's own value, so on an axis that isn't linear the same `z`
    // gives different pixels at different places.
    const auto span = [z](const CoorMapping& axis, double centre) -> double {
        return axis.coor(centre + 0.5 * z) - axis.coor(centre - 0.5 * z);
    };
    const double pixels = type == kXAxisScale   ? span(mapping.x, value.x)
                          : type == kYAxisScale ? span(mapping.y, value.y)
                                                : z;
    return kel::roundPixels(std::abs(pixels));
}

Size SymbolScale::sizeOf(int item, PointF value, const ItemMapping& mapping, Size natural) const {
    if (!x.has(item) && !y.has(item)) return natural;

    const std::optional<int> alongX = x.measure(item, value, mapping), alongY = y.measure(item, value, mapping);
    // A dimension without an entry copies the other. The return above ensures that at least one
    // has an entry.
    const Size size{alongX ? *alongX : *alongY, alongY ? *alongY : *alongX};
    return mapping.swapped ? Size{size.height, size.width} : size;
}

std::optional<double> SymbolScale::field(std::string_view name, int item) const {
    // `has` checks just the upper end, so negative items must be turned away before it is asked.
    if (item < 0 || (name != "z" && name != "zx" && name != "zy")) return std::nullopt;
    const Dimension& dimension = name == "zx" || (name == "z" && x.has(item)) ? x : y;
    return dimension.has(item) ? dimension.values[item] : 0;
}

}  // namespace zovella
