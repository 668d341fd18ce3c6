/*
 * Builds the names of indicators and chooses how dates appear on the axis and in tool tips.
 * labelDates works out how much time and how many points lie between two labels at the wanted
 * pixel spacing, unitFor turns that time into a unit, and the unit selects the filters and
 * templates given to the axis. ToolTipDateFormats chooses by the average spacing of the points
 * instead.
 */
#include "api/finance/labels.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

#include "api/wrappers/chart.h"

namespace abc::finance {

namespace {

// In seconds. Months of 30 days and years of 360 are good enough here, since they only serve as
// thresholds for choosing a unit.
constexpr double kHour = 3600, kDay = 24 * kHour, kMonth = 30 * kDay, kYear = 12 * kMonth;

enum class DateUnit { kHours, kDays, kMonths, kYears };

/// The unit for labels that lie `interval` seconds apart. A larger one is taken early if `span` holds enough of it.
DateUnit unitFor(double interval, double span) {
    // The largest unit is tested first. Labels 100 days apart over three years are by year, but
    // over one year they are by month.
    if (interval > kYear || (interval > 3 * kMonth && span >= 2 * kYear)) return DateUnit::kYears;
    if (interval >= kMonth || (interval > 7 * kDay && span >= 2 * kMonth)) return DateUnit::kMonths;
    if (interval >= kDay || (interval > 6 * kHour && span >= kDay)) return DateUnit::kDays;
    return DateUnit::kHours;
}

int startOfHour() { return Chart::encodeFilter(kZovel_StartOfHourFilterTag, 1, 0.5); }
int startOfDay() { return Chart::encodeFilter(kZovel_StartOfDayFilterTag, 1, 0.5); }
// Only months take a step, because labelDates thins them by time through this filter and the other
// units by its count of points.
int startOfMonth(int step = 1) { return Chart::encodeFilter(kZovel_StartOfMonthFilterTag, step, 0.05); }
int startOfYear() { return Chart::encodeFilter(kZovel_StartOfYearFilterTag, 1, 0.05); }

}  // namespace

std::string shortNumber(double value) {
    // Six significant digits with sign, point and exponent fit easily, so the error code is not
    // looked at.
    char text[32];
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::general, 6).ptr};
}

std::string withPeriods(const char* name, std::initializer_list<int> periods) {
    std::string text = name;
    // The first period brings the opening parenthesis with it, so the list must not be empty.
    const char* separator = " (";
    for (const int period : periods) {
        text += separator + std::to_string(period);
        separator = ", ";
    }
    return text + ')';
}

void labelDates(Axis& axis, DoubleArray timeStamps, int firstShown, int plotWidth, const DateLabelStyle& style) {
    // Comes before the early return, so the axis has its time stamps even when no point is shown.
    axis.setLabels(timeStamps);
    const int shown = timeStamps.len - firstShown;
    if (shown <= 0 || plotWidth <= 0) return;

    const double* last = timeStamps.data + timeStamps.len - 1;
    const double span = *last - timeStamps.data[firstShown];
    double interval = style.spacing * (span / plotWidth);
    // The number of points that fall within one spacing, plus 1: 250 points on 600 pixels at a
    // spacing of 50 give 20 + 1 = 21. The product is formed in 64 bits because it can exceed an
    // int.
    int step = static_cast<int>(std::min<std::int64_t>(std::int64_t{shown} * style.spacing / plotWidth + 1, INT_MAX));
    // For a positive span this means that plotWidth is at least shown * spacing, for example up to
    // 12 points on 600 pixels at 50 each.
    if (const bool roomForEveryPoint = span >= shown * interval; roomForEveryPoint) {
        step = 1;
        // With a label at every point, the unit follows from the last two time stamps. The earlier
        // one may lie before firstShown; a single point has no neighbour and is taken as a day.
        interval = timeStamps.len == 1 ? kDay : last[0] - last[-1];
    }

    switch (unitFor(interval, span)) {
        case DateUnit::kYears: axis.setMultiFormat(startOfYear(), style.year.c_str(), step); break;
        case DateUnit::kMonths:
            // The month step comes from the interval, not from step, which counts points. An
            // interval of 100 days gives 3 + 1 = 4 months.
            axis.setMultiFormat(startOfYear(), style.firstMonth.c_str(),
                                startOfMonth(static_cast<int>(interval / 31 / kDay) + 1), style.otherMonth.c_str());
            axis.setMultiFormat(startOfMonth(), "-", 1, false);  // The months between get minor ticks.
            break;
        case DateUnit::kDays:
            axis.setMultiFormat(startOfMonth(), style.firstDay.c_str(), startOfDay(), style.otherDay.c_str(), step);
            break;
        case DateUnit::kHours:
            axis.setMultiFormat(startOfDay(), style.firstHour.c_str(), startOfHour(), style.otherHour.c_str(), step);
            break;
    }
}

const std::string& ToolTipDateFormats::choose(DoubleArray timeStamps, int firstShown) const {
    if (timeStamps.len <= firstShown) return hour;
    // The average runs over all points, also those before firstShown, which only decides whether
    // there is anything to show.
    const double spacing = (timeStamps.data[timeStamps.len - 1] - timeStamps.data[0]) / timeStamps.len;
    return spacing >= kMonth ? month : spacing >= kDay ? day : hour;
}

}  // namespace abc::finance
