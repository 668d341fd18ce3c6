/*
 * Decides which template each axis label is written with, and how many decimals suit the values.
 * LabelFormats keeps formats and conditions in one list, whose order is their rank. getFormatPlan
 * walks that list: a condition switches the formats after it on or off, applyFilter picks the
 * labels that a format may have, and one Planner, shared by the whole walk, gives them out, so a
 * format gets what earlier ones left. A dropped label becomes NoValue instead of being removed,
 * which keeps indexes in step with the labels. guessPrecision stands apart and works from the
 * values alone.
 */
#include "engine/axis/formatplan.h"

#include <zovella/arraymath.h>
#include <zovella/owned.h>

#include <algorithm>
#include <cmath>

#include "engine/axis/tickwalk.h"
#include "engine/chart/filtercode.h"
#include "engine/kel/convert.h"
#include "engine/kel/numeric.h"
#include "engine/kel/text.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

using Values = std::span<const double>;

/// The values that start one of every `step` periods of the calendar.
std::vector<double> periodStarts(Values values, ArrayMath* (ArrayMath::*select)(int, double), unsigned step,
                                 double margin) {
    const Owned<ArrayMath> math(ArrayMath::create(kel::view(values)));
    ((*math).*select)(static_cast<int>(step), margin);
    // The filters mark a dropped label with NoValue, so the other marker is turned into it here.
    return kel::toVector(math->replace(MinorTickOnly, NoValue)->result());
}

/// Keeps the times whose `field` is a multiple of `step`.
std::vector<double> keepMultiples(std::vector<double> times, unsigned step, int (*field)(const kel::DateTime&)) {
    // The test for a step above 1 also keeps a count of 0 away from the modulus.
    for (double& t : times)
        if (step > 1 && t != NoValue && field(calendarOf(t)) % static_cast<int>(step) != 0) t = NoValue;
    return times;
}

// Keeps the values at `first`, `first + step` and so on: of ten labels, 1 and 4 keep the indexes
// 1, 5 and 9. `step` must not be 0 while `first` lies within the values, or the loop would not
// end.
std::vector<double> everyNth(Values values, std::size_t first, std::size_t step) {
    std::vector<double> kept(values.size(), NoValue);
    for (std::size_t i = first; i < values.size(); i += step) kept[i] = values[i];
    return kept;
}

// Whether `value` is a multiple of `unit`, or falls on the first day of a month or year when
// `unit` is one of the two calendar steps.
bool isAligned(double value, double unit) {
    if (unit == kMonthStep || unit == kYearStep) {
        const kel::DateTime date = calendarOf(value);
        return date.getDay() == 1 && (unit == kMonthStep || date.getMonth() == 1);
    }
    if (unit == std::floor(unit) && std::abs(unit) <= INT_MAX) return std::fmod(value, unit) == 0;
    // Multiples of a unit such as 0.1 are inexact in binary, so a rest very close to 0 or to the
    // whole unit counts as none. For 0.3 and 0.1, fmod() gives just under 0.1, which passes.
    const double rest = std::fmod(std::abs(value), std::abs(unit));
    return !(rest >= unit / 1e8 && rest <= unit - unit / 1e8);
}

/// The state of the running condition after `condition`.
bool evaluate(const AxisFormat& condition, bool before, Values values) {
    const std::string& keyword = condition.text;
    // `else` inverts the state that the condition before it left; the other keywords replace that
    // state outright.
    if (keyword == "else") return !before;
    if (keyword == "false") return false;
    if (keyword == "align") {
        return std::all_of(values.begin(), values.end(),
                           [&](double v) { return v == NoValue || isAligned(v, condition.operand); });
    }

    // The comparisons look at the largest magnitude, so labels of -500 and 20 compare as 500.
    double largest = 0;
    for (const double v : values) largest = std::max(largest, std::abs(v));
    if (keyword == ">") return largest > condition.operand;
    if (keyword == "<") return largest < condition.operand;
    if (keyword == ">=") return largest >= condition.operand;
    if (keyword == "<=") return largest <= condition.operand;
    if (keyword == "=" || keyword == "==") return largest == condition.operand;
    if (keyword == "<>" || keyword == "!=") return largest != condition.operand;
    // An unknown keyword leaves the formats after it on.
    return true;
}

