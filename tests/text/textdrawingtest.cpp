/*
 * Draws marked-up text and checks the pixels or the SVG that result. The pixel tests mostly paint
 * the part under test in pure red, let picture() draw the text and compare the bounds of the red
 * that boxOf() finds with exact rectangles. Others sum or classify pixel colors, for slanted and
 * smoothed text. The SVG tests turn vector output on before they draw, then compare the text
 * element with the expected markup.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <set>

#include "engine/canvas/shape.h"
#include "tests/support/bytes.h"
#include "tests/support/svgcheck.h"
#include "tests/support/tempfile.h"
#include "tests/text/textfixture.h"

namespace zovella {
namespace {

constexpr int kRed = 0xFF0000;

class RedBox : public Shape {
public:
    int getWidth() const override { return 6; }
    int getHeight() const override { return 4; }
    // rect() paints both corners, so a box 6 wide ends at x + 5.
    void paintAt(DrawArea* canvas, int x, int y) const override { canvas->rect(x, y, x + 5, y + 3, kRed, kRed); }
};

class TextDrawing : public TextFixture {
protected:
    // The result is the bounds of all red pixels on the canvas, so whatever else the text holds
    // must have another color. Right and bottom are the last red pixels, not one past them.
    Rect redBoxOf(const std::string& text, Point at = {}, int align = kTopLeft) {
        picture(layOut(text), at, align);
        return boxOf(kRed);
    }
    std::string svgOf(const std::string& text, int maxWidth = 0) {
        canvas->enableVectorOutput();
        layOut(text, maxWidth, 1)->draw(0, 0, 0);
        return test::bytesOf(canvas->outSVG());
    }
};

TEST_F(TextDrawing, PlacesItemsByTheirBlocksAlignment) {
    canvas->registerShape(new RedBox);
    const std::string box = "<*img=@@0*>", tall = "<*img=@@9,width=10,height=20*>";
    // No shape is registered for the tall item, so it takes up 10 by 20 pixels without adding red.
    // The 4 high box then lies at 20 - 4 = 16 on the baseline and at (20 - 4) / 2 = 8 for
    // absmiddle. In the block of 100 by 30 it lies at 100 - 6 = 94 and 30 - 4 = 26. In
    // right-to-left text the box typed first stands to the right of the tall item.
    const std::pair<std::string, Point> cases[] = {
        {tall + box, {10, 16}},
        {"<*block,valign=top*>" + tall + box, {10, 0}},
        {"<*block,valign=absmiddle*>" + tall + box, {10, 8}},
        {"<*block,width=100,height=30,halign=right,valign=bottom*>" + box, {94, 26}},
        {"<*block,halign=center*>" + tall + "\n" + box, {2, 20}},
        {"<*block,margin=3 0 5*>" + box, {3, 5}},
        {"<*block,rtl=1*>" + box + tall, {10, 16}},
    };
    for (const auto& [text, corner] : cases) EXPECT_EQ(redBoxOf(text), Rect::at(corner, {6, 4})) << text;
    // The anchor is the last pixel covered, and the alignment moves the lines within the text too:
    // flush left, the box would start at 41 instead of 45.
    EXPECT_EQ(redBoxOf(tall + "\n" + box, {50, 50}, kBottomRight), (Rect{45, 47, 50, 50}));
    // Centring goes by half the ascender, leaving the descender out, unlike "absmiddle".
    const int width = layOut("a")->getWidth(), ascender = layOut("a")->getAscender();
    EXPECT_EQ(redBoxOf("<*block,valign=middle*>a" + box), Rect::at({width, ascender / 2 - 2}, {6, 4}));
}

TEST_F(TextDrawing, WideTextIsDrawnAsItsUtf8Form) {
    const char* narrow = "a\xC3\xA9\xE2\x82\xAC";
    const wchar_t* wide = L"a\u00E9\u20AC";
    // Calls the drawing once with each string type, so the callers pass generic lambdas whose auto
    // parameter selects the char or wchar_t overload.
    const auto drawn = [&](const auto& draw) {
        canvas->setBgColor(0xFFFFFF);
        draw(narrow);
        const std::vector<Color> expected = test::pixelsOf(*canvas);
        canvas->setBgColor(0xFFFFFF);
        draw(wide);
        // Two empty canvases would also be equal, so the first drawing has to have left something.
        EXPECT_NE(expected, std::vector<Color>(expected.size(), 0xFFFFFF));
        EXPECT_EQ(test::pixelsOf(*canvas), expected);
    };
    drawn([&](auto text) { canvas->text(text, "", 12, 5, 20, 0); });
    drawn([&](auto text) { canvas->text(text, "", 0, 12, 0, 30, false, 80, 40, 0, kCenter); });
    drawn([&](auto text) { Owned<TTFText>(canvas->text(text, "", 12))->draw(5, 5, 0); });
    drawn([&](auto text) { Owned<TTFText>(canvas->text(text, "", 0, 12, 0, 90, false))->draw(5, 5, 0); });
}

TEST_F(TextDrawing, PaintsFramesBackgroundsAndUnderlines) {
    const int height = layOut("a")->getHeight(), baseline = layOut("a")->getAscender();
    EXPECT_EQ(redBoxOf("a<*bgcolor=FF0000*>  "), (Rect{10, 0, 29, height - 1}));
    EXPECT_EQ(redBoxOf("<*block,edgecolor=FF0000,margin=2*>a"), (Rect{0, 0, 13, height + 3}));
    // Turned by 90 degrees, the block of 30 by 8 covers 8 columns, 20 to 27, and 30 rows, 21 to
    // 50.
    EXPECT_EQ(redBoxOf("<*block,bgcolor=FF0000,width=30,height=8,angle=90*> ", {20, 20}), (Rect{20, 21, 27, 50}));
    // The underline runs on below the last space but turns black there, so the red ends after
    // three spaces, at 39.
    EXPECT_EQ(redBoxOf("a<*underline=1,color=FF0000*>   <*color=0*> "), (Rect{10, baseline + 1, 39, baseline + 1}));

    picture(layOut(" <*bgcolor=FF0000*> ", 0, 1, 0, true));
    const int distance = layOut("a")->getLineDistance();
    EXPECT_EQ(boxOf(kRed), (Rect{0, distance, 9, distance + height - 1}));
}

TEST_F(TextDrawing, KeepsUnderlinesAndShiftedCharactersOfSlantedText) {
    // Sums red minus blue, which is 0 for black, white and grey and 255 for pure red. A smoothed
    // edge counts by its share: 0xFF8080 adds 127. The sum thus measures the area of red ink,
    // which turning the text should hardly change, and a lost underline or character would show as
    // a large drop.
    const auto redness = [&](const char* text, double angle) {
        int sum = 0;
        for (const int pixel : picture(layOut(text, 0, 1, angle), {20, 20})) sum += (pixel >> 16) - (pixel & 0xFF);
        return sum;
    };
    for (const char* text : {"xx<*underline=1,color=FF0000*>   ", "x<*sub,color=FF0000*>8", "x<*super,color=FF0000*>8"})
        EXPECT_NEAR(redness(text, 30), redness(text, 0), redness(text, 0) / 10) << text;
}

TEST_F(TextDrawing, SmoothsAsTheCanvasModeSays) {
    enum Look { Hard, Grey, Fringed };
    const auto lookOf = [&](int mode, double angle) {
        canvas->setAntiAliasText(mode);
        Look look = Hard;
        for (const int pixel : picture(layOut("Sog", 0, 1, angle))) {
            // Black text on white has equal red and blue unless it is smoothed by subpixels, so
            // one unequal pixel settles the answer. Grey is known only after all pixels have been
            // seen.
            if ((pixel & 0xFF) != pixel >> 16) return Fringed;
            if (pixel != 0 && pixel != 0xFFFFFF) look = Grey;
        }
        return look;
    };
    EXPECT_EQ(lookOf(kNoAntiAlias, 0), Hard);
    EXPECT_EQ(lookOf(kCompatAntiAlias, 0), Hard);
    EXPECT_EQ(lookOf(kAntiAlias, 0), Grey);
    EXPECT_EQ(lookOf(kClearType, 0), Grey);
    EXPECT_EQ(lookOf(kAutoAntiAlias, 0), Fringed);
    // Subpixel fringes appear for upright text in the automatic mode; the same mode falls back to
    // grey once the text is turned.
    EXPECT_EQ(lookOf(kAutoAntiAlias, 90), Grey);
}

TEST_F(TextDrawing, FollowsBrushesAndTheClipRectangle) {
    // Without smoothing, no edge pixel mixes with the background, so a pixel is either white or a
    // color of the brush.
    canvas->setAntiAliasText(kNoAntiAlias);
    canvas->setClipRect(12, 0, 47, 79);
    canvas->text("\u2588\u2588\u2588\u2588\u2588\u2588", "", 12, 0, 0, canvas->gradientColor(0, 0, 60, 0, kRed, 0xFF));
    std::set<int> colors;
    for (int x = 0; x < 60; ++x) {
        // The six full blocks span x = 0 to 59, so the clip rectangle alone decides which columns
        // are painted; both its edges, 12 and 47, belong to it.
        EXPECT_EQ(canvas->getPixel(x, 8) != 0xFFFFFF, x >= 12 && x <= 47) << x;
        colors.insert(canvas->getPixel(x, 8));
    }
    // The 36 visible columns run through the gradient, so a brush reduced to one color would leave
    // just two colors here, with the white.
    EXPECT_GT(colors.size(), 30);
}

TEST_F(TextDrawing, ScalesAndCachesImageFiles) {
    const std::string path = test::tempPath("text.png");
    const Owned<DrawArea> image(DrawArea::create());
    image->setSize(20, 10, kRed);
    ASSERT_TRUE(image->outPNG(path.c_str()));
    EXPECT_EQ(redBoxOf("<*img=" + path + "*>"), (Rect{0, 0, 19, 9}));
    // The side that is not given follows the picture's proportions: 50 * 10 / 20 = 25, and below 5
    // * 20 / 10 = 10.
    EXPECT_EQ(sizeOf(layOut("<*img=" + path + ",width=50*>")), (Size{50, 25}));
    EXPECT_EQ(sizeOf(layOut("<*img=*" + path + ",height=5*>")), (Size{10, 5}));

    std::remove(path.c_str());
    // With the file gone, the plain path still yields the picture kept from the earlier uses, so
    // those must come before the removal. The star before the path asks for the file itself, which
    // no longer loads and leaves 1 by 1 pixel.
    EXPECT_EQ(sizeOf(layOut("<*img=" + path + "*>")), (Size{20, 10}));
    EXPECT_EQ(sizeOf(layOut("<*img=*" + path + "*>")), (Size{1, 1}));
}

TEST_F(TextDrawing, WritesOneSvgSpanPerStyle) {
    const std::string svg = svgOf("<*font=bold,color=FF0000*>a b<*/font*><\x01\u00E9<*advance=5*>c");
    EXPECT_THAT(
        svg,
        testing::ContainsRegex(
            "<tspan font-weight='bold' font-size='16px' font-family='Liberation Sans, sans-serif' x='0' y='[0-9]+' "
            "fill='#ff0000'>a <tspan x='[0-9]+'>b</tspan></tspan>"));
    // XML 1.0 does not allow the character U+0001, even escaped, so it is left out, and the letter
    // after it gets a position of its own.
    EXPECT_THAT(svg, testing::ContainsRegex("fill='#000000'>&#60;<tspan x='[0-9]+'>\u00E9</tspan></tspan>"));
    // Shown once: by the text element alone, which the spans' own fills would otherwise show a second time.
    EXPECT_THAT(svg, testing::ContainsRegex("<text xml:space='preserve' fill='#000000'><tspan"));
    EXPECT_THAT(svg, testing::Not(testing::HasSubstr("<use ")));
    // First and last match are the same, so there is a single text element.
    EXPECT_EQ(svg.find("<text "), svg.rfind("<text "));
}

