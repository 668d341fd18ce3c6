#include "engine/polar/basemeterimpl.h"

#include <limits>
#include <optional>

#include "engine/chart/zvparser.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

using kel::limitPixels;

constexpr char kMinorMark = '-', kMicroMark = ':', kNoTickMark = '~', kEscapeMark = '\\';
constexpr std::string_view kAutoLabel = "^";
constexpr char kPlainFormat[] = "{value}";
constexpr int kMaxMajorTicks = 2000, kMaxMinorTicks = 10000, kMaxMicroTicks = 50000;

/// The step between ticks of one kind, of which there are at most `maxCount`; 0 when there are none.
double tickStep(double increment, double range, int maxCount) {
    if (increment == 0 || kel::dataValue(increment) == NoValue) return 0;
    return std::max(std::abs(increment), range / maxCount);
}

/// Adds `step`, and tells whether that led anywhere. Positions are exact map keys that callers look up, so they must
/// come from this repeated addition and not from a product.
bool advance(double& position, double step) {
    const double previous = std::exchange(position, position + step);
    return position > previous;
}

/// The ticks of a scale whose micro ticks run `microReach` past the minor or major tick they follow, or none when that
/// would write more than `maxMicroTicks` micro ticks into the map.
std::optional<std::map<double, std::string>> ticksReaching(double microReach, std::size_t maxMicroTicks, Interval range,
                                                           double major, double minor, double micro, bool circular) {
    const double margin = major * 0.0001;
    const double last = circular ? range.high - margin : range.high + margin;
    const auto endOfStep = [&](double from, double step) { return std::min(from + step, range.high) - margin; };

    std::map<double, std::string> ticks;
    // Overlapping runs write the positions of earlier runs again, so counting writes bounds the work, not only the map.
    std::size_t microWrites = 0;
    const auto addMicroTicks = [&](double from) {
        const double end = endOfStep(from, microReach);
        for (double at = from; microWrites <= maxMicroTicks && advance(at, micro) && at < end; ++microWrites)
            ticks.insert_or_assign(at, std::string{kMicroMark});
    };
    const auto addFinerTicks = [&](double from) {
        for (double at = from; at < endOfStep(from, major);) {
            if (at != from) ticks[at] = std::string{kMinorMark};
            addMicroTicks(at);
            if (!advance(at, minor)) break;
        }
    };
    for (double at = range.low; at <= last;) {
        ticks[at] = std::string(kAutoLabel);
        if (minor > 0) addFinerTicks(at);
        if (!advance(at, major)) break;
    }
    if (microWrites > maxMicroTicks) return std::nullopt;
    return ticks;
}

std::map<double, std::string> regularTicks(Interval range, double major, double minor, double micro, bool circular) {
    // Micro ticks fill a whole minor step, so where minor steps are longer than major ones the runs that start at
    // successive major ticks overlap. The clamped steps keep a scale to about kMaxMicroTicks micro ticks, but those
    // overlapping runs can write tens of millions; where they would write more, each run stops at the next major tick.
    if (minor > major)
        if (auto ticks = ticksReaching(minor, kMaxMicroTicks, range, major, minor, micro, circular))
            return std::move(*ticks);
    return *ticksReaching(std::min(minor, major), std::numeric_limits<std::size_t>::max(), range, major, minor, micro,
                          circular);
}

std::string labelForValue(const Formatter& formatter, std::string_view format, double value) {
    if (value == MinorTickOnly) return {kMinorMark};
    if (value == MicroTickOnly) return {kMicroMark};
    if (kel::dataValue(value) == NoValue) return {};
    const std::string text = formatValueTemplate(formatter, format, value);
    const bool signLooksLikeMark = text.starts_with(kMinorMark) && !format.starts_with(kMinorMark);
    return signLooksLikeMark ? kEscapeMark + text : text;
}

}  // namespace

MeterPointer* BaseMeterImpl::addPointer(double value, int fillColor, int edgeColor) {
    MeterPointer* pointer = adopt(createPointer());
    pointer->setPos(std::isnan(value) ? 0 : value);
    pointer->setColor(fillColor, edgeColor == kAutoColor ? fillColor : edgeColor);
    return pointer;
}

// The scale

bool BaseMeterImpl::setLimits(double lowerLimit, double upperLimit) {
    if (lowerLimit == upperLimit) return false;
    lowerLimit_ = lowerLimit;
    upperLimit_ = upperLimit;
    return true;
}

void BaseMeterImpl::setScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc,
                             double microTickInc) {
    if (!setLimits(lowerLimit, upperLimit)) return;
    const auto [low, high] = std::minmax(lowerLimit, upperLimit);
    const double major = tickStep(majorTickInc, high - low, kMaxMajorTicks);
    if (major == 0) return;
    labels_ = regularTicks({low, high}, major, tickStep(minorTickInc, high - low, kMaxMinorTicks),
                           tickStep(microTickInc, high - low, kMaxMicroTicks), isCircular());
}

void BaseMeterImpl::setScale(double lowerLimit, double upperLimit, StringArray labels) {
    if (!setLimits(lowerLimit, upperLimit)) return;
    std::vector<std::string> texts;
    for (const char* label : kel::elements(labels)) texts.emplace_back(kel::textOf(label));
    spreadLabels(texts);
}