// Both markers mean that the label is still free, so one that was crowded out of a format can go
// to a later format.
bool hasFormat(int planned) { return planned != kNoFormat && planned != kCrowdedOut; }

/// Hands the labels out to formats, keeping the room around each label free.
class Planner {
public:
    explicit Planner(std::size_t labelCount) : plan_(labelCount, kNoFormat), reserved_(labelCount) {}

    /// Gives `format` the labels that are in `wanted` and that no label comes within `span` positions of.
    void claim(int format, Values wanted, std::size_t span) {
        const std::size_t count = plan_.size();
        // Both only move forward, so a pass is linear whatever the span.
        std::size_t nextTaken = 0, firstClear = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // Labels taken in earlier passes keep this format away by its own span as well as by
            // theirs.
            if (hasFormat(plan_[i])) firstClear = i + span;
            if (hasFormat(plan_[i]) || wanted[i] == NoValue) continue;
            while (nextTaken < count && (nextTaken <= i || !hasFormat(plan_[nextTaken]))) ++nextTaken;

            // With a span of 3 and a taken label at 5, the labels 3 to 7 are too near, and 2 and 8
            // are the nearest that can be had.
            if (reserved_[i] || i < firstClear || (nextTaken < count && nextTaken - i < span)) {
                plan_[i] = kCrowdedOut;
                continue;
            }
            plan_[i] = format;
            firstClear = i + span;
            // Later formats may have smaller spans, so the reach of this label is recorded: at 5
            // with a span of 3 it reserves 3 to 7. The test of `i < span` keeps the unsigned
            // subtraction from wrapping.
            for (std::size_t j = i < span ? 0 : i - span + 1; j < std::min(firstClear, count); ++j) reserved_[j] = true;
        }
    }

    // Moves the plan out, so this has to be the last call.
    std::vector<int> takePlan() { return std::move(plan_); }

private:
    std::vector<int> plan_;
    std::vector<bool> reserved_;
};

/// The format that a first label with format `own` moves up to: the nearest one that does not itself promote, or else
/// the highest.
int promoted(int own, std::span<const AxisFormat> formats, const std::vector<bool>& active) {
    // Index 0 is left to the second loop, which takes the first active format whether it promotes
    // or not.
    for (int i = own - 1; i > 0; --i)
        if (active[i] && !formats[i].promoteFirst) return i;
    for (int i = 0; i < own; ++i)
        if (active[i]) return i;
    return own;
}

/// The decimals of `value`, up to four.
int decimalsOfValue(double value) {
    // floor() makes the fraction positive for negative values too. For 2.25 the digits are 2500;
    // two trailing zeros go, which leaves 2 decimals.
    int digits = kel::roundToInt((value - std::floor(value)) * 10000);
    // 10000 means that the fraction rounded up to a whole, and 0 would keep the loop below from
    // ending.
    if (digits < 1 || digits > 9999) return 0;
    int decimals = 4;
    for (; digits % 10 == 0; digits /= 10) --decimals;
    return decimals;
}

/// The decimals that show the first three digits of `gap`.
int decimalsOfGap(double gap) {
    if (!(gap > 0)) return 0;
    // For 0.25 `leading` is 1 and the three digits are 250; one trailing zero is dropped, which
    // gives 2 decimals.
    const int leading = kel::ceilToInt(-std::log10(gap));
    if (leading < 0) return 0;
    const int digits = kel::roundToInt(std::pow(10, leading + 2) * gap);
    // Rounding can carry into a fourth digit: 0.09999 has a `leading` of 2 but gives 1000, so it
    // counts like 0.1, with 1 decimal.
    if (digits > 999) return leading - 1;
    return leading + (digits % 100 == 0 ? 0 : digits % 10 == 0 ? 1 : 2);
}

}  // namespace

void LabelFormats::setFormat(std::string_view format) {
    AxisFormat entry{.text = std::string(format)};  // `format` may view the entry that is about to go.
    if (!multiFormat_) formats_.clear();
    formats_.push_back(std::move(entry));
}

void LabelFormats::addFormat(int filterId, std::string_view format, int labelSpan, bool promoteFirst) {
    multiFormat_ = true;
    formats_.push_back({std::string(format), filterId, std::max(labelSpan, 1), promoteFirst});
}

