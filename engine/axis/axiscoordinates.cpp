// The mapping between values and pixels, and how it passes through the axes that an axis follows.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/axis/axisimpl.h"

namespace zovella {
namespace {

// The answer of the mapping queries when the links lead back to the axis that asks.
const AxisMapping kFlatMapping{.links = {}, .values = {.kind = ValueScale::kFlat}, .pixels = {}};

/// The share of its width by which a value may lie outside a range and still count as in it.
constexpr double kRangeSlack = 0.0001;

/// An offset of this magnitude is a multiple of `TickInc`.
constexpr Interval kOffsetsInSteps{1e194, 1e206};

// Puts `formula` in front, so that the links run from the follower to its outermost leader, the
// order in which `getExactCoor` applies them.
AxisMapping behind(SyncFormula formula, AxisMapping leaderMapping) {
    leaderMapping.links.insert(leaderMapping.links.begin(), formula);
    return leaderMapping;
}

}  // namespace

// Callers check first that there is a leader. `busy` stays set while the question is under way: if
// A follows B and B follows A, a question to A passes through B and returns to A, which then gives
// `inCircle` instead of recursing without end.
template <class Result, class Question>
Result AxisImpl::askLeader(Result inCircle, Question question) const {
    if (link_.busy) return inCircle;
    link_.busy = true;
    Result answer = question(std::as_const(*link_.leader), link_.formula);
    link_.busy = false;
    return answer;
}

void AxisImpl::syncAxis(const Axis* axis, double slope, double intercept) {
    follow(axis, {slope, intercept}, kSyncedScale);
}

// A copy follows with the default formula; apart from that only the state distinguishes it from a
// synchronised axis.
void AxisImpl::copyAxis(const Axis* axis) { follow(axis, {}, kCopiedScale); }

void AxisImpl::follow(const Axis* axis, SyncFormula formula, ScaleState state) {
    // Leaving the former leader first keeps this axis in one list of followers at most. If `axis`
    // is null, this axis itself or no `AxisImpl`, it ends up without a leader and with an
    // automatic scale.
    unfollow();
    scaleType_ = kAutomaticScale;
    // To its user the leader stays constant; only its own layout is completed, and its list of followers changes.
    auto* leader = dynamic_cast<AxisImpl*>(const_cast<Axis*>(axis));
    if (!leader || leader == this) return;
    // The destructor of the leader uses this entry to cut the link from its side.
    leader->followers_.push_back(this);
    link_.leader = leader;
    link_.formula = formula;
    scaleType_ = state;
}

void AxisImpl::unfollow() {
    if (link_.leader) std::erase(link_.leader->followers_, this);
    link_.leader = nullptr;
    // Only a state that stands for following is reset. A scale that was set in the meantime
    // survives, which `dropOverruledLeader` relies on.
    if (scaleType_ == kSyncedScale || scaleType_ == kCopiedScale) scaleType_ = kAutomaticScale;
}

void AxisImpl::dropOverruledLeader() {
    if (scaleType_ != kSyncedScale && scaleType_ != kCopiedScale) unfollow();
}

void AxisImpl::setMargin(int topMargin, int bottomMargin) {
    topMargin_ = kel::limitPixels(topMargin);
    bottomMargin_ = kel::limitPixels(bottomMargin);
}

// A follower reports the type found at the end of its links. Without a leader, a type that was set
// counts before the one of the automatic scale, and an undecided one counts as linear.
int AxisImpl::resolveScaleType() const {
    if (link_.leader)
        return askLeader<int>(kLinearScale, [](auto& leader, SyncFormula) { return leader.resolveScaleType(); });
    if (scaleType_ > kAutomaticScale) return scaleType_;
    switch (autoScaler_.scaleType) {
        case AutoScaleType::kDate: return kDateScale;
        case AutoScaleType::kLogarithmic: return kLogScale;
        default: return kLinearScale;
    }
}

// This is the value at the start of the axis, not always the smaller one: a scale from 0 to 100
// gives 100 when reversed. A follower takes the direction from its leader, and its own `reverse_`
// has no effect here.
double AxisImpl::getMinValue() const {
    if (!link_.leader) return reverse_ ? scale_.upper : scale_.lower;
    return askLeader(0.0, [](auto& leader, SyncFormula f) { return f.fromLeader(leader.getMinValue()); });
}

double AxisImpl::getMaxValue() const {
    if (!link_.leader) return reverse_ ? scale_.lower : scale_.upper;
    return askLeader(0.0, [](auto& leader, SyncFormula f) { return f.fromLeader(leader.getMaxValue()); });
}

// An indented axis reaches half a unit further at both ends, so indices 0 to 4 cover -0.5 to 4.5.
// The slack comes on top: on a plain scale from 0 to 100 it is 0.01, and 100.005 is still in
// range.
bool AxisImpl::isInRange(double v) const {
    const double start = getMinValue(), end = getMaxValue();
    const double indent = indent_.value_or(false) ? 0.5 : 0;
    const double low = std::min(start, end) - indent, high = std::max(start, end) + indent;
    const double slack = kRangeSlack * (high - low);
    return v >= low - slack && v <= high + slack;
}

// The values spread between the margins: a length of 100 with 10 at the top and 5 at the bottom
// starts at 5 and runs over 85 pixels. The units matter only for the indent.
PixelScale AxisImpl::pixelScale() const {
    const bool indented = indent_.value_or(false);
    return {.reversed = reverse_,
            .indented = indented,
            .units = indented ? std::abs(getMaxValue() - getMinValue()) : 0,
            .start = static_cast<double>(bottomMargin_),
            .length = static_cast<double>(length_ - topMargin_ - bottomMargin_)};
}

// With shared pixels the leader answers for the converted value, so that matching values meet on
// the same pixel. Otherwise the pixels are this axis's own and only the fraction may come from the
// leader. The qualified call bypasses any override in a derived class.
double AxisImpl::getExactCoor(double v) const {
    if (!sharesPixels()) return pixelScale().coor(AxisImpl::getAbsScale(v));
    return askLeader(0.0, [v](auto& leader, SyncFormula f) { return leader.getExactCoor(f.toLeader(v)); });
}

// The inverse of `getExactCoor`: the leader finds its own value at the pixel, and the formula
// converts it on the way back.
double AxisImpl::getValue(double coor) const {
    if (!sharesPixels()) return AxisImpl::getAbsValue(pixelScale().fraction(coor));
    return askLeader(0.0, [coor](auto& leader, SyncFormula f) { return f.fromLeader(leader.getValue(coor)); });
}

double AxisImpl::getAbsScale(double v) const {
    if (!link_.leader) return scale_.fraction(v);
    return askLeader(0.0, [v](auto& leader, SyncFormula f) { return leader.getAbsScale(f.toLeader(v)); });
}

double AxisImpl::getAbsValue(double fraction) const {
    if (!link_.leader) return scale_.value(fraction);
    // The fraction goes to the leader unchanged, since both axes share it; only the value needs
    // converting.
    return askLeader(0.0, [=](auto& leader, SyncFormula f) { return f.fromLeader(leader.getAbsValue(fraction)); });
}

// Records the path that `getExactCoor` takes: one formula for each link, then the values and
// pixels of the axis where it ends.
AxisMapping AxisImpl::getMapping() const {
    if (sharesPixels())
        return askLeader(kFlatMapping, [](auto& leader, SyncFormula f) { return behind(f, leader.getMapping()); });
    AxisMapping mapping = valueMapping();
    mapping.pixels = pixelScale();
    return mapping;
}

// Follows the links for the values alone, also where the axis keeps its own pixels.
AxisMapping AxisImpl::valueMapping() const {
    if (!link_.leader) return {.links = {}, .values = scale_, .pixels = {}};
    return askLeader(kFlatMapping, [](auto& leader, SyncFormula f) { return behind(f, leader.valueMapping()); });
}

double AxisImpl::effectiveOffset(double AxisImpl::*offset) const {
    if (!link_.leader || ticksOnMultiples()) return offsetAsValue(this->*offset);
    // An offset is a distance between values, so the slope applies and the intercept does not: 3
    // on the leader becomes 6 with a slope of 2.
    return askLeader(0.0, [offset](auto& leader, SyncFormula f) { return leader.effectiveOffset(offset) * f.slope; });
}

double AxisImpl::offsetAsValue(double offset) const {
    const bool inSteps = std::abs(offset) >= kOffsetsInSteps.low && std::abs(offset) <= kOffsetsInSteps.high;
    // Half of `TickInc` on an axis with major steps of 20 is an offset of 10. Other magnitudes are
    // values already.
    return inSteps ? offset / TickInc * labels_.majorTickInc() : offset;
}

}  // namespace zovella
