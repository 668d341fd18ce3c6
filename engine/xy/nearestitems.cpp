/*
 * Maps the items within the x axis range to pixel positions once, sorts them, and then answers
 * each nearest-item query by binary search. The entries are a snapshot: a later change of scale
 * does not reach them.
 */
#include "engine/xy/nearestitems.h"

#include <zovella/axis.h>
#include <zovella/xychart.h>

#include <algorithm>
#include <cmath>

#include "engine/xy/layerdata.h"

namespace zovella {

NearestItems::NearestItems(const LayerData& data, XYChart& chart) {
    // A reversed axis may have its minimum above its maximum.
    const auto [low, high] = std::minmax({chart.xAxis()->getMinValue(), chart.xAxis()->getMaxValue()});
    for (int item = 0; item < data.pointCount(); ++item) {
        const double x = data.x(item);
        // The negated test also drops NaN, which fails both comparisons.
        if (x == NoValue || !(x >= low && x <= high)) continue;
        if (const double coor = chart.getExactXCoor(x); !std::isnan(coor)) entries_.push_back({coor, item});
    }
    std::ranges::stable_sort(entries_, {}, &Entry::coor);
}

int NearestItems::find(double xCoor) const {
    if (entries_.empty() || kel::dataValue(xCoor) == NoValue) return -1;
    const auto after = std::ranges::lower_bound(entries_, xCoor, {}, &Entry::coor);
    if (after == entries_.end()) return entries_.back().item;
    if (after == entries_.begin()) return after->item;
    const Entry& before = after[-1];
    // At 12 between 10 and 14 both distances are 2, so the lower item wins.
    return xCoor - before.coor > after->coor - xCoor ? after->item : before.item;
}

}  // namespace zovella
