/*
 * Tests the writers behind links, image maps and JSON: each produces text or coordinates that are
 * compared literally, and the JSON is also read back by a parser to show that nothing was lost.
 * Origins, widths and angles are chosen so that the rounding can be followed by hand.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/chart/imagemap.h"
#include "engine/chart/jsonbuilder.h"
#include "engine/kel/angle.h"
#include "engine/kel/views.h"
#include "tests/support/commalocale.h"
#include "tests/support/json.h"

namespace zovella {
namespace {

using testing::ElementsAre;

TEST(JsonBuilder, WritesCompactAscii) {
    JSONBuilder json;
    json.startObj().av("a", 1).attr(2.5).startArray().endArray().attr("o").startObj().endObj();
    json.av("t", "\"\\\t\né😀").av("n", static_cast<const char*>(nullptr)).endObj();
    EXPECT_STREQ(json.toString(), R"({"a":1,"2.5":[],"o":{},"t":"\"\\\u0009\n\u00e9\ud83d\ude00","n":null})");
    EXPECT_EQ(test::Json::parse(json.toString())["t"].text(), "\"\\\t\né😀");
}

// The escapes keep markup characters out of the output, and a parser turns them back into the
// original text.
TEST(JsonBuilder, WritesMarkUpCharactersAsEscapes) {
    const struct {
        const char *text, *json;
    } cases[] = {
        {"</script>", R"("\u003c/script\u003e")"},
        {"<!--a-->", R"("\u003c!--a--\u003e")"},
        {"&#39;&amp;", R"("\u0026#39;\u0026amp;")"},
    };
    for (const auto& c : cases) {
        JSONBuilder json;
        json.val(c.text);
        EXPECT_STREQ(json.toString(), c.json);
        EXPECT_EQ(test::Json::parse(json.toString()).text(), c.text);
    }
}

// Enough digits are written for each double to come back exactly, even the smallest one. NaN and
// infinity have no form in JSON and return as NoValue.
TEST(JsonBuilder, NumbersSurviveAParser) {
    const double values[] = {0.1, -1e308, 5e-324, 1.0 / 3, NoValue, NAN, -INFINITY};
    JSONBuilder json;
    {
        // The locale applies to the writing only; the block ends it before the text is parsed.
        const CommaLocale german;
        json.val(kel::view(values));
    }
    EXPECT_THAT(json.toString(), testing::StartsWith("[0.10000000000000000555,"));
    EXPECT_THAT(test::Json::parse(json.toString()).numbers(),
                ElementsAre(0.1, -1e308, 5e-324, 1.0 / 3, NoValue, NoValue, NoValue));
}

// The origin (100, 50) is added to each point. Two points make a rectangle whose corners are put
// in order, more make a polygon, and the odd seventh number is ignored. An area without extent or
// with a single point is refused and writes nothing.
TEST(ImageMap, WritesAreas) {
    kel::ostrstream out;
    const auto write = [&](const std::vector<int>& coords, const char* link, const char* attributes) {
        return makeHTMLImageMap(out, kel::view(coords), 100, 50, link, attributes);
    };
    EXPECT_TRUE(write({30, 40, 10, 20}, "a.html", "title='t'"));
    EXPECT_TRUE(write({0, 0, 10, 0, 5, -58, 7}, "", ""));
    EXPECT_FALSE(write({0, 0, 0, 0}, "a", ""));
    EXPECT_FALSE(write({1, 2}, "a", ""));
    EXPECT_EQ(out.text(),
              "<area shape=\"rect\" coords=\"110,70,130,90\" title='t' href=\"a.html\">\n"
              "<area shape=\"poly\" coords=\"100,50,110,50,105,-8\">\n");
}

TEST(ImageMap, OutlinesLinesAndRings) {
    // All calls share this buffer, so each result is compared before the next call.
    int buffer[kMaxRingCoors];
    EXPECT_THAT(kel::toVector(getLineCoor(buffer, 0, 10, 50, 10, 4)), ElementsAre(0, 8, 50, 12));
    EXPECT_THAT(kel::toVector(getLineCoor(buffer, 7, 30, 7, 0, 3)), ElementsAre(6, 30, 9, 0));
    // The line is 50 long, so half its width, 2.5, shifts the corners by 2.5 * 40 / 50 = 2 across
    // and 2.5 * 30 / 50 = 1.5 down. Halves round downwards here: 1.5 to 1 and -1.5 to -2.
    EXPECT_THAT(kel::toVector(getLineCoor(buffer, 0, 0, 30, 40, 5)), ElementsAre(-2, 1, 2, -2, 32, 38, 28, 41));
    EXPECT_EQ(getLineCoor(buffer, 0, 0, 1, 1, 0).len, 0);

    // Angles start at the top and run clockwise, with a point every 30 degrees on a radius one
    // larger: 41 * sin 30 = 20.5 gives 21. Without a hole the shape closes through the centre.
    EXPECT_THAT(kel::toVector(getRingCoor(buffer, 40, 40, 0, 0, 0, kel::pi / 2)),
                ElementsAre(0, -41, 21, -36, 36, -21, 41, 0, 0, 0));
    // An end before the start wraps past the top, so this ring spans 30 degrees. The inner edge is
    // listed backwards to close the outline.
    EXPECT_THAT(kel::toVector(getRingCoor(buffer, 40, 40, 20, 20, kel::pi * 11 / 6, 0)),
                ElementsAre(-21, -36, 0, -41, 0, -21, -10, -18));
    EXPECT_EQ(getRingCoor(buffer, 40, 40, 0, 0, 1, 1).len, 0);
    // Even an unbounded angle or an undefined radius fills no more than the buffer.
    EXPECT_EQ(getRingCoor(buffer, 40, NAN, 20, 20, 0, 1e300).len, kMaxRingCoors);
}

// A query follows a question mark, or an ampersand if the link already has one; a query that
// starts with its own ampersand is added as it is. At {queryParam} it is inserted in place, with
// its separators swapped for the byte 0x1E.
TEST(ImageMap, JoinsLinksAndQueries) {
    const struct {
        const char *url, *query, *expected;
    } cases[] = {
        {"p", "b=2", "p?b=2"}, {"p?a=1", "b=2", "p?a=1&b=2"},
        {"p", "&b", "p&b"},    {"p", " ", "p"},
        {"", "b=2", ""},       {"f('{queryParam}')", "a&z", "f('a\x1Ez')"},
    };
    for (const auto& c : cases) EXPECT_EQ(urlJoin(c.url, c.query), c.expected);
    // The second query replaces {default} in the first and stands alone when the first is empty.
    EXPECT_EQ(combineQuery("x=1&{default}", "y=2"), "x=1&y=2");
    EXPECT_EQ(combineQuery("", "y=2"), "y=2");
}

}  // namespace
}  // namespace zovella