TEST_F(TextDrawing, WritesSvgCharactersAsTheyAreShownWhereTheyAreShown) {
    // Characters are written in the order in which they are shown, from left to right. The
    // override keeps a viewer from reordering them a second time.
    const std::string rightToLeft =
        "<text xml:space='preserve' direction='ltr' unicode-bidi='bidi-override' fill='#000000'>";
    const struct {
        std::string text;
        double fontWidth;
        int maxWidth;
        std::string font, expected;
    } cases[] = {
        // Each character of this font is 10 pixels wide.
        {" two  three", 0, 0, "",
         "<text xml:space='preserve' fill='#000000'><tspan font-size='16px' font-family='Liberation Mono, monospace' "
         "x='0' y='14'> <tspan x='10'>t</tspan><tspan x='20'>w</tspan><tspan x='30'>o  </tspan>"
         "<tspan x='60'>t</tspan><tspan x='70'>h</tspan><tspan x='80'>r</tspan>"
         "<tspan x='90'>e</tspan><tspan x='100'>e</tspan></tspan></text>"},
        // Brackets mirrored, in display order; an ellipsis shows its dots.
        {"\u05D0\u05D1\u05D2 (1)", 0, 0, "",
         rightToLeft +
             "<tspan font-size='16px' font-family='Liberation Mono, monospace' x='0' y='14'>(<tspan x='10'>1</tspan>"
             "<tspan x='20'>) </tspan><tspan x='40'>\u05D2</tspan><tspan x='50'>\u05D1</tspan>"
             "<tspan x='60'>\u05D0</tspan></tspan></text>"},
        {"ab \u05D0\u05D1 cdefghij", 0, 100, "",
         rightToLeft +
             "<tspan font-size='16px' font-family='Liberation Mono, monospace' x='0' y='14'>a<tspan x='10'>b </tspan>"
             "<tspan x='30'>\u05D1</tspan><tspan x='40'>\u05D0 </tspan><tspan x='60'>c</tspan>"
             "<tspan x='70'>.</tspan><tspan x='80'>.</tspan><tspan x='90'>.</tspan></tspan></text>"},
        // Twice as high as wide.
        {"ab", 6, 0, "",
         "<text xml:space='preserve' transform='scale(1,2)' fill='#000000'><tspan font-size='8px' "
         "font-family='Liberation "
         "Mono, monospace' "
         "x='0' y='7'>a<tspan x='5'>b</tspan></tspan></text>"},
        // Joined forms, as the picture shows them: BEH BEH is final then initial from the left. The final form is 16
        // pixels wide.
        {"\u0628\u0628", 0, 0, kDejaVuSans,
         rightToLeft + "<tspan font-size='16px' font-family='DejaVu Sans, sans-serif' x='0' y='15'>\uFE90<tspan "
                       "x='16'>\uFE91</tspan>"
                       "</tspan></text>"},
        // A mark stands with the letter that it draws over: after it in the text, where a viewer attaches it. This one
        // has no composed form.
        {"q\u0301", 0, 0, kDejaVuSans,
         "<text xml:space='preserve' fill='#000000'><tspan font-size='16px' font-family='DejaVu Sans, sans-serif' "
         "x='0' "
         "y='15'>q\u0301</tspan></text>"},
        {"\u0628\u064E\u0628", 0, 0, kDejaVuSans,
         rightToLeft + "<tspan font-size='16px' font-family='DejaVu Sans, sans-serif' x='0' y='15'>\uFE90<tspan "
                       "x='16'>\uFE91\u064E</tspan>"
                       "</tspan></text>"},
    };
    for (const auto& c : cases) {
        // A new canvas for each case keeps the texts of earlier cases out of the document.
        const Owned<DrawArea> vector(DrawArea::create());
        vector->setDefaultFonts("cour.ttf");
        vector->enableVectorOutput();
        Owned<TTFText>(vector->textEx(c.text.c_str(), c.font.c_str(), 0, 12, c.fontWidth, 0, false, c.maxWidth, 1))
            ->draw(0, 0, 0);
        const std::string svg = test::bytesOf(vector->outSVG());
        const std::size_t start = svg.find("<text");
        // Cuts out the text element with its end tag, which is 7 characters long.
        EXPECT_EQ(renumberIds(svg.substr(start, svg.find("</text>") + 7 - start)), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace zovella
