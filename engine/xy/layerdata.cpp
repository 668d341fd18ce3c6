/*
 * Combines the values of a layer's data sets into sums, stacked or percentage positions, and the
 * extent they take up on an axis. The loops over one item go through `setsAt`, whose index is
 * built on first use and marked stale when a data set is added or gets new values. Groups are
 * contiguous runs of data sets, so a group or a part of one is passed around as a range of
 * indexes.
 */
#include "engine/xy/layerdata.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zovella {

// New data sets join the last group, so group numbers never decrease along `sets_`; the binary
// search in `group` depends on that. A group must exist first, or the group number would be -1.
DataSetImpl& LayerData::add(LayerImpl& layer) {
    if (groupNames_.empty()) addGroup("");
    indexed_ = false;
    return *sets_.emplace_back(std::make_unique<DataSetImpl>(layer, count(), groupCount() - 1));
}

// The point count only grows: replacing 10 values with 4 leaves it at 10.
void LayerData::noteValuesOf(const DataSetImpl& dataSet) {
    pointCount_ = std::max(pointCount_, dataSet.size());
    indexed_ = false;
}

// Builds a counting index when all data sets are sparse. With three items and values at items 0, 2
// and 2, `itemStarts_` ends as 0, 1, 1, 3, so item 1 has no data sets and item 2 has the last two
// in the list.
void LayerData::indexSets() const {
    setList_.resize(sets_.size());
    std::iota(setList_.begin(), setList_.end(), 0);
    // Left empty, this tells `setsAt` to return the full list for every item.
    itemStarts_.clear();
    indexed_ = true;
    if (!std::ranges::all_of(sets_, &DataSetImpl::isSparse)) return;

    const auto itemOf = [&](int dataSet) { return sets_[dataSet]->firstStored(); };
    std::erase_if(setList_, [&](int dataSet) { return sets_[dataSet]->stored().empty(); });
    // The sort must be stable: data sets that share an item stay in ascending order, which the
    // binary search in the ranged `setsAt` needs.
    std::ranges::stable_sort(setList_, {}, itemOf);
    itemStarts_.resize(static_cast<std::size_t>(pointCount_) + 1);
    // Counting one place further on makes the running sum below give starts rather than ends.
    for (const int dataSet : setList_) ++itemStarts_[itemOf(dataSet) + 1];
    std::partial_sum(itemStarts_.begin(), itemStarts_.end(), itemStarts_.begin());
}

std::span<const int> LayerData::setsAt(int item) const {
    if (!indexed_) indexSets();
    if (itemStarts_.empty()) return setList_;
    if (item < 0 || item >= pointCount_) return {};
    return {setList_.begin() + itemStarts_[item], setList_.begin() + itemStarts_[item + 1]};
}

std::span<const int> LayerData::setsAt(int item, DataSetRange range) const {
    // A reversed range would otherwise put the end of the span before its beginning.
    if (range.empty()) return {};
    const auto all = setsAt(item);
    return {std::ranges::lower_bound(all, range.begin), std::ranges::lower_bound(all, range.end)};
}

DataSetRange LayerData::group(int group) const {
    if (group == kAllGroups) return {0, count()};
    const auto members = std::ranges::equal_range(sets_, group, {}, &DataSetImpl::group);
    if (members.empty()) return {count(), count()};
    return {(*members.begin())->index(), (*std::prev(members.end()))->index() + 1};
}

double LayerData::getAccValue(DataSetRange range, int item) const {
    double sum = 0;
    for (const int dataSet : setsAt(item, range))
        if (const double v = value(dataSet, item); v != NoValue) sum += isPercentage() ? std::abs(v) : v;
    return sum;
}

// Stops at the first value that is not 0. A result of 0 means that all values are missing, which
// callers must tell apart from -1.
int LayerData::countAllZero(DataSetRange range, int item) const {
    int zeros = 0;
    for (const int dataSet : setsAt(item, range)) {
        const double v = value(dataSet, item);
        if (v == NoValue) continue;
        if (v != 0) return -1;
        ++zeros;
    }
    return zeros;
}

double LayerData::grandTotal() const {
    if (grandTotal_ == NoValue) {
        grandTotal_ = 0;
        for (const auto& dataSet : sets_)
            for (const double v : dataSet->stored())
                if (v != NoValue) grandTotal_ += isPercentage() ? std::abs(v) : v;
    }
    return grandTotal_;
}

