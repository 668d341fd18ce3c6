#pragma once

#include <zovella/constants.h>

#include <span>
#include <utility>
#include <vector>

#include "engine/kel/views.h"
#include "engine/xy/reducer.h"

namespace zovella {

/// The x values of a layer's items: a list, a range over which they are spread, or else 0, 1, 2 and so on.
class XPositions {
public:
    void setValues(std::vector<double> values) {
        values_ = std::move(values);
        start_ = end_ = NoValue;
    }
    void setRange(double start, double end) {
        values_.clear();
        start_ = kel::dataValue(start);
        end_ = kel::dataValue(end);
    }

    std::span<const double> values() const { return values_; }
    bool hasRange() const { return start_ != NoValue && end_ != NoValue; }
    double start() const { return start_; }
    double end() const { return end_; }
    bool isEnumerated() const { return values_.empty() && start_ == NoValue && end_ == NoValue; }

    double at(int item, int pointCount) const {
        if (!values_.empty()) return kel::valueAt(values_, item);
        if (!hasRange()) return item;
        if (pointCount != 1) return (end_ - start_) * item / (pointCount - 1) + start_;
        return item == 0 ? (start_ + end_) * 0.5 : NoValue;
    }

    /// `at` for the items from `first` on, a step of `step` apart, one for each of `out`.
    void fill(int first, int step, int pointCount, std::span<double> out) const {
        if (values_.empty() && !hasRange()) {
            for (double& x : out) x = std::exchange(first, first + step);
        } else {
            for (double& x : out) x = at(std::exchange(first, first + step), pointCount);
        }
    }

    double reduce(Reducer reducer, int pointCount) const {
        if (!values_.empty()) return reducer.fold(reducer.identity(), values_);
        if (hasRange()) return reducer(start_, end_);
        return pointCount > 0 ? reducer(0, pointCount - 1) : reducer.identity();
    }

private:
    std::vector<double> values_;
    double start_ = NoValue, end_ = NoValue;
};

}  // namespace zovella
