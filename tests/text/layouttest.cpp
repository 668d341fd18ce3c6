/*
 * Lays out marked-up text and checks the sizes, line breaks and pixels that come out. The
 * fixture's layOut() takes the text, then a width limit, a line limit, an angle and a switch for
 * stacking; sizeOf() measures the result and picture() draws it. Expected widths rest on a default
 * font with characters 10 pixels wide. The later tests bound the cost of long or huge input and
 * feed in broken markup.
 */
#include <cmath>
#include <ctime>
#include <random>

#include "engine/text/freetype.h"
#include "tests/text/textfixture.h"

namespace zovella {
namespace {

using TextLayout = TextFixture;

std::string blank(int width, int height) {
    return "<*img=@@99,width=" + std::to_string(width) + ",height=" + std::to_string(height) + "*>";
}

TEST_F(TextLayout, MeasuresALineByFreeTypesAdvancesAndMetrics) {
    const FreeTypeFace face = openFreeTypeFace(startFreeType(), {kDejaVuSans}, 0);
    // The 10 points asked for below are 10 * 96 / 72 = 13.3 pixels at 96 dpi, taken as 13.
    FT_Set_Pixel_Sizes(face.get(), 0, 13);
    const std::string line = "AVAST, To wit";
    FT_Pos advances = 0;
    for (const char c : line) {
        FT_Load_Char(face.get(), c, FT_LOAD_DEFAULT);
        advances += face->glyph->advance.x;
    }
    const Owned<TTFText> text(canvas->text(line.c_str(), kDejaVuSans, 10));
    const FT_Size_Metrics& metrics = face->size->metrics;
    // FreeType counts in 64ths of a pixel, so adding 32 rounds to the nearest pixel. The sum is
    // rounded once, at the end, and holds no kerning for pairs such as AV.
    EXPECT_EQ(text->getWidth(), (advances + 32) / 64);
    EXPECT_EQ(text->getHeight(), (metrics.ascender - metrics.descender) / 64);
    EXPECT_EQ(text->getLineDistance(), metrics.height / 64);
}

TEST_F(TextLayout, SizesLinesAndBlocks) {
    const int line = layOut("a")->getHeight(), distance = layOut("a")->getLineDistance();
    // The last line counts its height and each line above it the line distance. An advanceto
    // behind the pen moves nothing: b ends at 60, so c ends at 70. Margins go left, right, top,
    // bottom: 1 + 10 + 2 = 13 and 3 + 20 + 4 = 27. At 45 degrees both sides are (40 + 10) * 0.707
    // = 35.4, rounded up to 36.
    const std::pair<std::string, Size> cases[] = {
        {"", {10, line}},
        {"<*color=FF0000*>", {0, 0}},
        {"a\n\nbb", {20, 2 * distance + line}},
        {"a<*advance=7*>b", {27, line}},
        {blank(15, 1) + "a<*advanceto=50*>b<*advanceto=5*>c", {70, line}},
        {blank(10, 20) + blank(5, 30), {15, 30}},
        {"<*block,margin=1 2 3 4*>" + blank(10, 20), {13, 27}},
        {"<*block,linespacing=1.5*>" + blank(10, 20) + "\n" + blank(10, 20), {10, 50}},
        {"<*block,size=5*>" + blank(40, 10), {5, 5}},
        {"<*block,angle=-270*>" + blank(40, 10), {10, 40}},
        {"<*block,angle=45*>" + blank(40, 10), {36, 36}},
        {"<*block,maxwidth=25*>" + repeated(blank(10, 10), 5), {20, 30}},
        {"<*block,maxwidth=25,truncate=2*>" + repeated(blank(10, 10), 5), {20, 20}},
        {"<*block,truncate=1*>" + blank(10, 10) + "\n" + blank(10, 10), {10, 20}},
        {"<*img=@star*><*img=@ Cross2 (0.2),height=9*><*img=@circle,width=0*>", {17, 9}},
    };
    for (const auto& [text, size] : cases) EXPECT_EQ(sizeOf(layOut(text)), size) << text;
    EXPECT_EQ(sizeOf(layOut("a", 100, 0)), (Size{0, 0}));
    EXPECT_EQ(layOut(blank(1, 5) + "\n" + blank(1, 9))->getLineHeight(), 5);
}

TEST_F(TextLayout, WrapsAndCutsLikeTheSameLinesWrittenOut) {
    // Dots count against the width: "Hello..." fills 80 exactly, while in 30 pixels three dots
    // would leave no room for a letter, so the first letter stands alone. A line keeps one
    // character even where the limit is narrower than that.
    const struct {
        std::string text;
        int maxWidth, maxLines;
        std::string expected;
    } cases[] = {
        {"aaa bbb", 55, 9, "aaa\nbbb"},
        {"a   b  ", 25, 9, "a\nb"},
        {"abcdefg", 30, 9, "abc\ndef\ng"},
        {"ab", 5, 9, "a\nb"},
        {"  abcd", 40, 9, "  \nabcd"},
        {blank(25, 1) + "abcd", 50, 9, blank(25, 1) + "<*color=0*>\nabcd"},
        {"Hello world", 80, 1, "Hello..."},
        {"one two three four", 70, 2, "one two\nthre..."},
        {"abcd", 30, 1, "a"},
        {"a\nb\nc", 100, 2, "a\nb"},
        {"\u05D0\u05D1 \u05D2\u05D3", 30, 9, "\u05D0\u05D1\n\u05D2\u05D3"},
        {"\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5", 50, 1, "\u05D0\u05D1..."},
        // The dots need more records than the text has left.
        {"<*font=Arial*>\u05D0\u05D1\u2014", 33, 1, "<*font=Arial*>\u05D0\u05D1..."},
    };
    for (const auto& c : cases) {
        const auto text = layOut(c.text, c.maxWidth, c.maxLines);
        EXPECT_TRUE(picture(text) == picture(layOut(c.expected))) << c.text;
    }
    // startLayout() returns true when the line limit cuts text off: these 110 pixels overflow one
    // line of 80 but fit in two.
    EXPECT_TRUE(layOut("Hello world")->startLayout(0, 80, 1));
    EXPECT_FALSE(layOut("Hello world")->startLayout(0, 80, 2));
}

TEST_F(TextLayout, MeasuresSlantedTextByItsInk) {
    const auto heightAt = [&](const char* text, double angle) { return layOut(text, 0, 1, angle)->getHeight(); };
    // Upright text is as high as its line, slanted text as high as its ink, which for two dots is
    // little.
    EXPECT_LT(heightAt("..", 1), heightAt("..", 0) / 2);
    EXPECT_GT(heightAt("l|", 1), heightAt("..", 1));
    EXPECT_EQ(heightAt("..", 180), heightAt("..", 0));
    EXPECT_EQ(sizeOf(layOut("<*color=0*>", 0, 1, 30)), (Size{0, 0}));
}

TEST_F(TextLayout, StacksVerticalText) {
    const auto stacked = layOut("HIH", 0, 1, 0, true);
    // Stacked characters take a whole line distance each, the last one included, unlike the last
    // of several written lines.
    EXPECT_EQ(stacked->getHeight(), 3 * layOut("a")->getLineDistance());
    EXPECT_TRUE(picture(stacked) == picture(layOut("H\nI\nH")));
    EXPECT_EQ(sizeOf(layOut("<*color=0*>", 0, 1, 0, true)), (Size{0, 0}));
}

TEST_F(TextLayout, TakesTimeInProportionToLength) {
    const auto secondsFor = [&](const std::string& unit, int bytes) {
        const std::string text = repeated(unit, bytes / static_cast<int>(unit.size()));
        const std::clock_t start = std::clock();
        layOut(text, 40)->draw(0, 0, 0);
        return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    };
    // The long text is 16 times the short one. Linear work stays well below the factor of 100,
    // while quadratic work would take 256 times as long. The 0.1 seconds absorb noise in short
    // runs.
    for (const char* unit : {"word ", "a\n", "<*font*>a", "<*block*>a", "<<*", "\u0627 1,", "1\u0660\u064E"})
        EXPECT_LT(secondsFor(unit, 1 << 20), 100 * secondsFor(unit, 1 << 16) + 0.1) << unit;
}

TEST_F(TextLayout, LeavesOutWhatWouldExhaustTheMemory) {
    const int hugeWidth = layOut("<*size=4096*>.")->getWidth();
    const std::string hugeDots = "<*size=4096*>" + repeated("<*block*>.<*/*>", 50);
    // One huge dot and two letters of 10 pixels make up the width; the other 49 dots add nothing.
    EXPECT_NEAR(layOut(hugeDots + "<*size=12*>ab")->getWidth(), hugeWidth + 20, 1);

    const std::string hugeSymbol = "<*img=@square,width=2000,color=FF0000*>";
    picture(layOut(hugeSymbol + hugeSymbol), {-1900, 0});
    // From x = -1900 the first symbol ends near 99 and the second would begin near 100, so red
    // further right would mean that both were drawn.
    EXPECT_LT(boxOf(0xFF0000).right, 102);
    EXPECT_EQ(sizeOf(layOut("<*img=missing,width=16000,height=16000*>")), (Size{16000, 16000}));
}

TEST_F(TextLayout, SurvivesMalformedMarkupAndExtremeArguments) {
    const char* const pieces[] = {
        "<*",       "*>",           "<*block,", "<*img=@",      "<*/*>",      ",",          "=",
        "\n",       " a ",          "\xD7",     "\u0644\u0627", "\U0001F600", "star(",      "<*font=;",
        "<*sub,",   "<*/font*>",    "angle=",   "margin=",      "width=",     "size=",      "truncate=",
        "advance=", "linespacing=", "yoffset=", "rtl=",         "color=",     "underline=", "-",
        "7",        "nan",          "inf",      "99999999999"};
    const int integers[] = {0, 1, -1, 30, INT_MAX, INT_MIN};
    const double doubles[] = {0, 9, 9, 9, 90, -9, NAN, INFINITY, NoValue};
    // The fixed seed makes the generator yield the same numbers on every run.
    std::mt19937 random(1);
    const auto any = [&](const auto& values) { return values[random() % std::size(values)]; };
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int i = 0; i < 12; ++i) text += any(pieces);
        canvas->setAntiAliasText(round % 7);
        const Owned<TTFText> laidOut(canvas->textEx(text.c_str(), nullptr, any(integers), any(doubles), any(doubles),
                                                    any(doubles), round % 5 == 0, any(integers), any(integers)));
        laidOut->startLayout(any(integers), any(integers), any(integers));
        laidOut->draw(any(integers), any(integers), 0, round % 11);
    }
    // Nothing closes these blocks, so they nest 1000 deep.
    layOut(repeated("<*block,angle=45*>a", 1000))->draw(0, 0, 0);
    EXPECT_EQ(Owned<TTFText>(canvas->text(static_cast<const char*>(nullptr), nullptr, 12))->getWidth(), 10);
}

}  // namespace
}  // namespace zovella
