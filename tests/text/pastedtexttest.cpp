#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/canvas/color.h"
#include "engine/kel/text.h"
#include "tests/support/bytes.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"
#include "tests/text/textfixture.h"

// Text pasted from web pages, word processors and chat programs: characters that format it and show nothing, line and
// paragraph separators, soft hyphens and the letters that the fonts lack.

namespace zovella {
namespace {

const char* const kFonts[] = {"arial.ttf", kDejaVuSans};
constexpr char kColorEmoji[] = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

struct Drawn {
    Owned<DrawArea> canvas;
    std::vector<Color> pixels;
    Size size;
    std::string svg;
};

Drawn draw(const std::string& text, const char* font, double points = 16) {
    Owned<DrawArea> canvas(DrawArea::create());
    canvas->setSize(320, 110, 0xFFFFFF);
    canvas->enableVectorOutput();
    const Owned<TTFText> laidOut(canvas->text(text.c_str(), font, 0, points, 0, 0, false));
    laidOut->draw(4, 4, 0x000000);
    std::vector<Color> pixels = test::pixelsOf(*canvas);
    std::string svg = test::bytesOf(canvas->outSVG());
    return {std::move(canvas), std::move(pixels), {laidOut->getWidth(), laidOut->getHeight()}, std::move(svg)};
}

int widthOf(const std::string& text, const char* font) { return draw(text, font).size.width; }

void expectDrawnAlike(const std::string& typed, const std::string& plain, const char* font) {
    const Drawn a = draw(typed, font), b = draw(plain, font);
    EXPECT_EQ(a.size, b.size);
    EXPECT_TRUE(a.pixels == b.pixels);
    EXPECT_TRUE(isSoundSvg(a.svg));
    EXPECT_EQ(textsOf(a.svg), textsOf(b.svg));
    // Viewers set a few texts a little apart from the picture whatever they hold; what was typed must come no further.
    const double plainApart = test::likenessOf(*b.canvas, b.svg).blocksApart;
    EXPECT_LE(test::likenessOf(*a.canvas, a.svg).blocksApart, std::max(0.8, plainApart));
}

TEST(PastedText, DrawsAndMeasuresAsWhatItMeans) {
    const std::string block = "<*block,maxwidth=";
    for (const char* font : kFonts) {
        // Room for the first word and its hyphen, but not for one more letter.
        const std::string room = std::to_string(widthOf("Precipitation-", font) + 2) + "*>";
        const struct {
            std::string typed, plain;
        } cases[] = {
            {"Rain\u200Cfall Rain\u200Dfall", "Rainfall Rainfall"},
            {"Rain\u200Efall Rain\u200Ffall", "Rainfall Rainfall"},
            {"\u202ARain\u202Bfall\u202C \u202DRain\u202Efall", "Rainfall Rainfall"},
            {"Rain\u2060fall \u2066Rain\u2067fall\u2068\u2069", "Rainfall Rainfall"},
            {"x\uFE0E y\uFE0F 1\uFE0F", "x y 1"},
            {"e\u200D\u0301 \u00AD", "\u00E9 "},
            {"Rain\u2028fall", "Rain\nfall"},
            {"<*color=FF0000*>Rain\u2029fall<*block*>a\u2028b<*/*>", "<*color=FF0000*>Rain\nfall<*block*>a\nb<*/*>"},
            {"Rain\u00ADfall", "Rainfall"},
            {block + room + "Precipitation\u00ADmeasurement<*/*>",
             block + room + "Precipitation-<*br*>measurement<*/*>"},
            // A space further on is the better place to break.
            {block + room + "Pre\u00ADcipitation measurement<*/*>",
             block + room + "Precipitation<*br*>measurement<*/*>"},
            {"Rain\u00A0fall\u202F1\u200Bx", "Rain\u00A0fall\u202F1\u200Bx"},
            {block + room + "Precipitation\u200Bmeasurement<*/*>",
             block + room + "Precipitation<*br*>measurement<*/*>"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << font << ": " << testing::PrintToString(c.typed));
            expectDrawnAlike(c.typed, c.plain, font);
        }
    }
}

TEST(PastedText, MarksOfDirectionAndJoinersKeepTheirEffect) {
    const struct {
        std::string typed, shown;
    } cases[] = {
        // Shown from left to right: the letter mark holds the exclamation mark to the Latin word.
        {"\u05D0 abc!", "!abc \u05D0"},
        {"\u05D0 abc!\u200E", "abc! \u05D0"},
        {"abc \u061C!", "abc !"},
        // BEH before a joiner takes its initial form; a non-joiner keeps two from joining.
        {"\u0628\u200D", "\uFE91"},
        {"\u0628\u0628", "\uFE90\uFE91"},
        {"\u0628\u200C\u0628", "\u0628\u0628"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typed));
        const Drawn drawn = draw(c.typed, kDejaVuSans);
        std::string shown;
        for (const std::string& text : textsOf(drawn.svg)) shown += text;
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(PastedText, ShowsTheMissingGlyphBoxInEveryStyleAndInTheSvgAsItsPicture) {
    const std::string arabic = "\u0645\u0631\u062D\u0628\u0627", japanese = "\u65E5\u672C";
    // Vowel signs and a virama, which a viewer's own font would join to their letters, and emoji with a skin tone.
    const std::string devanagari = "\u0939\u093F\u0928\u094D\u0926\u0940", emoji = "\U0001F4C8\U0001F44D\U0001F3FD";
    for (const char* font : {"arial.ttf", "ariali.ttf", "arialbi.ttf", "times.ttf", "timesbd.ttf", "timesi.ttf",
                             "timesbi.ttf", "Times New Roman Bold Italic"}) {
        SCOPED_TRACE(font);
        const Drawn blank = draw(" \n ", font, 30),
                    missing = draw(arabic + " " + japanese + "\n" + devanagari + " " + emoji, font, 30);
        const int inked =
            static_cast<int>(std::ranges::count_if(missing.pixels, [](Color c) { return c != 0xFFFFFF; }));
        EXPECT_GT(inked, 5 * 20 * 2);
        EXPECT_LE(test::likenessOf(*missing.canvas, missing.svg).blocksApart, 0.8);
        EXPECT_EQ(textsOf(missing.svg), textsOf(blank.svg));
    }
}

TEST(PastedText, DrawsAColourEmojiFromABitmapFontAtTheTextsSizeInItsColours) {
    const std::string font = std::string("arial.ttf;") + kColorEmoji;
    const Drawn letters16 = draw("Rain", font.c_str(), 16);
    for (const double points : {10.0, 16.0, 40.0}) {
        SCOPED_TRACE(points);
        const Drawn drawn = draw("Rain \U0001F600\U0001F327\uFE0F fall", font.c_str(), points);
        const Drawn letters = draw("Rain", font.c_str(), points);
        // The pictures stand inside the text's box and are no taller than its line.
        Rect ink{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        int colored = 0;
        for (int i = 0; i < static_cast<int>(drawn.pixels.size()); ++i) {
            const Color c = drawn.pixels[i];
            if (c == 0xFFFFFF) continue;
            const int x = i % 320, y = i / 320;
            ink = ink.united({x, y, x, y});
            colored += redOf(c) != blueOf(c) || greenOf(c) != blueOf(c);
        }
        EXPECT_GT(colored, points * points / 4);
        EXPECT_EQ(drawn.size.height, letters.size.height);
        EXPECT_GE(ink.top, 4);
        EXPECT_LE(ink.bottom, 4 + drawn.size.height);
        EXPECT_LE(ink.right, 4 + drawn.size.width);
        EXPECT_LE(test::likenessOf(*drawn.canvas, drawn.svg).blocksApart, 0.8);
        EXPECT_EQ(textsOf(drawn.svg), std::vector<std::string>{"Rain  fall"});
    }
    // A font of pictures that comes first answers for what no font has, with a box of the text's size.
    const Drawn missing = draw("\u0645", (kColorEmoji + std::string(";arial.ttf")).c_str(), 16);
    EXPECT_EQ(missing.size.height, letters16.size.height);
    int inkedRows = 0;
    for (std::size_t row = 0; row < missing.pixels.size(); row += 320)
        inkedRows += std::any_of(missing.pixels.begin() + row, missing.pixels.begin() + row + 320,
                                 [](Color c) { return c != 0xFFFFFF; });
    EXPECT_LE(inkedRows, 16);
    // At the largest size a picture reaches far beyond the canvas; the document keeps only what the canvas shows.
    const Drawn huge = draw("\U0001F600", font.c_str(), 4096);
    EXPECT_LE(test::likenessOf(*huge.canvas, huge.svg).blocksApart, 0.8);
    EXPECT_LT(huge.svg.size(), 20'000u);
}

}  // namespace
}  // namespace zovella
