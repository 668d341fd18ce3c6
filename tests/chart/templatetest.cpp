/*
 * Exercises the template language of labels and links: the arithmetic behind expression fields,
 * the search for fields, the escaping of values, and extra fields looked up by data set and item.
 * ZVParser::fill() walks the text and calls back with each field name; the callback answers
 * through replaceAttr() or replaceNumber() on the same parser, or stays silent, which leaves the
 * field as written. The mode flags set the escaping at the start, and switches in the text can
 * change it on the way.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/chart/expression.h"
#include "engine/chart/extrafields.h"
#include "engine/chart/formatter.h"
#include "engine/chart/zvparser.h"
#include "tests/support/commalocale.h"

namespace zovella {
namespace {

/// Fills "label" with `label` and "value" with 0.256.
std::string fill(std::string_view text, int mode, const char* label, const Formatter& formatter = {}) {
    ZVParser parser(text, mode);
    // Any name other than these two gets no answer, which the tests use for unknown fields.
    return parser.fill(&formatter, [&](std::string_view name) {
        if (name == "label") parser.replaceAttr(label);
        if (name == "value") parser.replaceNumber(formatter, 0.256);
    });
}

struct Case {
    const char* text;
    int mode;
    const char *label, *expected;
};

void check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(fill(c.text, c.mode, c.label), c.expected) << c.text;
}

// A sign binds tighter than a power, so -2^2 is 4, and powers group from the left, so 2^3^2 is 8^2
// = 64. Division by zero gives a huge number with the sign of the dividend, or 1 for 0/0. An
// operand that cannot be read counts as 0, and a missing bracket is closed at the end.
TEST(Expression, FollowsItsOwnPrecedence) {
    const std::pair<const char*, double> cases[] = {
        {"1+2*3", 7},     {" ( 1+2 ) * 3", 9}, {"10-4-3", 3}, {"2*(10-4-3+1)+1", 9}, {"2.5e+2/5", 50},
        {"1e-1-1", -0.9}, {"-3*-2", 6},        {"-7%4", -3},  {"2^3^2", 64},         {"2*3^2", 36},
        {"-2^2", 4},      {"-(1+1)", -2},      {"0/0", 1},    {"5/0", 1.79e308},     {"-5/0", -1.79e308},
        {"", 0},          {"abc+1", 1},        {"(2", 2},
    };
    // In force until the test ends, so a decimal point must be read as such even where the locale
    // expects a comma.
    const CommaLocale german;
    for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(evaluateExpression(text), expected) << text;
}

// A value is never searched for fields again, so a label that reads {value} appears as it is. An
// ampersand field needs its closing sign right after the name, and a switch with a format is
// ordinary text.
TEST(Template, FindsFields) {
    check({
        {"Value: {value|2} {other|1} {label", 0, "", "Value: 0.26 {other|1} {label"},
        {"{label}{label}", 0, "{value}", "{value}{value}"},
        {"&label& and {label}", kAmpersandFields, "L", "L and L"},
        {"&label {label} &", kAmpersandFields, "L", "&label L &"},
        {"&label&", 0, "L", "&label&"},
        {"{escape_html|x}{label}", 0, nullptr, "{escape_html|x}"},
    });
}

// Only values are escaped; the template's own characters pass through. A switch works from its
// place onwards, so one label can come out in several forms. In the last case the markup is kept
// at first, removed after {noescape_zvml} and kept again after {escape_zvml}.
TEST(Template, EscapesValuesForTheirContext) {
    check({
        {"<{label}>", kEscapeHtml, "a\"b>c'&<", "<a&#34;b&#62;c&#39;&<>"},
        {"{label}", kEscapeUrl, "a b&c%?+=#/\"", "a%20b%26c%25%3F%2B%3D%23/&#34;"},
        {"{label}", kEscapeJs, "'\"\n\\&", "\\'\\\"\\n\\\\&"},
        {"{label}{noescape_html}{label}{escape_url}{label}", kEscapeHtml, "' ", "&#39; ' &#39;%20"},
        {"{label}", kEscapeHtml, "<*font=bold*>Total<*br*>2009<<*x<*cut", "Total 2009<*x"},
        {"{label}{noescape_zvml}{label}{escape_zvml}{label}", 0, "<*u*>a", "<*u*>aa<*u*>a"},
    });
}

// A template that starts with the script scheme, in whatever case, gets script escaping on top of
// entities, and its spaces stay. Braces, bars and quotes from a value do not end an expression or
// start its format: 1}" and what follows still evaluate to 1.
TEST(Template, ValuesCannotBreakOut) {
    check({
        {"JavaScript:f('{label}')", kEscapeUrl, "a b'%27&#39;\\", "JavaScript:f('a b\\&#39;%2527&#38;#39;\\\\')"},
        {"{escape_js}{label}", kEscapeHtml, "&quot;%", "&#38;quot;%"},
        {"{label}", kEscapeHtml, "{=1+1}", "{=1+1}"},
        {"{={label}}", kEscapeHtml, "1}\" onload=\"x", "1"},
        {"{={label}}", kEscapeHtml, "1|'\"'", "1"},
        {"{={label}", kEscapeHtml, "\"", "{=&#34;"},
    });
    // Without a formatter the expression is not evaluated and remains as text, so the value inside
    // has to be escaped like any other.
    ZVParser unevaluated("{ ={label}}", kEscapeHtml);
    EXPECT_EQ(unevaluated.fill(nullptr, [&](const char*) { unevaluated.replaceAttr("\""); }), "{= &#34;}");
}

// Inside an expression a value is written in plain digits whatever the number format, but its own
// precision holds: 0.256 with one decimal is 0.3, and 0.3 + 2000 + 1 gives 2.001,3. Only the
// result uses the separators set above.
TEST(Template, EvaluatesExpressionsInPlainNumbers) {
    Formatter formatter;
    formatter.setNumberFormat('.', ',', '-');
    EXPECT_EQ(fill("{ = {value} * 100 |1}% {value} {={value|1}+{label}+1}", 0, "2000", formatter),
              "25,6% 0,256 2.001,3");
}

// An unanswered field keeps its braces, so its closing one ends the expression. In {={x}*2} the
// expression is just {x, worth 0, and *2} follows as text. With {unknown|2} the precision goes to
// the expression as well, hence 0.00.
TEST(Template, AnExpressionEndsAtTheFirstBraceThatClosesTheTemplatesOwnText) {
    check({
        {"{={x}*2}", 0, "", "0*2}"},
        {"{={unknown|2}+1}", 0, "", "0.00+1}"},
        {"{={x|1}*2|2}", 0, "", "0.0*2|2}"},
        {"{={value}*{x}}", 0, "", "0}"},
        {"{={x}{=1}} {={value}*100}", 0, "", "01} 25.6"},
        {"{={label}*{x}}", kEscapeHtml, "\"", "0}"},
        {"{={x}}{label}", kEscapeHtml, "\"", "0}&#34;"},
        {"{={x}*{label}}", kEscapeHtml, "\"", "0*&#34;}"},
    });
}

// The second filling says nothing about a, so the field must reappear instead of the answer given
// before.
TEST(Template, ForgetsAnswersBetweenFillings) {
    ZVParser parser("{a}-{b}", 0);
    EXPECT_EQ(parser.fill(nullptr, [&](const char* name) { parser.replaceAttr(name); }), "a-b");
    EXPECT_EQ(parser.fill(nullptr,
                          [&](std::string_view name) {
                              if (name == "b") parser.replaceAttr("2");
                          }),
              "{a}-2");
}

// The first part has no expected output: very long runs of openers and operators, with and without
// a closing brace, merely have to return.
TEST(Template, SurvivesAnyText) {
    for (const char* unit : {"{", "{=", "&", "{label}", "{ ", "(", "-", "|"}) {
        std::string text = "{=";
        for (int i = 0; i < 50000; ++i) text += unit;
        fill(text, kAmpersandFields, "x");
        fill(text + '}', kAmpersandFields, "x");
    }
    const char* parts[] = {"{", "}",  "{=", "|", "&",  "{label}", "{value}", "(",
                           ")", "1e", "-",  "^", "<*", "*>",      "y",       " "};
    // A fixed seed lets a failing text come up again on the next run.
    std::mt19937 random(1);
    for (int i = 0; i < 5000; ++i) {
        std::string text, label = "\"";
        for (int n = 0; n < 10; ++n) text += parts[random() % std::size(parts)];
        // Pieces go in front, so the quote stays last. No piece contains a quote itself, so one in
        // the output could only be the label's, left unescaped.
        for (int n = 0; n < 3; ++n) label.insert(0, parts[random() % std::size(parts)]);
        ASSERT_EQ(fill(text, kEscapeHtml | kAmpersandFields, label.c_str()).find('"'), std::string::npos) << text;
    }
}

TEST(ExtraFields, AnswerByDataSetAndItem) {
    const char* texts[] = {"t0", "t1", nullptr};
    const double day = 733472.0 * 86400;
    const double values[] = {1.5, day, day + 61};
    ExtraFields fields;
    fields.add(StringArray{3, texts});
    fields.add(DoubleArray{3, values});
    const auto fillFor = [&](const char* text, int dataSet, int dataItem) {
        const Formatter formatter;
        ZVParser parser(text, 0);
        return parser.fill(&formatter,
                           [&](const char* name) { fields.formatAttr(&parser, &formatter, dataSet, dataItem, name); });
    };
    // With data set 1 and item 0, field0 is read at the item and dsField0 at the data set.
    // dsdiField0 adds the data set to the field number and reads field 1 at the item, 1.5.
    EXPECT_EQ(fillFor("{field0} {diField1|2} {dsField0} {dsdiField0}", 1, 0), "t0 1.50 t1 1.5");
    // A date without a time of day prints the day alone; 61 seconds past midnight bring in the
    // time. The null text at item 2 prints as nothing.
    EXPECT_EQ(fillFor("{dsField1}; {field1}; {field1|yy}{field0}", 1, 2), "Mar 07, 2009; Mar 07, 2009 00:01:01; 09");
    // A name without a number or with an unknown field number stays as written, whereas a known
    // field read outside its array turns into nothing.
    EXPECT_EQ(fillFor("{field}{field2}{dsdiField0}[{dsField0}{field1}]", -1, 3), "{field}{field2}{dsdiField0}[]");
}

}  // namespace
}  // namespace zovella
