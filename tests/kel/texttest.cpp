/*
 * Tests the text helpers, the conversion between numbers and text, and the Unicode functions. The
 * C library serves as the reference for numbers, with printf and strtod compared over many values.
 * CommaLocale objects switch the locale for part of a test, to show which functions must ignore it
 * and which one falls back on it.
 */
#include "engine/kel/text.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "engine/kel/numbertext.h"
#include "engine/kel/unicode.h"
#include "tests/support/commalocale.h"

namespace kel {
namespace {

std::string printed(const char* format, int precision, double value) {
    // The longest text is -1.7e308 with 1100 decimals, about 1,410 characters.
    char text[2000];
    std::snprintf(text, sizeof text, format, precision, value);
    return text;
}

TEST(Text, ComparesOnlyAsciiWithoutCase) {
    const zovella::CommaLocale locale;
    EXPECT_TRUE(equalsIgnoreCase("Bold", "bOLD"));
    // These bytes differ by 0x20 as ASCII letters do in case, yet must not be folded. Ordering
    // treats bytes as unsigned, so 0xC4 comes after "z".
    EXPECT_FALSE(equalsIgnoreCase("\xC4", "\xE4"));
    EXPECT_LT(compareIgnoreCase("a", "AB"), 0);
    EXPECT_GT(compareIgnoreCase("\xC4", "z"), 0);
    EXPECT_TRUE(endsWithIgnoreCase("chart.PNG", ".png"));
    EXPECT_FALSE(endsWithIgnoreCase("g", ".png"));
}

TEST(Text, TrimsSplitsAndReplaces) {
    EXPECT_EQ(trim(" \ta b\r\n"), "a b");
    EXPECT_EQ(trim("  "), "");
    EXPECT_THAT(split(";a;;b", ';'), testing::ElementsAre("", "a", "", "b"));
    // The replacement is not searched again, otherwise turning "a" into "aa" would not end. An
    // empty search text changes nothing.
    EXPECT_EQ(replaceString("aXaa", "a", "aa"), "aaXaaaa");
    EXPECT_EQ(replaceString("a", "", "b"), "a");
}

TEST(NumberText, WritesAsPrintfDoes) {
    // 0.5 and 2.5 are ties at precision 0. With six digits 999999.5 rounds up to 1e+06, so the
    // general form has to choose its notation after rounding.
    for (const double v : {0.0, -0.0, 0.5, 2.5, 0.1, -1234.5678, 999999.5, 1e-5, 5e-324, -1.7e308, HUGE_VAL}) {
        for (const int precision : {0, 1, 6, 20, 1100}) {
            EXPECT_EQ(formatFixed(v, precision), printed("%.*f", precision, v));
            EXPECT_EQ(formatScientific(v, precision), printed("%.*e", precision, v));
            EXPECT_EQ(formatGeneral(v, precision), printed("%.*g", precision, v));
        }
    }
    EXPECT_EQ(formatHex(0xABC, 6), "000ABC");
}

TEST(NumberText, ReadsAsTheCLibraryDoes) {
    // The first is beyond the largest double and the second below the smallest, so both ends of
    // the range are covered.
    const std::string huge(400, '9'), tiny = "0." + std::string(400, '0') + "1";
    for (const char* text : {"",
                             " ",
                             "-",
                             "+-1",
                             "--1",
                             "- 1",
                             " +1.5px",
                             ".5",
                             "5.",
                             "1e",
                             "1e+2x",
                             "1e999",
                             "-1e-999",
                             "1e-310",
                             "0x1F",
                             "0x",
                             "-inf",
                             "1,5",
                             "-9223372036854775808",
                             huge.c_str(),
                             tiny.c_str()}) {
        SCOPED_TRACE(text);
        char* end;
        // strtod follows the process locale, so this test runs without a CommaLocale: "1,5" has to
        // stop at the comma.
        EXPECT_EQ(readDouble(text).value, std::strtod(text, &end));
        // Where nothing can be read, end stays at the start of the text and the length has to be
        // 0.
        EXPECT_EQ(text + readDouble(text).length, end);
        for (const int base : {10, 16}) {
            EXPECT_EQ(readInteger(text, base).value, std::strtoll(text, &end, base));
            EXPECT_EQ(text + readInteger(text, base).length, end);
        }
    }
    EXPECT_EQ(atofCLocale(nullptr), 0);
    EXPECT_EQ(parseInt("99999999999"), INT_MAX);
}

TEST(NumberText, IgnoresTheProcessLocale) {
    const zovella::CommaLocale locale;
    std::string local = printed("%.*f", 1, 1.5);
    // Without a comma here the locale would not be in force, and the checks below would prove
    // nothing.
    ASSERT_EQ(local, "1,5");
    EXPECT_STREQ(convertToCLocale(local.data()), "1.5");
    EXPECT_EQ(formatGeneral(1.5), "1.5");
    EXPECT_EQ(atofCLocale("1.5"), 1.5);
}

TEST(Unicode, DecodesUTF8Leniently) {
    // Overlong forms are accepted: C1 81 gives 1 * 64 + 1 = 0x41, "A". F8 88 80 80 80 gives
    // 0x200000, past the last code point, and becomes U+FFFD. A stray continuation byte stands for
    // itself, but a sequence cut short fails the whole text.
    const struct {
        const char* bytes;
        std::optional<std::wstring> units;
    } cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC", L"a\xE9\x20AC"},
        {"\xF0\x9F\x98\x80", L"\xD83D\xDE00"},
        {"\xA9", L"\xA9"},
        {"\xC1\x81", L"A"},
        {"\xF8\x88\x80\x80\x80", L"\xFFFD"},
        {"\xFC\x80\x80\x80\x81\x81", L"A"},
        {"\xC3Z", std::nullopt},
        {"\xE2\x82", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(UTF8toUTF16(c.bytes), c.units) << c.bytes;
}

TEST(Unicode, FallsBackToTheLocaleAndThenToLatin1) {
    // This has to run before the locale is switched: 0xA4 stays U+00A4 as in Latin-1, while the
    // locale below reads it as the euro sign.
    EXPECT_EQ(toWCS("\xE9 \xA4"), L"\xE9 \xA4");
    const zovella::CommaLocale locale;
    EXPECT_EQ(toWCS("\xE9 \xA4"), L"\xE9 \x20AC");
}

TEST(Unicode, GivesTheFirstCharacterAsOneByteWhereLatin1HasIt) {
    // U+00A0 is stored as C2 A0 and gives A0. Characters beyond Latin-1 and broken sequences give
    // their first byte instead, so U+2212 gives E2.
    const struct {
        std::string_view text;
        char expected;
    } cases[] = {
        {"", '\0'},       {"'x", '\''},      {"\u00A0", '\xA0'}, {"\u00FFz", '\xFF'},
        {"\xC2", '\xC2'}, {"\xC3x", '\xC3'}, {"\u2212", '\xE2'}, {"\xE9t\xE9", '\xE9'},
    };
    for (const auto& c : cases) EXPECT_EQ(firstCharacterAsByte(c.text), c.expected) << testing::PrintToString(c.text);
}

// The surrogate pair joins into one character, and the lone half at the end becomes U+FFFD.
TEST(Unicode, EncodesWellFormedUTF8) { EXPECT_EQ(toUTF8(L"a\xE9\x20AC\xD83D\xDE00\xD83D"), "aé€\U0001F600\uFFFD"); }

}  // namespace
}  // namespace kel
