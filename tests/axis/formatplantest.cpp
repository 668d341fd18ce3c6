/*
 * Checks how a list of label formats is dealt out over tick values. A plan holds, for each value,
 * the index of the format it gets, or a special number if it was crowded out or matched nothing.
 * Conditions choose which part of the list applies, filters pick the values for a format, and
 * spans keep labels apart. The filters and the guess of decimal places are also tested on their
 * own.
 */
#include "engine/axis/formatplan.h"

#include <zovella/chart.h>

#include "engine/kel/datetime.h"
#include "tests/axis/axisfixture.h"

namespace zovella {
namespace {

using Chart::chartTime;
using Plan = std::vector<int>;

constexpr int kOut = kCrowdedOut;

int filter(FilterTag tag, int count = 1, double margin = 0.05) { return Chart::encodeFilter(tag, count, margin); }

/// The first of each month from November 2000 to April 2001.
Values months() {
    Values values;
    // Months 13 to 16 run over into January to April 2001.
    for (int month = 11; month <= 16; ++month) values.push_back(chartTime(2000, month, 1));
    return values;
}

Plan planOf(std::initializer_list<AxisFormat> entries, const Values& values) {
    LabelFormats formats;
    for (const AxisFormat& entry : entries) {
        // Conditions and formats share one numbering, so the indexes in a plan count both.
        if (entry.isCondition())
            formats.addCondition(entry.text, entry.operand);
        else
            formats.addFormat(entry.filterId, entry.text, entry.labelSpan, entry.promoteFirst);
    }
    return formats.getFormatPlan(values);
}

TEST(FormatPlan, EarlierFormatsChooseFirstAndKeepTheirDistance) {
    const int year = filter(kZovel_StartOfYearFilterTag), month = filter(kZovel_StartOfMonthFilterTag);
    const int all = filter(kZovel_AllPassFilterTag), none = filter(kZovel_NonePassFilterTag);
    EXPECT_EQ(planOf({{"y", year}, {"m", month}}, months()), (Plan{1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(planOf({{"a", all, 2}}, months()), (Plan{0, kOut, 0, kOut, 0, kOut}));
    // January, at index 2, spans 2 and so crowds out indexes 1 and 3. In the next case the month
    // format needs a distance of 3, which only index 5 has, so the larger span of two neighbours
    // decides.
    EXPECT_EQ(planOf({{"y", year, 2}, {"m", month}}, months()), (Plan{1, kOut, 0, kOut, 1, 1}));
    EXPECT_EQ(planOf({{"y", year}, {"m", month, 3}}, months()), (Plan{kOut, kOut, 0, kOut, kOut, 1}));
    EXPECT_EQ(planOf({{"a", all, INT_MAX}}, {1, 2, 3}), (Plan{0, kOut, kOut}));
    EXPECT_EQ(planOf({{""}, {"n", none}}, {1, 2}), (Plan{kNoFormat, kNoFormat}));
    // A format without a filter ends the list.
    EXPECT_EQ(planOf({{"plain", 0, 2}, {"a", all}}, {1, 2}), (Plan{0, kOut}));
    // The first label moves up to the nearest format that does not promote, or else to the top.
    EXPECT_EQ(planOf({{"n", none}, {"y", year, 1, true}, {"m", month, 1, true}}, months()), (Plan{0, 2, 1, 2, 2, 2}));
    // The first label moves up to y although the year filter does not pass November, so promotion
    // ignores the target's filter.
    EXPECT_EQ(planOf({{"n", none}, {"y", year}, {"m", month, 1, true}}, months()), (Plan{1, 2, 1, 2, 2, 2}));
}

TEST(FormatPlan, ConditionsChooseBetweenFormats) {
    // Comparisons use the largest magnitude, so -1001 is above 1000. An unknown keyword counts as
    // true. align wants multiples of the operand and forgives rounding, as in 0.1 + 0.2, and the
    // month constant matches calendar months despite their unequal lengths.
    const struct {
        const char* keyword;
        double operand;
        Values values;
        bool holds;
    } cases[] = {
        {" >\t", 1000, {-1001, 5}, true},
        {">", 1000, {1000}, false},
        {"<=", 1000, {1000}, true},
        {"==", 5, {1, 5}, true},
        {"<>", 5, {1, 5}, false},
        {"false", 0, {1}, false},
        {"unknown", 0, {1}, true},
        {"align", 5, {-5, 10}, true},
        {"align", 0.1, {0.1 + 0.2, 0.7}, true},
        {"align", 0.1, {0.35}, false},
        {"align", kel::kSecondsPerMonth, months(), true},
        {"align", kel::kSecondsPerYear, months(), false},
    };
    for (const auto& c : cases) {
        // A true condition skips the format that passes nothing and reaches index 2, and a false
        // one jumps past the else entry to index 4.
        const Plan plan = planOf({{.text = c.keyword, .operand = c.operand},
                                  {"none", filter(kZovel_NonePassFilterTag)},
                                  {"then"},
                                  {.text = "else", .operand = 0},
                                  {"otherwise"}},
                                 c.values);
        EXPECT_EQ(plan[0], c.holds ? 2 : 4) << c.keyword << c.operand;
    }
}

TEST(FormatPlan, FiltersKeepTheirValues) {
    const auto kept = [](int filterId, const Values& values) {
        std::string pattern;
        for (const double v : applyFilter(filterId, values)) pattern += v == NoValue ? '.' : 'x';
        return pattern;
    };
    // The times are 21:00, 22:30, 0:00, 1:30, 3:00, 4:30 and 6:00, so a filter for every third
    // hour keeps every second one, and Sunday starts the week.
    Values hours;  // Every 90 minutes from 21:00 on a Saturday.
    for (int i = 0; i < 7; ++i) hours.push_back(chartTime(2001, 1, 6, 21) + i * 5400);
    EXPECT_EQ(kept(filter(kZovel_StartOfHourFilterTag, 3), hours), "x.x.x.x");
    EXPECT_EQ(kept(filter(kZovel_StartOfDayFilterTag), hours), "..x....");
    EXPECT_EQ(kept(filter(kZovel_StartOfWeekFilterTag), hours), "..x....");
    EXPECT_EQ(kept(filter(kZovel_StartOfMonthFilterTag, 3), months()), "..x..x");
    // For regular spacing the margin carries the starting index: 1 / 4095 starts at index 1, and
    // steps of 3 then reach 4.
    EXPECT_EQ(kept(filter(kZovel_RegularSpacingFilterTag, 3, 1 / 4095.0), hours), ".x..x..");
    EXPECT_EQ(kept(filter(kZovel_RegularSpacingFilterTag, 0, 0), {1, 2}), "xx");
    EXPECT_EQ(kept(filter(kZovel_SelectItemFilterTag, 1), {1, 2, 3}), ".x.");
    EXPECT_EQ(kept(filter(kZovel_SelectItemFilterTag, 3), {1, 2}), "..");
    EXPECT_EQ(kept(-1, {1, 2}), "");
}

TEST(FormatPlan, GuessesThePrecisionThatTellsLabelsApart) {
    // Noise as in 0.1 + 0.2 must not add decimals, and 2.5e-7 needs all 8. The values count as
    // well as their step: 0.5 and 10.5 are 10 apart but need one decimal. A result of -1 means
    // that no precision is suggested.
    const struct {
        Values values;
        bool logScale;
        int decimals;
    } cases[] = {
        {{0, 0.25, 0.5}, false, 2}, {{0, 10, 20}, false, 0}, {{0.1, 0.2, 0.1 + 0.2}, false, 1},
        {{0.5, 10.5}, false, 1},    {{0, 2.5e-7}, false, 8}, {{1.5}, false, -1},
        {{1, 10, 100}, true, -1},   {{2, 2.5, 3}, true, 1},  {{7, 7}, false, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(guessPrecision(c.values, c.logScale), c.decimals) << c.values.back();
}

}  // namespace
}  // namespace zovella
