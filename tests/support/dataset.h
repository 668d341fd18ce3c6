#pragma once

#include <vector>

namespace zovella::test {

/// The first `count` values that a data set of the engine or of the wrappers gives, `NoValue` where it has none.
template <class DataSet>
std::vector<double> valuesOf(const DataSet& dataSet, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(dataSet.getValue(i));
    return values;
}

}  // namespace zovella::test
