/*
 * Checks how Formatter turns a number or a date into text as a format string directs. The tables
 * pair formats with exact results, covering rounding, separators beyond ASCII, exponents and
 * values that have no text. Dates are seconds counted from the start of year 1, and one test
 * compares them with the standard library's calendar. The rest cover the defaults a chart can set,
 * replaced names and the limit on length.
 */
#include "engine/chart/formatter.h"

#include <gtest/gtest.h>
#include <zovella/constants.h>

#include <chrono>
#include <cmath>
#include <cstring>

#include "tests/support/commalocale.h"

namespace zovella {
namespace {

/// 2009-03-07 14:05:09.25, a Saturday.
constexpr double kMoment = 733472.0 * 86400 + 14 * 3600 + 5 * 60 + 9.25;

TEST(Formatter, WritesNumbersAlikeInEveryLocale) {
    // In a plain number format, digits give the decimals, followed by the thousands separator, the
    // decimal point, the minus sign and a currency mark. A ? keeps the default and ~ drops the
    // separator or sign, so "1.,~€x" writes -1234.5 as €1.234,5 and ignores the x. A value that
    // rounds to zero loses its sign, and NoValue, NaN and infinity give empty text.
    const struct {
        double value;
        const char *format, *expected;
    } cases[] = {
        {1234.5, nullptr, "1234.5"},
        {2.0 / 3, "", "0.666667"},
        {0.9999999, "", "1"},
        {123456789.5, "", "123456790"},
        {1e20, "", "100000000000000000000"},
        {1 + 1e-13, "15", "1.000000000000000"},
        {1234.5, "2,.-", "1,234.50"},
        {1234567.5, ",", "1,234,567.5"},
        {-1234.5, "2,.-$", "-$1,234.50"},
        {-1234.5, "1.,~€x", "€1.234,5"},
        {1.5, "1?~", "1.5"},
        {1234567.25, "2\u202F,", "1\u202F234\u202F567,25"},
        {1234567.25, "2\u00A0,", "1\u00A0234\u00A0567,25"},
        {-1234.5, "1\u2009\u00B7\u2212\u20AC", "\u2212\u20AC1\u2009234\u00B75"},
        {-0.5, "1?\u066B\u2212", "\u22120\u066B5"},
        {1, "0???\xE2\x82",
         "\xE2\x82"
         "1"},
        {1234.5, "0~", "1235"},
        {0.125, "2", "0.12"},
        {99.96, "1", "100.0"},
        {-0.004, "2", "0.00"},
        {12345.678, "e", "1.235e+4"},
        {12345.678, "E2", "1.23E+4"},
        {0, "e", "0.000e+0"},
        {9.9999, "e2", "1.00e+1"},
        {-0.00025, "e1", "-2.5e-4"},
        {5e-324, "e1", "4.9e-324"},
        {12345.678, "g", "1.235e4"},
        {123.456, "g", "123.5"},
        {0.0123, "g", "0.0123"},
        {2e6, "G3", "2E6"},
        {1234.5678, "p", "1235"},
        {12.3456, "p", "12.35"},
        {0.012345, "P", "0.012"},
        {2.5, "p4", "2.5"},
        {NoValue, "2", ""},
        {NAN, "", ""},
        {-INFINITY, "e", ""},
    };
    // Must stay alive during the loop: it puts a locale with a decimal comma in force, which the
    // results must not pick up.
    const CommaLocale german;
    const Formatter formatter;
    for (const auto& c : cases) EXPECT_STREQ(formatter.format(c.format, c.value), c.expected);
}

TEST(Formatter, UsesTheChartsCharactersExceptInPlainMode) {
    Formatter formatter;
    formatter.setNumberFormat('.', ',', '_');
    EXPECT_STREQ(formatter.format("1?", -1234.5), "_1.234,5");
    EXPECT_STREQ(formatter.format("1~", 1234.5), "1234,5");
    // A leading \x01 turns the chart's characters off, giving a point, a minus and no grouping.
    // Without a number of decimals it also writes enough digits to read the value back, as checked
    // further down.
    EXPECT_STREQ(formatter.format("\x01"
                                  "1",
                                  -1234.5),
                 "-1234.5");
    EXPECT_STREQ(formatter.format("\x01", 1234), "1234");

    // A single byte above ASCII is no UTF-8 alone: it is the Latin-1 character it names.
    formatter.setNumberFormat('\xA0', '\xB7', '_');
    EXPECT_STREQ(formatter.format("1?", -1234.5), "_1\u00A0234\u00B75");
    formatter.setNumberFormat('.', ',', '_');
    EXPECT_DOUBLE_EQ(std::stod(formatter.format("\x01", 1e-9 / 3)), 1e-9 / 3);

    EXPECT_STREQ(formatter.format("@", 3.14159), "3,14159");
    // Returns the previous precision, where -1 stands for none set. From here on @ is rounded to
    // two decimals.
    EXPECT_EQ(formatter.setContextPrecision(2), -1);
    EXPECT_STREQ(formatter.format("@", 3.14159), "3,14");
}

TEST(Formatter, WritesDates) {
    // Hours count to 12 when the format contains an a and to 24 otherwise. A run longer than the
    // longest code is split, so mmmm is mmm and m, giving Mar3, and ddd gives 077.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy-mm-dd", "2009-03-07"},
        {"mmm dd, yyyy", "Mar 07, 2009"},
        {"dd MMM M w", "07 MAR M Sat"},
        {"h:nn a", "2:05 pm"},
        {"hh:nn:ss.ff f fff", "14:05:09.25 2 250"},
        {"h 'a' \\a \"it's\"\\", "14 a a it's"},
        {"xyz", "x2009z"},
        {"yy yyy yyyyy mmmm ddd", "09 009 20092009 Mar3 077"},
    };
    const Formatter formatter;
    for (const auto& [format, expected] : cases) EXPECT_STREQ(formatter.format(format, kMoment), expected);
    EXPECT_STREQ(formatter.formatDate("'Week of' d/m", kMoment), "Week of 7/3");
    EXPECT_STREQ(formatter.format("h a", 0), "12 am");
    // Day 0 is a Monday, so two days earlier is a Saturday; times before the origin must count
    // backwards properly.
    EXPECT_STREQ(formatter.format("w", -2 * 86400), "Sat");
    EXPECT_STREQ(formatter.format("yyyy", NAN), "");
}

TEST(Formatter, AgreesWithTheStandardCalendar) {
    using namespace std::chrono;
    const Formatter formatter;
    // The step gives 366 samples spread over nearly ten thousand years, with varying months and
    // weekdays.
    for (int n = 0; n < 3'650'000; n += 9973) {
        const sys_days time = sys_days(year(1) / 1 / 1) + days(n);
        const year_month_day date(time);
        EXPECT_EQ(formatter.format("y/m/d w", n * 86400.0),
                  std::to_string(int(date.year())) + '/' + std::to_string(unsigned(date.month())) + '/' +
                      std::to_string(unsigned(date.day())) + ' ' +
                      formatter.getWeekDayNames()[weekday(time).c_encoding()]);
    }
}

TEST(Formatter, TakesOtherNames) {
    Formatter formatter;
    const char* months[] = {"Januar", nullptr, "März"};
    formatter.setMonthNames({3, months});
    formatter.setAMPM(nullptr, "nachm.");
    // MM takes the first two characters of the name and not two bytes, or it would cut the ä in
    // half.
    EXPECT_STREQ(formatter.format("mmm MM a", kMoment), "März Mä nachm.");
    // This is 7 April, for which no name was given, so nothing is written.
    EXPECT_STREQ(formatter.format("mmm", kMoment + 31 * 86400), "");
}

TEST(Formatter, CutsLongResults) {
    const Formatter formatter;
    for (const char* format : {"99999999999999999999", "e999", "g999", "p999", "600,"})
        for (const double value : {0.1, -1.79e308, 3e-320})
            EXPECT_LE(std::strlen(formatter.format(format, value)), Formatter::kMaxLength);
    // The cut falls between whole codes: 62 years of four digits make 248, and another would pass
    // the limit.
    EXPECT_EQ(std::strlen(formatter.format(std::string(1000, 'y').c_str(), kMoment)), 248u);
    EXPECT_STRNE(formatter.format("w yyyy mmm hh ff", -1e300), "");
}

}  // namespace
}  // namespace zovella
