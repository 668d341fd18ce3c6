#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/kel/convert.h"
#include "engine/xy/datasetimpl.h"
#include "engine/xy/reducer.h"
#include "engine/xy/xpositions.h"

namespace zovella {

/// The data sets from `begin` up to, but without, `end`.
struct DataSetRange {
    int begin = 0, end = 0;

    bool empty() const { return begin >= end; }
};

/// The data sets of a layer, their groups and x values, and the sums by which they are combined.
class LayerData {
public:
    /// As a group: every data set of the layer.
    static constexpr int kAllGroups = -1;

    /// Adds an empty data set to the last group, opening an unnamed one if there is none.
    DataSetImpl& add(LayerImpl& layer);
    void addGroup(std::string_view name) { groupNames_.emplace_back(name); }
    /// To be called when a data set has new values.
    void noteValuesOf(const DataSetImpl& dataSet);

    int count() const { return static_cast<int>(sets_.size()); }
    bool contains(int dataSet) const { return dataSet >= 0 && dataSet < count(); }
    DataSetImpl& operator[](int dataSet) const { return *sets_[dataSet]; }
    /// For loops over all data sets.
    auto begin() const { return sets_.begin(); }
    auto end() const { return sets_.end(); }

    /// The most items that any data set has had.
    int pointCount() const { return pointCount_; }
    /// `NoValue` when either index is out of range.
    double value(int dataSet, int item) const { return contains(dataSet) ? sets_[dataSet]->getValue(item) : NoValue; }
    /// In ascending order, the data sets that may have a value at an item: all of them, unless they are sparse. Loop
    /// over these, so that n bars of n colours cost n steps instead of n * n. Valid until the data changes.
    std::span<const int> setsAt(int item) const;
    std::span<const int> setsAt(int item, DataSetRange range) const;

    XPositions& xPositions() { return x_; }
    const XPositions& xPositions() const { return x_; }
    double x(int item) const { return x_.at(item, pointCount_); }

    int groupCount() const { return static_cast<int>(groupNames_.size()); }
    const std::string& groupName(int group) const { return groupNames_[group]; }
    /// The data sets of a group; without any, the empty range at `count()`.
    DataSetRange group(int group) const;

    int combineMethod() const { return combineMethod_; }
    void setCombineMethod(int method) { combineMethod_ = method; }
    bool isPercentage() const { return combineMethod_ == kPercentage; }

    /// The sum of the values at an item; of their magnitudes in a percentage layer.
    double getAccValue(DataSetRange range, int item) const;
    /// How many values at an item are 0, or -1 when one is neither 0 nor missing.
    int countAllZero(DataSetRange range, int item) const;
    /// The same sum over all items and data sets. It is computed once.
    double grandTotal() const;
    /// As `DataSet::getPosition`.
    double position(const DataSetImpl& dataSet, int item) const;

    /// Folds what the data sets on `axis` take up of it, stacked or as percentages where they are combined so.
    double reduceY(const Axis* axis, Reducer reducer) const;
    bool showsPercentageOn(const Axis* axis) const;

private:
    void indexSets() const;
    /// The groups whose first data set is on `axis`.
    std::vector<DataSetRange> groupsOn(const Axis* axis) const;
    double reduceStacks(const Axis* axis, Reducer reducer) const;
    double stackedPosition(const DataSetImpl& dataSet, int item) const;
    double percentPosition(const DataSetImpl& dataSet, int item) const;

    std::vector<std::unique_ptr<DataSetImpl>> sets_;
    std::vector<std::string> groupNames_;
    XPositions x_;
    int pointCount_ = 0;
    int combineMethod_ = kStack;
    mutable double grandTotal_ = NoValue;

    // What `setsAt` hands out. With sparse data sets the list is sorted by item, and item i starts at `itemStarts_[i]`.
    mutable std::vector<int> setList_, itemStarts_;
    mutable bool indexed_ = false;
};

/// The data set number by which labels and templates name all values of an item together.
inline constexpr int kAggregate = -1;
/// The number that names a data group in the same way. It also turns such a number back into the group, and
/// `kAggregate` into `LayerData::kAllGroups`.
constexpr int groupAsDataSet(int group) { return kel::saturate(-2 - std::int64_t{group}); }

/// What a template is filled for.
struct DataItem {
    int dataSet = kAggregate;
    int item = -1;  ///< Negative in a legend text.
    double value = 0;
};

}  // namespace zovella
