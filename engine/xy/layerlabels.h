#pragma once

#include <map>
#include <utility>

#include "engine/xy/labelstyle.h"

namespace zovella {

class LayerData;

/// The label styles of a layer, and the rule by which an item gets one of them.
class LayerLabels {
public:
    LabelStyle& dataStyle() { return dataStyle_; }
    LabelStyle& aggregateStyle() { return aggregateStyle_; }
    /// The style of one item alone, made if there is none. The data set may be `kAggregate` or `groupAsDataSet`.
    LabelStyle& custom(int dataSet, int item) { return custom_[{dataSet, item}]; }

    /// The style of an item, whose alignment may still be automatic; null when it has no label.
    LabelStyle* find(const LayerData& data, int dataSet, int item);
    /// False when `find` gives null for every item of a data set.
    bool any(const LayerData& data, int dataSet) const;

private:
    LabelStyle* findCustom(int dataSet, int item);
    bool hasCustom(int dataSet) const;
    LabelStyle& choose(const LayerData& data, int dataSet, int item);

    LabelStyle dataStyle_, aggregateStyle_;
    std::map<std::pair<int, int>, LabelStyle> custom_;
};

}  // namespace zovella