// Even a condition that is not stored makes setFormat() append from now on. An operand of NoValue
// cannot be stored, since isCondition() tells a condition by its operand.
void LabelFormats::addCondition(std::string_view condition, double operand) {
    multiFormat_ = true;
    if (!condition.empty() && operand != NoValue)
        formats_.push_back({.text = std::string(kel::trim(condition, " \t")), .operand = operand});
}

std::vector<int> LabelFormats::getFormatPlan(Values values) const {
    Planner planner(values.size());
    std::vector<bool> active(formats_.size());
    bool condition = true;
    for (std::size_t i = 0; i < formats_.size(); ++i) {
        const AxisFormat& format = formats_[i];
        if (format.isCondition()) condition = evaluate(format, condition, values);
        // Formats ahead of the first condition are active, because the state begins as true.
        active[i] = condition && !format.isCondition();
        // A format without text claims no labels but stays active, so promoted() can still choose
        // it.
        if (!active[i] || format.text.empty()) continue;

        const std::vector<double> filtered = applyFilter(format.filterId, values);
        planner.claim(static_cast<int>(i), filtered.empty() ? values : filtered, format.labelSpan);
        // Without a filter the format was offered all the labels, and the walk ends with it.
        if (filtered.empty()) break;
    }

    std::vector<int> plan = planner.takePlan();
    // Just one label moves up: the first whose format promotes, even if labels with other formats
    // stand before it. This follows the claims, so the label keeps the room it was given.
    const auto first = std::find_if(
        plan.begin(), plan.end(), [this](int planned) { return hasFormat(planned) && formats_[planned].promoteFirst; });
    if (first != plan.end()) *first = promoted(*first, formats_, active);
    return plan;
}

std::vector<double> applyFilter(int filterId, Values values) {
    const FilterCode filter = FilterCode::unpack(filterId);
    // The margin is stored as a share of kMaxMargin and becomes a length of time here. Months and
    // years use their longest length.
    const auto margin = [share = filter.margin / double{FilterCode::kMaxMargin}](double period) {
        return kel::roundToWhole(share * period);
    };
    switch (filter.tag) {
        case kZovel_StartOfHourFilterTag:
            return keepMultiples(periodStarts(values, &ArrayMath::selectStartOfHour, 1, margin(kHour)), filter.count,
                                 [](const kel::DateTime& date) { return date.getHour(); });
        case kZovel_StartOfDayFilterTag:
            return periodStarts(values, &ArrayMath::selectStartOfDay, filter.count, margin(kDay));
        case kZovel_StartOfWeekFilterTag:
            return periodStarts(values, &ArrayMath::selectStartOfWeek, filter.count, margin(7 * kDay));
        case kZovel_StartOfMonthFilterTag:
            // Months count from 0 here, so a count of 3 keeps January, April, July and October.
            return keepMultiples(periodStarts(values, &ArrayMath::selectStartOfMonth, 1, margin(31 * kDay)),
                                 filter.count, [](const kel::DateTime& date) { return date.getMonth() - 1; });
        case kZovel_StartOfYearFilterTag:
            return periodStarts(values, &ArrayMath::selectStartOfYear, filter.count, margin(366 * kDay));
        // For this filter `margin` is the index of the first label to keep, not a share of time.
        case kZovel_RegularSpacingFilterTag: return everyNth(values, filter.margin, std::max(filter.count, 1u));
        case kZovel_AllPassFilterTag: return {values.begin(), values.end()};
        case kZovel_NonePassFilterTag: return std::vector<double>(values.size(), NoValue);
        // A step of the whole length leaves just the label at index `count`, or none if that lies
        // past the end.
        case kZovel_SelectItemFilterTag: return everyNth(values, filter.count, values.size());
        default: return {};
    }
}

int guessPrecision(Values values, bool logScale) {
    if (values.size() < 2) return -1;
    int decimals = decimalsOfValue(values[0]);
    double smallestGap = 1.7e300, largestGap = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        const double gap = std::abs(values[i] - values[i - 1]);
        smallestGap = std::min(smallestGap, gap);
        largestGap = std::max(largestGap, gap);
        // On a log scale, gaps that differ about tenfold rule out a shared precision: 1, 10 and
        // 100 have gaps of 9 and 90, which gives -1.
        if (logScale && largestGap > 9.9999 * smallestGap) return -1;
        decimals = std::max({decimals, decimalsOfValue(values[i]), decimalsOfGap(gap)});
    }
    return decimals;
}

}  // namespace zovella