// Missing values leave here first, so `percentPosition` counts at least this one value and never
// divides by a count of 0.
double LayerData::position(const DataSetImpl& dataSet, int item) const {
    const double v = dataSet.getValue(item);
    if (v == NoValue) return NoValue;
    if (combineMethod_ == kStack) return stackedPosition(dataSet, item);
    return isPercentage() ? percentPosition(dataSet, item) : v;
}

// Positive and negative values stack apart, each away from 0. For 3, -2 and 4 in one group, the
// third data set is at 7 and the second at -2. `top` keeps its sign throughout, since only values
// of the same sign are added.
double LayerData::stackedPosition(const DataSetImpl& dataSet, int item) const {
    const auto below = setsAt(item, {group(dataSet.group()).begin, dataSet.index()});
    double top = dataSet.getValue(item);
    for (auto k = below.rbegin(); k != below.rend(); ++k)
        if (const double v = value(*k, item); v != NoValue && (v < 0) == (top < 0)) top += v;
    return top;
}

// Uses magnitudes: for 1, -3 and 4, the second data set ends at (1 + 3) * 100 / 8 = 50. Three
// zeros end at 33, 66 and 100 by integer division.
double LayerData::percentPosition(const DataSetImpl& dataSet, int item) const {
    struct Tally {
        double sum = 0;
        std::int64_t count = 0;

        void add(double v) {
            if (v == NoValue) return;
            sum += std::abs(v);
            ++count;
        }
    };
    const DataSetRange members = group(dataSet.group());
    const auto upToThis = setsAt(item, {members.begin, dataSet.index() + 1});
    Tally top;
    for (auto k = upToThis.rbegin(); k != upToThis.rend(); ++k) top.add(value(*k, item));
    Tally total = top;
    for (const int k : setsAt(item, {dataSet.index() + 1, members.end})) total.add(value(k, item));
    // Values that are all 0 share the height equally, in whole percent.
    return total.sum > 0 ? top.sum * 100 / total.sum : static_cast<double>(top.count * 100 / total.count);
}

std::vector<DataSetRange> LayerData::groupsOn(const Axis* axis) const {
    std::vector<DataSetRange> groups;
    for (int first = 0; first < count();) {
        const DataSetRange members = group(sets_[first]->group());
        if (sets_[first]->getUseYAxis() == axis) groups.push_back(members);
        // Jumps past the whole group, which contains `first`, so the loop always moves on.
        first = members.end;
    }
    return groups;
}

bool LayerData::showsPercentageOn(const Axis* axis) const { return isPercentage() && !groupsOn(axis).empty(); }

// In a stacked or percentage layer the first data set of a group decides the axis for the whole
// group; otherwise each data set counts by its own axis.
double LayerData::reduceY(const Axis* axis, Reducer reducer) const {
    if (combineMethod_ == kStack) return reduceStacks(axis, reducer);
    if (showsPercentageOn(axis)) return reducer(0, 100);
    double result = reducer.identity();
    for (const auto& dataSet : sets_)
        if (dataSet->getUseYAxis() == axis) result = reducer.fold(result, dataSet->stored());
    return result;
}

double LayerData::reduceStacks(const Axis* axis, Reducer reducer) const {
    const std::vector<DataSetRange> stacks = groupsOn(axis);
    double result = reducer.identity();
    for (int item = 0; item < pointCount_; ++item) {
        for (const DataSetRange stack : stacks) {
            double positive = 0, negative = 0;
            for (const int dataSet : setsAt(item, stack)) {
                const double v = sets_[dataSet]->getValue(item);
                if (v == NoValue) continue;
                result = reducer(result, v);
                (v < 0 ? negative : positive) += v;
            }
            // No value has been met so far, so there is nothing to extend.
            if (result == reducer.identity()) continue;
            // The sign tests keep the 0 of an empty sum out of the result. For a stack of -3 and
            // -5, a maximum stays at -3 instead of rising to 0, while a minimum goes on to -8.
            if (result > 0) result = reducer(result, positive);
            if (result < 0) result = reducer(result, negative);
        }
    }
    return result;
}

}  // namespace zovella
