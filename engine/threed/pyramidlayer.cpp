#include "engine/threed/pyramidlayer.h"

#include <zovella/constants.h>

#include "engine/chart/zvparser.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

void setDistance(std::optional<int>& distance, int given) {
    if (given > PyramidLayerStyle::kNoDistance)
        distance = kel::limitPixels(given);
    else if (given != kNotGiven)
        distance.reset();
}

}  // namespace

PyramidSeries::PyramidSeries(BaseChart& owner)
    : chart(owner),
      centerLabel(owner.getRawDrawArea(), kCenter),
      leftLabel(owner.getRawDrawArea(), kRight),
      rightLabel(owner.getRawDrawArea(), kLeft) {}

PyramidLayerImpl::PyramidLayerImpl(PyramidSeries& series, int index, double value, std::string_view label)
    : series_(series),
      index_(index),
      value_(value),
      label_(label),
      color_(kDataColor + index),
      centerLabel_(series.centerLabel, labelFill()),
      leftLabel_(series.leftLabel, labelFill()),
      rightLabel_(series.rightLabel, labelFill()) {}

TextBoxTemplate::Fill PyramidLayerImpl::labelFill() const {
    return [this](const char* text) { return formatLabel(text, kEscapeNone); };
}

void PyramidLayerImpl::setColor(int color) {
    if (color != kAutoColor) color_ = color;
}

void PyramidLayerImpl::setJoinLine(int color, int width) {
    if (color != kAutoColor) joinLineColor_ = color;
    if (width >= 0) joinLineWidth_ = kel::limitPixels(width);
}

void PyramidLayerImpl::setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) {
    setDistance(pyramidGap_, pyramidGap);
    setDistance(pyramidMargin_, pyramidMargin);
    setDistance(textGap_, textGap);
}

void PyramidLayerImpl::setLayerGap(double layerGap) {
    layerGap_ = layerGap == NoValue ? std::nullopt : std::optional(layerGap > 0 ? layerGap : 0);
}

void PyramidLayerImpl::setLayerBorder(int color, int width) {
    if (color != kAutoColor) borderColor_ = color;
    if (width >= 0) borderWidth_ = kel::limitPixels(width);
}

PyramidLayerStyle PyramidLayerImpl::style() const {
    const PyramidLayerStyle& shared = series_.style;
    return {.layerGap = layerGap_.value_or(shared.layerGap),
            .borderColor = borderColor_.value_or(shared.borderColor),
            .borderWidth = borderWidth_.value_or(shared.borderWidth),
            .joinLineColor = joinLineColor_.value_or(shared.joinLineColor),
            .joinLineWidth = joinLineWidth_.value_or(shared.joinLineWidth),
            .pyramidGap = pyramidGap_.value_or(shared.pyramidGap),
            .pyramidMargin = pyramidMargin_.value_or(shared.pyramidMargin),
            .textGap = textGap_.value_or(shared.textGap)};
}

std::string PyramidLayerImpl::formatLabel(std::string_view text, int escapeMode) const {
    if (retired_) return {};
    const Formatter* formatter = series_.chart.getFormatter();
    ZVParser parser(text, escapeMode);
    return parser.fill(formatter, [&](const char* field) {
        const std::string_view name = field;
        if (name == "label" || name == "dataSetName")
            parser.replaceAttr(label_);
        else if (name == "value")
            parser.replaceNumber(*formatter, value_);
        else if (name == "percent")
            parser.replaceNumber(*formatter, series_.total > 0 ? 100 * value_ / series_.total : 0, "2");
        else if (name == "index" || name == "dataSet")
            parser.replaceNumber(*formatter, index_);
        else
            series_.chart.formatCustomAttr(&parser, formatter, -1, index_, field);
    });
}

}  // namespace zovella
