#pragma once

#include <zovella/constants.h>

#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zovella {

/// A label format, or a condition on the formats after it.
struct AxisFormat {
    std::string text;  ///< The template, or the keyword of a condition.
    int filterId = 0;
    int labelSpan = 1;
    bool promoteFirst = false;
    double operand = NoValue;  ///< Only conditions have one.

    bool isCondition() const { return operand != NoValue; }
};

/// In a plan: no format wants the label.
inline constexpr int kNoFormat = -1;
/// In a plan: a format wanted the label, but a neighbour was too near.
inline constexpr int kCrowdedOut = INT_MAX;

/// The formats of an axis, in order of rank. See `Axis::setMultiFormat` and `Axis::setFormatCondition`.
class LabelFormats {
public:
    /// Replaces the one format, or appends once there are filters or conditions.
    void setFormat(std::string_view format);
    void addFormat(int filterId, std::string_view format, int labelSpan, bool promoteFirst);
    void addCondition(std::string_view condition, double operand);

    std::span<const AxisFormat> entries() const { return formats_; }

    /// For each label value, the index of its format among the entries, `kNoFormat` or `kCrowdedOut`.
    std::vector<int> getFormatPlan(std::span<const double> values) const;

private:
    std::vector<AxisFormat> formats_;
    bool multiFormat_ = false;
};

/// `values` with `NoValue` for each that the filter drops; empty when `filterId` names no filter.
std::vector<double> applyFilter(int filterId, std::span<const double> values);

/// The number of decimals that tells label values apart, or -1 when no one number suits them all.
int guessPrecision(std::span<const double> values, bool logScale);

}  // namespace zovella
