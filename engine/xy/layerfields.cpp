/*
 * Fills in the fields of label and legend templates, such as names, values and percentages, for
 * one item of a layer. Each family of fields is tried in turn; the first that knows the name
 * writes its replacement into the parser and returns true, which ends the search. Numbers come
 * from the layer's data, whose group sums the percentages are based on.
 */
#include "engine/xy/layerfields.h"

#include <zovella/axis.h>
#include <zovella/xychart.h>

#include <cmath>
#include <optional>

#include "engine/xy/layerimpl.h"

namespace zovella {

namespace {

/// Without a value, the share is undefined because the total is 0.
using Percent = std::optional<double>;

/// The fields of one item. Each `answer` function tries one family of them.
class Fields {
public:
    Fields(const LayerImpl& layer, ZVParser& parser, const DataItem& at)
        : layer_(layer), data_(layer.data()), parser_(parser), at_(at) {}

    // Claims every name that starts with the prefix, so the later functions never see one. An
    // index selects another data set's value at the same item; without one, the item's own value
    // is used.
    bool answerValue(const char* name) const {
        constexpr std::string_view kPrefix = "value";
        if (!std::string_view(name).starts_with(kPrefix)) return false;
        const int dataSet = getAttrIndex(name, kPrefix);
        return number(dataSet >= 0 ? data_.value(dataSet, at_.item) : at_.value);
    }

    bool answerDataSet(std::string_view name) const {
        // For a total, the name falls back to the first data set that has one.
        if (!data_.contains(at_.dataSet)) return name == "dataSetName" && text(firstDataSetName());
        if (name == "dataSet") return number(at_.dataSet);
        if (name == "dataSetName") return text(data_[at_.dataSet].getDataName());
        // A legend text has no item to accumulate at.
        if (at_.item < 0) return false;
        if (name == "accValue") return number(data_.getAccValue(groupUpToThis(), at_.item));
        return name == "accPercent" && percent(accumulatedPercent());
    }

    bool answerItem(std::string_view name) const {
        if (at_.item < 0) return false;
        if (name == "x") return number(data_.x(at_.item));
        if (name == "dataItem") return number(at_.item);
        if (name == "xLabel") return axisLabel(*layer_.chart()->xAxis());
        if (name == "x2Label") return axisLabel(*layer_.chart()->xAxis2());
        if (name == "totalValue") return number(groupTotal());
        if (name == "percent") return percent(percentOfGroup());
        return name == "gpercent" && percent(percentOf(data_.grandTotal()));
    }

    bool answerGroupOrLayer(std::string_view name) const {
        if (const int g = group(); g >= 0 && g < data_.groupCount()) {
            if (name == "dataGroup") return number(g);
            if (name == "dataGroupName") return text(data_.groupName(g).c_str());
        }
        return name == "layerId" && number(layer_.getLayerId());
    }

private:
    // Returns true so that callers can end a condition with it.
    bool number(double value, const char* defaultFormat = "") const {
        parser_.replaceNumber(*layer_.formatter(), value, defaultFormat);
        return true;
    }
    bool text(const char* value) const {
        parser_.replaceAttr(value);
        return true;
    }
    bool percent(Percent value) const { return value ? number(*value, "2") : text("[undef]"); }
    bool axisLabel(const Axis& axis) const {
        return text(axis.internalGetFormattedLabel(parser_.getFormatString(), data_.x(at_.item)));
    }

    const char* firstDataSetName() const {
        for (const auto& dataSet : data_)
            if (dataSet->hasName()) return dataSet->getDataName();
        return "";
    }

    // A number outside the data sets names a group or the whole layer: -2 gives group 0, -3 gives
    // group 1, and `kAggregate` gives `kAllGroups`.
    int group() const { return data_.contains(at_.dataSet) ? data_[at_.dataSet].group() : groupAsDataSet(at_.dataSet); }
    DataSetRange wholeGroup() const { return data_.group(group()); }
    // Needs a real data set in `at_`; `answerDataSet` checks this before using it.
    DataSetRange groupUpToThis() const { return {wholeGroup().begin, at_.dataSet + 1}; }
    double groupTotal() const { return data_.getAccValue(wholeGroup(), at_.item); }

    Percent percentOf(double total) const {
        if (total == 0) return std::nullopt;
        // A missing value stays missing instead of being scaled as a number.
        if (at_.value == NoValue) return NoValue;
        // The totals of a percentage layer are sums of magnitudes, so the value must be one too:
        // of -3 and 1, the first has 75 percent.
        return (data_.isPercentage() ? std::abs(at_.value) : at_.value) * 100 / total;
    }

    // In both of these, values that are all 0 have equal shares.

    Percent percentOfGroup() const {
        if (const double total = groupTotal(); total != 0) return percentOf(total);
        const int zeros = data_.countAllZero(wholeGroup(), at_.item);
        // A total of 0 can also come from values that cancel out, such as 5 and -5; the count is
        // then -1 and there is no meaningful share.
        if (at_.value != 0 || zeros < 0) return std::nullopt;
        // Four zeros get 25 percent each, while an aggregate covers them all and gets 100. Testing
        // for no zeros also prevents a division by 0.
        return zeros == 0 || at_.dataSet < 0 ? 100 : 100.0 / zeros;
    }

    Percent accumulatedPercent() const {
        const double total = groupTotal();
        if (total != 0) return data_.getAccValue(groupUpToThis(), at_.item) * 100 / total;
        const int zeros = data_.countAllZero(wholeGroup(), at_.item);
        if (zeros < 0) return std::nullopt;
        // The second of four zeros has accumulated 2 * 100 / 4 = 50 percent.
        return zeros == 0 ? 100 : data_.countAllZero(groupUpToThis(), at_.item) * 100.0 / zeros;
    }

    const LayerImpl& layer_;
    const LayerData& data_;
    ZVParser& parser_;
    const DataItem& at_;
};

}  // namespace

// Returns false, with nothing replaced, when no family knows the field.
bool answerLayerField(const LayerImpl& layer, ZVParser& parser, const char* field, const DataItem& item) {
    const Fields fields(layer, parser, item);
    const std::string_view name = field;
    return fields.answerValue(field) || fields.answerDataSet(name) || fields.answerItem(name) ||
           fields.answerGroupOrLayer(name);
}

}  // namespace zovella
