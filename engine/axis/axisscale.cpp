// How an axis comes by its range and its ticks: from the caller, from the data or from the axis that it follows.

#include <zovella/basechart.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/axis/axisimpl.h"
#include "engine/axis/fixedticks.h"
#include "engine/chart/formatter.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

// Default pixels for each major tick when the labels run along the axis. Their widths then lie end
// to end, so they get more room than labels that are stacked across it.
constexpr int kSpacingAlongLabels = 50;
constexpr int kSpacingAcrossLabels = 20;
/// An axis longer than both this and its chart is mostly out of sight, and gets no more ticks for its length.
constexpr int kAssuredLength = 32768;

// NaN and infinities count as not given, just like NoValue.
bool isGiven(double limit) { return limit != NoValue && std::isfinite(limit); }

// A step of 0 means that the limits only bound an automatic scale. A step of NoValue does pass:
// the scale is then fixed, and addFixedTicks() leaves the ticks alone.
bool isExplicit(double lowerLimit, double upperLimit, double majorTickInc) {
    return isGiven(lowerLimit) && isGiven(upperLimit) && majorTickInc != 0;
}

// Zero shares a sign with nothing and NaN fails every comparison, so both are turned away, as a
// logarithmic scale needs.
bool haveOneSign(double a, double b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

AutoScaleType typeForData(double lower, double upper) {
    return lookLikeDate(lower) && lookLikeDate(upper) ? AutoScaleType::kDate : AutoScaleType::kLinear;
}

/// Enters the ticks that `generate` gives for a fixed scale, if its step asks for any.
template <class Generate>
void addFixedTicks(TickTable& labels, Generate generate, const ValueScale& scale, TickSteps steps, bool onMultiples) {
    if (!isGiven(steps.major)) return;
    if (const auto ticks = generate(scale.lower, scale.upper, steps, onMultiples)) labels.makeTicks(*ticks);
}

/// Replaces the labels by `texts`, at `position(0)`, `position(1)` and so on.
template <class Position>
void spreadLabels(TickTable& labels, StringArray texts, Position position) {
    const auto previous = labels.takeLabels();  // The texts may point into these.
    int i = 0;
    for (const char* text : kel::elements(texts)) labels.addAxisLabel(position(i++), kel::textOf(text));
}

// Never 0, because the callers divide by it. One label or none counts as one interval, which puts
// a single label at the lower end.
int intervalsBetween(StringArray labels) { return labels.len > 1 ? labels.len - 1 : 1; }

}  // namespace

// The state set here is what lets layout() choose the range from the data again, also after a
// fixed scale.
void AxisImpl::setAutoScale(double topExtension, double bottomExtension, double zeroAffinity) {
    autoScaler_.setExtensions({topExtension, bottomExtension, zeroAffinity});
    scaleType_ = kAutomaticScale;
}

// Leaves the scale state alone, so a fixed scale stays fixed.
void AxisImpl::setDefaultAutoScale(double topExtension, double bottomExtension, double zeroAffinity) {
    autoScaler_.defaults = {topExtension, bottomExtension, zeroAffinity};
}

void AxisImpl::setRounding(bool roundMin, bool roundMax) {
    autoScaler_.roundMin = roundMin ? Rounding::kOn : Rounding::kOff;
    autoScaler_.roundMax = roundMax ? Rounding::kOn : Rounding::kOff;
}

// Values of 0 or less select the defaults in majorTickSpacing() and tickCounts().
void AxisImpl::setTickDensity(int majorTickSpacing, int minorTickSpacing) {
    density_ = {kel::limitPixels(majorTickSpacing), kel::limitPixels(minorTickSpacing)};
}

// Range and state change together: layout() replaces the range only in states up to
// kAutomaticScale.
void AxisImpl::fixScale(ValueScale scale, ScaleState state) {
    scale_ = scale;
    scaleType_ = state;
}

// Only notes the type for the next automatic scaling. An empty format keeps the present label
// format.
void AxisImpl::setAutoScaleType(AutoScaleType type, const char* formatString) {
    autoScaler_.scaleType = type;
    if (!kel::textOf(formatString).empty()) setLabelFormat(formatString);
}

// Holds the given ends and leaves the others to the data. Limits of 100 and 0 become 0 and 100
// with the direction of the axis flipped.
void AxisImpl::limitAutoScale(AutoScaleType type, double lowerLimit, double upperLimit) {
    if (isGiven(lowerLimit) && isGiven(upperLimit) && lowerLimit > upperLimit) {
        std::swap(lowerLimit, upperLimit);
        reverse_ = !reverse_;
    }
    // layout() compares these with NoValue alone, so NaN and infinity must be turned into it here.
    fixedMin_ = isGiven(lowerLimit) ? lowerLimit : NoValue;
    fixedMax_ = isGiven(upperLimit) ? upperLimit : NoValue;
    // A held end gets an extension of 0, so that no room is added beyond it. Top belongs to the
    // upper limit, bottom to the lower one.
    setAutoScale(isGiven(upperLimit) ? 0 : NoValue, isGiven(lowerLimit) ? 0 : NoValue, NoValue);
    autoScaler_.scaleType = type;
}

