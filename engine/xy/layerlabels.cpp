/*
 * Picks the label style for an item, going from the most specific setting to the most general. A
 * style that is switched off still wins its place, so a custom style can hide a single label.
 */
#include "engine/xy/layerlabels.h"

#include "engine/xy/layerdata.h"

namespace zovella {

LabelStyle* LayerLabels::findCustom(int dataSet, int item) {
    const auto found = custom_.find({dataSet, item});
    return found == custom_.end() ? nullptr : &found->second;
}

bool LayerLabels::hasCustom(int dataSet) const {
    // Keys sort by data set first, so the smallest possible item number leads to the data set's
    // first entry, if it has one.
    const auto first = custom_.lower_bound({dataSet, INT_MIN});
    return first != custom_.end() && first->first.first == dataSet;
}

LabelStyle& LayerLabels::choose(const LayerData& data, int dataSet, int item) {
    if (LabelStyle* custom = findCustom(dataSet, item)) return *custom;
    if (dataSet < 0) {
        LabelStyle* custom = findCustom(kAggregate, item);
        return custom ? *custom : aggregateStyle_;
    }
    if (!data.contains(dataSet) || !data[dataSet].label().isOn()) return dataStyle_;
    LabelStyle& own = data[dataSet].label();
    // The layer's text is stored in the data set's own style, so later changes to the layer's text
    // do not reach it.
    if (own.settings().text.empty()) own.setText(dataStyle_.getText());
    return own;
}

LabelStyle* LayerLabels::find(const LayerData& data, int dataSet, int item) {
    LabelStyle& style = choose(data, dataSet, item);
    return style.isOn() ? &style : nullptr;
}

bool LayerLabels::any(const LayerData& data, int dataSet) const {
    if (hasCustom(dataSet)) return true;
    if (dataSet < 0) return aggregateStyle_.isOn() || hasCustom(kAggregate);
    return dataStyle_.isOn() || (data.contains(dataSet) && data[dataSet].label().isOn());
}

}  // namespace zovella