void BaseMeterImpl::setScale(double lowerLimit, double upperLimit, DoubleArray labels, const char* formatString) {
    if (!setLimits(lowerLimit, upperLimit)) return;
    const std::string_view format = resolveFormat(kel::textOf(formatString).empty() ? kPlainFormat : formatString);
    std::vector<std::string> texts;
    for (const double value : kel::elements(labels)) texts.push_back(labelForValue(*getFormatter(), format, value));
    spreadLabels(texts);
}

void BaseMeterImpl::spreadLabels(std::span<const std::string> labels) {
    const int count = static_cast<int>(labels.size());
    const double step = (upperLimit_ - lowerLimit_) / std::max(isCircular() ? count : count - 1, 1);
    labels_.clear();
    for (int i = 0; i < count; ++i) addLabel(lowerLimit_ + i * step, labels[i].c_str());
}

void BaseMeterImpl::addLabel(double pos, const char* label) {
    // As a key, NaN would be equivalent to every other.
    if (std::isnan(pos)) return;
    if (kel::textOf(label).empty())
        labels_.erase(pos);
    else
        labels_[pos] = label;
}

const char* BaseMeterImpl::getLabel(double value) const {
    const auto found = labels_.find(value);
    return found == labels_.end() || std::isnan(value) ? nullptr : found->second.c_str();
}

DoubleArray BaseMeterImpl::getTicks() const {
    tickValues_.clear();
    for (const auto& entry : labels_) tickValues_.push_back(entry.first);
    return kel::view(tickValues_);
}

int BaseMeterImpl::getCoor(double value) const { return kel::roundToInt(getExactCoor(value)); }

// Styles

// Not `setLabelFont`: a meter keeps its label size when given a negative one.
TextBox* BaseMeterImpl::setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    labelStyle_.setFontStyle(font);
    if (fontSize >= 0) labelStyle_.setFontSize(fontSize);
    labelStyle_.setFontColor(fontColor);
    labelStyle_.setFontAngle(fontAngle);
    return &labelStyle_;
}

void BaseMeterImpl::setLabelPos(bool labelInside, int labelOffset) {
    labelsInside_ = labelInside;
    labelOffset_ = limitPixels(labelOffset);
}

void BaseMeterImpl::setTickLength(int majorLen, int minorLen, int microLen) {
    if (minorLen == kAutoTickLength) minorLen = kel::roundToInt(majorLen * 0.6);
    if (microLen == kAutoTickLength) microLen = kel::roundToInt(minorLen * 0.5);
    ticks_[kMajor].length = limitPixels(majorLen);
    ticks_[kMinor].length = limitPixels(minorLen);
    ticks_[kMicro].length = limitPixels(microLen);
}

void BaseMeterImpl::setLineWidth(int axisWidth, int majorTickWidth, int minorTickWidth, int microTickWidth) {
    axis_.width = limitPixels(axisWidth);
    ticks_[kMajor].width = limitPixels(majorTickWidth);
    ticks_[kMinor].width = limitPixels(minorTickWidth);
    ticks_[kMicro].width = limitPixels(microTickWidth);
}

void BaseMeterImpl::setMeterColors(int axisColor, int labelColor, int tickColor) {
    axis_.color = axisColor;
    if (labelColor != kAutoColor) labelStyle_.setFontColor(labelColor);
    if (tickColor != kAutoColor) tickColor_ = tickColor;
}

// Painting

int BaseMeterImpl::labelDistance(int tickLength) const {
    return labelsInside_ ? std::min(tickLength, 0) - labelOffset_ : std::max(tickLength, 0) + labelOffset_;
}

std::string_view BaseMeterImpl::resolveFormat(std::string_view format) const {
    if (format != kAutoLabel) return format;
    const std::string_view labelFormat = labelStyle_.settings().text;
    return labelFormat.empty() ? kPlainFormat : labelFormat;
}

BaseMeterImpl::MarkedLabel BaseMeterImpl::splitMark(std::string_view label) {
    const auto tickOf = [](std::string_view text) {
        return text.starts_with(kMinorMark)    ? kMinor
               : text.starts_with(kMicroMark)  ? kMicro
               : text.starts_with(kNoTickMark) ? kNoTick
                                               : kMajor;
    };
    const TickKind tick = tickOf(label);
    const bool escaped = label.starts_with(kEscapeMark) && tickOf(label.substr(1)) != kMajor;
    return {tick, tick != kMajor || escaped ? label.substr(1) : label};
}

void BaseMeterImpl::drawScaleEntry(double value, std::string_view entry) {
    const auto [tick, text] = splitMark(entry);
    if (tick != kNoTick) drawTick(*canvas(), value, ticks_[tick].length, {tickColor_, ticks_[tick].width});

    TextBoxImpl label = labelStyle_;
    label.settings().text = formatValueTemplate(*getFormatter(), resolveFormat(text), value);
    placeLabel(label, value);
    label.paint(canvas());
}

void BaseMeterImpl::onPaint() {
    drawExtraObjs(kGridLinesZ - 1);
    drawAxis(*canvas(), axis_);
    for (const auto& [value, entry] : labels_) drawScaleEntry(value, entry);
    drawExtraObjs(kChartFrontZ - 1);
}

}  // namespace zovella