void AxisImpl::setLinearScale(const char* formatString) { setAutoScaleType(AutoScaleType::kLinear, formatString); }

// Spreads the labels evenly from end to end: five labels on 0 to 100 make four intervals, a step
// of 25 and positions 0, 25, 50, 75 and 100. The scale must be fixed first, since the step is
// taken from it.
void AxisImpl::setLinearScale(double lowerLimit, double upperLimit, StringArray labels) {
    fixScale(ValueScale::linear(lowerLimit, upperLimit), kLinearScale);
    const double step = (scale_.upper - scale_.lower) / intervalsBetween(labels);
    spreadLabels(labels_, labels, [&](int i) { return scale_.lower + i * step; });
}

void AxisImpl::setLinearScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) {
    if (isExplicit(lowerLimit, upperLimit, majorTickInc)) {
        fixScale(ValueScale::linear(lowerLimit, upperLimit), kLinearScale);
        return addFixedTicks(labels_, fixedLinearTicks, scale_, {majorTickInc, minorTickInc}, ticksOnMultiples());
    }
    limitAutoScale(AutoScaleType::kLinear, lowerLimit, upperLimit);
    // The pull towards 0 must not move a fixed end.
    const bool hasMin = isGiven(fixedMin_), hasMax = isGiven(fixedMax_);
    // With only a minimum of 20, zero lies beyond the held end, so the pull is switched off. With
    // only a minimum of -50, it stays, as the open upper end may still move to 0. This must follow
    // limitAutoScale(), which sets the affinity anew.
    if ((hasMin && (hasMax || fixedMin_ >= 0)) || (hasMax && fixedMax_ <= 0)) autoScaler_.given.zeroAffinity = 0;
}

void AxisImpl::setLogScale(const char* formatString) { setAutoScaleType(AutoScaleType::kLogarithmic, formatString); }

// False asks for a linear scale outright, so autoScale() no longer checks whether the data look
// like dates.
void AxisImpl::setLogScale(bool logarithmic) {
    autoScaler_.scaleType = logarithmic ? AutoScaleType::kLogarithmic : AutoScaleType::kLinear;
}

// Equal steps of the logarithm give equal ratios: four labels on 1 to 1000 stand at 1, 10, 100 and
// 1000. Limits of differing sign, or a limit of 0, change nothing.
void AxisImpl::setLogScale(double lowerLimit, double upperLimit, StringArray labels) {
    if (!haveOneSign(lowerLimit, upperLimit)) return;
    fixScale(ValueScale::logarithmic(lowerLimit, upperLimit), kLogScale);
    const double step = logRatio(scale_.upper, scale_.lower) / intervalsBetween(labels);
    spreadLabels(labels_, labels, [&](int i) { return scale_.lower * std::exp(i * step); });
}

void AxisImpl::setLogScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) {
    if (!isExplicit(lowerLimit, upperLimit, majorTickInc)) {
        limitAutoScale(AutoScaleType::kLogarithmic, lowerLimit, upperLimit);
        if (isGiven(fixedMax_)) autoScaler_.given.zeroAffinity = 0;
    } else if (haveOneSign(lowerLimit, upperLimit)) {
        fixScale(ValueScale::logarithmic(lowerLimit, upperLimit), kLogScale);
        addFixedTicks(labels_, fixedLogTicks, scale_, {majorTickInc, minorTickInc}, ticksOnMultiples());
    }
}

void AxisImpl::setDateScale(const char* formatString) { setAutoScaleType(AutoScaleType::kDate, formatString); }

void AxisImpl::setDateScale(double lowerLimit, double upperLimit, StringArray labels) {
    // Dates are spaced linearly. The state is set afterwards because this call leaves it at
    // kLinearScale.
    setLinearScale(lowerLimit, upperLimit, labels);
    scaleType_ = kDateScale;
}

void AxisImpl::setDateScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) {
    if (!isExplicit(lowerLimit, upperLimit, majorTickInc))
        return limitAutoScale(AutoScaleType::kDate, lowerLimit, upperLimit);
    fixScale(ValueScale::linear(lowerLimit, upperLimit), kDateScale);
    addFixedTicks(labels_, fixedDateTicks, scale_, {majorTickInc, minorTickInc}, ticksOnMultiples());
}

void AxisImpl::setEnumScale(double lower, double upper) {
    fixScale(ValueScale::linear(lower, upper), kEnumeratedScale);
}

