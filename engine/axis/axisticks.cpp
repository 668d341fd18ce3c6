// The labels of an axis, and the lists of its ticks.

#include <zovella/basechart.h>
#include <zovella/zvmltable.h>

#include <algorithm>

#include "engine/axis/axisimpl.h"
#include "engine/axis/axislabeler.h"
#include "engine/chart/formatter.h"
#include "engine/chart/zvparser.h"
#include "engine/kel/numeric.h"
#include "engine/kel/views.h"

namespace zovella {

void AxisImpl::setLabelFormat(const char* formatString) { formats_.setFormat(kel::textOf(formatString)); }

// Null means that no format has been set. Otherwise the pointer refers to text that formats_
// holds, and only for the first entry.
const char* AxisImpl::getLabelFormat() const {
    return formats_.entries().empty() ? nullptr : formats_.entries().front().text.c_str();
}

void AxisImpl::setMultiFormat(int filter1, const char* format1, int filter2, const char* format2, int labelSpan,
                              bool promoteFirst) {
    setMultiFormat(filter1, format1, labelSpan, promoteFirst);
    setMultiFormat(filter2, format2, labelSpan, promoteFirst);
}

void AxisImpl::setMultiFormat(int filter, const char* format, int labelSpan, bool promoteFirst) {
    formats_.addFormat(filter, kel::textOf(format), labelSpan, promoteFirst);
}

void AxisImpl::setFormatCondition(const char* condition, double operand) {
    formats_.addCondition(kel::textOf(condition), operand);
}

TextBox* AxisImpl::setLabels(StringArray labels) {
    const auto texts = kel::elements(chart_ ? chart_->filterData(labels) : labels);
    // Positions count from 0, so five labels give a scale from 0 to 4. An empty list leaves the
    // scale and the labels as they are.
    if (!texts.empty()) setEnumScale(0, static_cast<double>(texts.size() - 1));
    double position = 0;
    for (const char* text : texts) addLabel(position++, text);
    return &look_.labelStyle;
}

TextBox* AxisImpl::setLabels(DoubleArray labels, const char* formatString) {
    const auto values = kel::elements(chart_ ? chart_->filterData(labels) : labels);
    if (!values.empty()) setEnumScale(0, static_cast<double>(values.size() - 1));
    const std::string_view format = kel::textOf(formatString);
    LabelTemplate labelTemplate(*formatter_, format, labels_.majorTickInc());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto position = static_cast<double>(i);
        // A missing value still uses up its position: {10, NoValue, 30} labels 0 and 2 on a scale
        // from 0 to 2. The removal matters when an earlier call has put a label there.
        if (kel::dataValue(values[i]) == NoValue) {
            labels_.remove(position);
            continue;
        }
        AxisLabel label = AxisLabel::ofValue(values[i]);
        if (!format.empty()) label.setDirectedText(labelTemplate.formatLabel(values[i]));
        labels_.set(position, std::move(label));
    }
    return &look_.labelStyle;
}

void AxisImpl::addLabel(double pos, const char* label) { labels_.addAxisLabel(pos, kel::textOf(label)); }

void AxisImpl::setLabelStep(int majorTickStep, int minorTickStep, int majorTickOffset, int minorTickOffset) {
    labels_.thin(majorTickStep, minorTickStep, majorTickOffset, minorTickOffset);
}

void AxisImpl::layoutLabels() {
    zovella::layoutLabels(*this, labels_, formats_, *formatter_, look_.labelsRunAlongAxis());
}

ZVMLTable* AxisImpl::makeLabelTable() {
    // Indent and an offset of 0.5 are what getExtraTick() looks for, so that the first cell gets a
    // tick on its outer side too. Both are set before the layout so that it can take them into
    // account.
    setIndent(true);
    setTickOffset(0.5);
    layoutLabels();
    return labelTables_.emplace_back(tabulateLabels(*this, drawArea_)).get();
}

const char* AxisImpl::getLabel(double v) const {
    const AxisLabel* label = labels_.find(v);
    return label ? label->text.c_str() : nullptr;
}

// The value of a label found at v takes the place of v. A label without a value returns its text
// and ignores the options; where there is no label, v itself is formatted.
const char* AxisImpl::getFormattedLabel(double v, const char* options) const {
    if (const AxisLabel* label = labels_.find(v)) {
        if (label->value == NoValue) return label->text.c_str();
        v = label->value;
    }
    return formatter_->format(kel::textOf(options).empty() && lookLikeDate(v) ? fullDateFormat(v) : options, v);
}

