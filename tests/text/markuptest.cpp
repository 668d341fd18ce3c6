/*
 * Checks how marked-up text is read, from the coarse cut to the single glyph. BlockParser splits
 * the text at line breaks, images and blocks, parseAVList() turns a block's attributes into
 * values, and TextParser with makeGlyphRun() turns the remaining text into glyph records. The
 * first two steps are tested without a canvas; the glyph tests use the fixture's canvas.
 */
#include "engine/text/blockparser.h"
#include "engine/text/glyphrun.h"
#include "engine/text/mainfontdriver.h"
#include "engine/text/textparser.h"
#include "tests/support/commalocale.h"
#include "tests/text/textfixture.h"

namespace zovella {
namespace {

/// The segments up to the first end, each followed by a sign for its boundary.
std::wstring segmentsOf(std::wstring_view text) {
    std::wstring all;
    for (BlockParser parser(text);;) {
        const BlockParser::Segment segment = parser.next();
        all += segment.text;
        if (segment.boundary == BlockParser::Boundary::End) return all;
        // The boundary's number picks the sign, so the string must follow the order of the
        // enumerators: 1 gives | for a line break, 2 gives [ for a block and 3 gives # for an
        // image.
        all += L".|[#"[static_cast<int>(segment.boundary)];
    }
}

TEST(Markup, IsCutAtStructuralCommands) {
    // Command names match in any case and with spaces around them, but only as whole words, so
    // "brown" is no break. An image command that is never closed swallows the rest of the text.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a\nb<* BR *>c<*Br,foo=1*>d", L"a|b|c|d"},
        {L"a<*brown*>b<*/font*>c", L"a<*brown*>b<*/font*>c"},
        {L"<<*br*>", L"<<*br*>"},
        {L"a<*color=\n*>b", L"a<*color=\n*>b"},
        {L"a<*img=x*>b<*BLOCK*>c<*/block*>d", L"a#b[c"},
        {L"a<*/*>b", L"a"},
        {L"a<*img=x\nb", L"a#"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(segmentsOf(text), expected);
}

TEST(Markup, GivesBlocksTheirAttributesInAnyLocale) {
    const CommaLocale locale;
    const BlockAttributes block = parseAVList(L"block, Width =100,halign=RIGHT,valign= top,linespacing=1.5,rtl=1");
    EXPECT_EQ(block.maxWidth, 100);
    EXPECT_EQ(block.hAlign, BlockAlign::Right);
    // The space in "valign= top" stays part of the value, which then matches no alignment and
    // leaves the baseline. Spaces around a name are dropped.
    EXPECT_EQ(block.vAlign, BlockAlign::Baseline);
    EXPECT_EQ(block.lineSpacing, 1.5);
    EXPECT_EQ(block.direction, TextDirection::RightToLeft);

    // A comma ends the attribute, so a single value is left and goes to all four sides. Two values
    // set left and right alone; 2.5 rounds to 3, and a fifth value is ignored.
    EXPECT_EQ(parseAVList(L"margin=1,2").margins, (Margins{1, 1, 1, 1}));
    EXPECT_EQ(parseAVList(L"margin=1 2").margins, (Margins{1, 2, 0, 0}));
    EXPECT_EQ(parseAVList(L"margin=1 2.5 3 4 5").margins, (Margins{1, 3, 3, 4}));
}

class InlineMarkup : public TextFixture {
protected:
    std::vector<Glyph> records(std::wstring_view text, const char* font = "", double size = 10) {
        TextStyle style;
        style.fontName = font;
        style.fontHeight = size;
        TextBudget budget;
        TextParser parser(*canvas, style, budget);
        return makeGlyphRun(parser, text, TextDirection::Automatic, false).glyphs;
    }
    std::wstring codes(std::wstring_view text) {
        std::wstring all;
        for (const Glyph& record : records(text)) all += record.glyph ? record.code : L'_';
        return all;
    }
};

TEST_F(InlineMarkup, LeavesCharactersAndSpacers) {
    EXPECT_EQ(codes(L"a<<*b<<<*"), L"a<*b<<*");
    EXPECT_EQ(codes(L"a<*unknown*>b<*color=1 and the rest"), L"ab");
    // The advance, the end of the font command that held it and the advanceto each leave a record
    // without a glyph, shown as _.
    EXPECT_EQ(codes(L"<*advance=10,font*>a<*/font*>b<*advanceto=5*>"), L"_a_b_");
    EXPECT_EQ(codes(L"a<*size=0*>b"), L"a");
}

TEST_F(InlineMarkup, SetsAndRestoresStyles) {
    const auto r = records(
        L"<*/font*><*font= Times New Roman bold ,color=80FF0000, underline=0x2,xoffset=010*>a<*/font*>b"
        L"<*color=#FF0000,sub*>c<*super*>d");
    ASSERT_EQ(r.size(), 4);
    EXPECT_STREQ(r[0].face->getFamilyName(), "Liberation Serif");
    EXPECT_TRUE(r[0].face->isBold());
    // Numbers follow C prefixes, so 010 is octal for 8, while a color is read as hexadecimal
    // without one.
    EXPECT_EQ(std::tuple(r[0].color, r[0].underline, r[0].xOffset), std::tuple(static_cast<int>(0x80FF0000), 2, 8));
    EXPECT_STREQ(r[1].face->getFamilyName(), "Liberation Mono");
    EXPECT_EQ(std::tuple(r[1].color, r[1].underline, r[1].xOffset), std::tuple(kAutoColor, 0, 0));
    // 10 points shrink to 6.5 and then to 4.5.
    EXPECT_EQ(std::tuple(r[2].color, r[2].face->getSizeInPixels(), r[2].yOffset), std::tuple(0, 9, -3));
    EXPECT_EQ(std::tuple(r[3].face->getSizeInPixels(), r[3].yOffset), std::tuple(6, 2));
}

TEST_F(InlineMarkup, TakesEachCharacterFromTheFirstFontThatHasIt) {
    const auto r = records(L"a\u0628\u4E00", (std::string("missing;") + kDejaVuSans).c_str());
    ASSERT_EQ(r.size(), 3);
    EXPECT_STREQ(r[0].glyph->face->getFamilyName(), "Liberation Sans");
    EXPECT_STREQ(r[1].glyph->face->getFamilyName(), "DejaVu Sans");
    EXPECT_EQ(r[2].glyph, records(L"\u4E01", ";")[0].glyph);
}

TEST_F(InlineMarkup, ShowsMirroredAndJoinedFormsButKeepsTheCodes) {
    const auto glyphOf = [&](const wchar_t* form) { return records(form, kDejaVuSans)[0].glyph; };
    const auto r = records(L"\u0628\u0644\u0627(\u0628", kDejaVuSans);
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[0].glyph, glyphOf(L"\uFE91"));
    // LAM and ALEF join into one glyph, which the ALEF's record carries; the LAM keeps its record
    // but has no glyph.
    EXPECT_EQ(r[1].glyph, nullptr);
    EXPECT_EQ(r[2].glyph, glyphOf(L"\uFEFC"));
    EXPECT_EQ(r[3].glyph, glyphOf(L")"));
    EXPECT_EQ(r[3].code, '(');
}

}  // namespace
}  // namespace zovella