int AxisImpl::majorTickSpacing() const {
    if (density_.major > 0) return density_.major;
    return look_.labelsRunAlongAxis() ? kSpacingAlongLabels : kSpacingAcrossLabels;
}

TickCounts AxisImpl::tickCounts() const {
    // Without a chart there is no cap. On a chart of 800 by 600, an axis of 100000 pixels is
    // counted as 32768.
    const int longest = chart_ ? std::max({kAssuredLength, chart_->getWidth(), chart_->getHeight()}) : INT_MAX;
    const int usable = std::min(length_ - topMargin_ - bottomMargin_, longest);
    const int major = std::max(usable / majorTickSpacing(), 1);
    // For 300 usable pixels at a major spacing of 50 and a minor one of 10, this gives 6 major and
    // 300 / 6 / 10 = 5 minor. Margins larger than the axis make `usable` negative, and the counts
    // are still at least 1.
    return {major, density_.minor > 0 ? std::max(usable / major / density_.minor, 1) : 1};
}

void AxisImpl::layout(double lower, double upper) {
    // Held ends replace those of the data before the check below, so two held ends give a scale
    // even without data. Data of 3 to 8 with a minimum held at 10 fail it, and the scale is left
    // as it is.
    if (fixedMin_ != NoValue) lower = fixedMin_;
    if (fixedMax_ != NoValue) upper = fixedMax_;
    const bool hasData = lower <= upper && lower != NoValue && upper != NoValue;
    if (scaleType_ <= kAutomaticScale && hasData) autoScale(lower, upper);
    layoutLabels();
}

void AxisImpl::autoScale(double lower, double upper) {
    // The decision is stored, since the branches below read it again to pick the scale and its
    // state.
    if (autoScaler_.scaleType == AutoScaleType::kUndecided) autoScaler_.scaleType = typeForData(lower, upper);
    const Scale scale = autoScaler_.autoScale(lower, upper, tickCounts());
    if (autoScaler_.scaleType == AutoScaleType::kLogarithmic) {
        fixScale(ValueScale::logarithmic(scale.lower, scale.upper), kLogScale);
    } else {
        const bool dates = autoScaler_.scaleType == AutoScaleType::kDate;
        fixScale(ValueScale::linear(scale.lower, scale.upper), dates ? kDateScale : kLinearScale);
    }
    labels_.makeTicks(scale.ticks);
}

void AxisImpl::syncLayout() {
    // The flag is set before the leader is visited, so each axis does this once and a ring of
    // followers can't recurse forever. The leader comes first because its labels are read below.
    if (std::exchange(link_.ticksTaken, true) || !link_.leader) return;
    link_.leader->syncLayout();
    if (scaleType_ == kCopiedScale) return copyLeaderLabels();
    if (ticksOnMultiples())
        chooseOwnTicks();
    else
        mirrorLeaderTicks();
    layoutLabels();
}

void AxisImpl::copyLeaderLabels() {
    for (auto [position, label] : link_.leader->labels_) {
        // The outline tells where the label was painted on the leader, which doesn't hold for this
        // axis.
        label.outline.clear();
        labels_.setIfFree(position, std::move(label));
    }
}

void AxisImpl::mirrorLeaderTicks() {
    const AxisImpl& leader = *link_.leader;
    for (const auto& [leaderPosition, original] : leader.labels_) {
        // Labels that were not generated stay with the leader; only its listed, generated ticks
        // are carried over.
        if (!original.generated || !leader.isListed(leaderPosition, original)) continue;
        const double position = link_.formula.fromLeader(leaderPosition);
        AxisLabel label = AxisLabel::ofValue(position);
        label.minorTick |= original.minorTick;
        label.noTick = original.noTick;
        label.hidden = original.hidden;
        label.generated = true;
        // A label with neither a value nor a tick is left out, and a position that is already
        // taken keeps its label.
        if (label.value != NoValue || !label.noTick) labels_.setIfFree(position, std::move(label));
    }
}

void AxisImpl::chooseOwnTicks() {
    const double lower = getMinValue(), upper = getMaxValue();
    if (std::isnan(lower) || std::isnan(upper)) return;
    const bool logarithmic = link_.leader->scaleType_ == kLogScale;
    // The range is settled, so extensions and rounding are off, and only the ticks of the result
    // are used. Logarithmic spacing follows the leader, but dates are recognised from this axis's
    // own range.
    const AutoScaler withinRange{.scaleType = logarithmic ? AutoScaleType::kLogarithmic : typeForData(lower, upper),
                                 .given = {0, 0, 0},
                                 .roundMin = Rounding::kOff,
                                 .roundMax = Rounding::kOff};
    labels_.makeTicks(withinRange.autoScale(lower, upper, tickCounts()).ticks);
}

}  // namespace zovella