// Unlike getFormattedLabel(), this returns null where there is no label, and without a format it
// prefers the text of the label to its value.
const char* AxisImpl::internalGetFormattedLabel(const char* format, double v) const {
    const AxisLabel* label = labels_.find(v);
    if (!label) return nullptr;
    const bool hasFormat = !kel::textOf(format).empty();
    if (label->value == NoValue || (!hasFormat && !label->text.empty())) return label->text.c_str();
    if (!hasFormat && lookLikeDate(label->value)) format = fullDateFormat(kel::roundToWhole(label->value));
    return formatter_->format(format, label->value);
}

const char* AxisImpl::formatAttr(ZVParser* parser, double v) const {
    const auto answer = [&](const char* name) {
        const std::string_view field = name;
        if (field == "value")
            parser->replaceNumber(*formatter_, v);
        else if (field == "label")
            parser->replaceAttr(internalGetFormattedLabel(parser->getFormatString(), v));
        else if (chart_)
            chart_->formatCustomAttr(parser, formatter_, 0, kel::roundToInt(v), name);
    };
    return parser->fill(formatter_, answer).c_str();
}

// Ticks shifted by half a step leave the outer side of one end label without a tick. This finds
// that label for placedTicks(): between 0 and 4, an offset of 0.5 gives 0 and one of -0.5 gives 4.
// Taking the smaller or larger limit also covers an axis whose limits are reversed.
double AxisImpl::getExtraTick() const {
    if (!indent_.value_or(false)) return NoValue;
    const double offset = getTickOffset();
    if (offset == 0.5) return std::min(getMinValue(), getMaxValue());
    if (offset == -0.5) return std::max(getMinValue(), getMaxValue());
    return NoValue;
}

bool AxisImpl::isListed(double position, const AxisLabel& label) const {
    return !(label.noTick && label.hidden) && isInRange(position);
}

DoubleArray AxisImpl::getTicks2(bool all) const {
    tickPositions_.clear();
    for (const auto& [position, label] : labels_)
        if (all || isListed(position, label)) tickPositions_.push_back(position);
    return kel::view(tickPositions_);
}

std::vector<AxisImpl::PlacedTick> AxisImpl::placedTicks() const {
    const double extra = getExtraTick();
    const double offset = offsetAsValue(tickOffset_);
    std::vector<PlacedTick> ticks;
    for (const auto& [position, label] : labels_) {
        if (label.noTick) continue;
        // With the extra tick at 0 and an offset of 0.5, -0.5 goes in just before 0.5; at 4 with
        // an offset of -0.5, 4.5 follows 3.5. The extra tick skips the range test.
        if (position == extra && offset > 0) ticks.push_back({extra - offset, false});
        if (isInRange(position + offset)) ticks.push_back({position + offset, label.minorTick});
        if (position == extra && offset < 0) ticks.push_back({extra - offset, false});
    }
    return ticks;
}

// The sign bit marks a minor tick: coordinate 120 comes out as INT_MIN + 120. The view refers to
// tickCoors_, which the next call overwrites.
IntArray AxisImpl::getTickCoors(bool withMinor) const {
    tickCoors_.clear();
    for (const auto [value, minor] : placedTicks())
        if (withMinor || !minor) tickCoors_.push_back(getCoor(value) | (minor ? INT_MIN : 0));
    return kel::view(tickCoors_);
}

// Hands out axis values, not pixels. Both arrays belong to the axis, and the next call replaces
// their contents.
int AxisImpl::getExactTickCoors(double** values, bool** isMinor) const {
    const std::vector<PlacedTick> ticks = placedTicks();
    tickValues_.resize(ticks.size());
    // std::vector<bool> packs its bits and has no bool* to give out, so the flags need a real
    // array.
    tickIsMinor_ = std::make_unique<bool[]>(ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        tickValues_[i] = ticks[i].value;
        tickIsMinor_[i] = ticks[i].minor;
    }
    *values = tickValues_.data();
    *isMinor = tickIsMinor_.get();
    return static_cast<int>(ticks.size());
}

}  // namespace zovella
