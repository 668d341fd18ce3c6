#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <climits>
#include <optional>
#include <random>

#include "engine/kel/text.h"
#include "engine/kel/unicode.h"
#include "tests/support/bytes.h"
#include "tests/support/svgcheck.h"
#include "tests/text/textfixture.h"

// Text as it comes from spreadsheets, Windows files and macOS file names draws as its plain, composed form.

namespace zovella {
namespace {

const char* const kFonts[] = {"arial.ttf", kDejaVuSans};

/// What a text draws, in both outputs.
struct Drawn {
    std::vector<Color> pixels;
    Size size;
    std::string svg;
};

Drawn draw(const std::string& text, const char* font) {
    const Owned<DrawArea> canvas(DrawArea::create());
    canvas->setSize(300, 90, 0xFFFFFF);
    canvas->enableVectorOutput();
    const Owned<TTFText> laidOut(canvas->text(text.c_str(), font, 0, 14, 0, 0, false));
    laidOut->draw(2, 2, 0x000000);
    return {test::pixelsOf(*canvas), {laidOut->getWidth(), laidOut->getHeight()}, test::bytesOf(canvas->outSVG())};
}

/// The first character of the document that a viewer would draw as a box or in a way of its own, if any.
std::optional<char32_t> controlIn(const std::string& svg) {
    const std::optional<std::wstring> units = kel::UTF8toUTF16(svg);
    if (!units) return U'\xFFFD';
    for (const wchar_t unit : *units)
        if ((unit < ' ' && unit != '\n') || (unit >= 0x7F && unit <= 0x9F) || unit == 0xFEFF) return unit;
    return std::nullopt;
}

void expectDrawnAlike(const std::string& typed, const std::string& plain, const char* font) {
    const Drawn a = draw(typed, font), b = draw(plain, font);
    EXPECT_EQ(a.size, b.size);
    EXPECT_TRUE(a.pixels == b.pixels);
    EXPECT_TRUE(isSoundSvg(a.svg));
    // A mark that mark-up parts from its letter is carried by a space of its own in the document.
    EXPECT_EQ(textsLessMarkCarriersOf(a.svg), textsLessMarkCarriersOf(b.svg));
    EXPECT_EQ(controlIn(a.svg), std::nullopt);
}

std::string invisibleControls() {
    std::string controls;
    for (char32_t c = 1; c < 0xA0; ++c)
        if ((c < ' ' && c != '\n' && c != '\t') || c >= 0x7F) kel::appendUTF8(controls, c);
    kel::appendUTF8(controls, 0xFEFF);
    return controls;
}

TEST(TypedText, DrawsAndMeasuresAsItsPlainComposedForm) {
    const struct {
        std::string typed, plain;
    } cases[] = {
        {"A\tB", "A B"},
        {"Line one\r\nLine two", "Line one\nLine two"},
        {"End\r", "End"},
        {"\r\n\r\nx", "\n\nx"},
        {"a" + invisibleControls() + "b", "ab"},
        {"\x01", ""},
        {"n\u0303 a\u0308 e\u0301 A\u030A", "\u00F1 \u00E4 \u00E9 \u00C5"},
        {"<*color=FF0000*>e\u0301\t<*color=0000FF*>x\x1B", "<*color=FF0000*>\u00E9 <*color=0000FF*>x"},
        // A surrogate pair written in UTF-8, and a text that is not UTF-8 at all, read as Latin-1.
        {"\xED\xA0\xBD\xED\xB8\x80", "\xF0\x9F\x98\x80"},
        {"Caf\xE9\t\x85!", "Caf\u00E9 !"},
    };
    for (const char* font : kFonts)
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << font << ": " << testing::PrintToString(c.typed));
            expectDrawnAlike(c.typed, c.plain, font);
        }
}

/// The box of the pixels in which two pictures differ.
Rect differenceOf(const std::vector<Color>& a, const std::vector<Color>& b, int width) {
    Rect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    return box;
}

TEST(TypedText, CentresAMarkWithoutAComposedFormOverItsLetterWithNoWidthOfItsOwn) {
    const std::vector<Color> blank = draw("", "arial.ttf").pixels;
    const struct {
        std::string letter, mark;
        bool isAbove;
    } cases[] = {{"q", "\u0301", true}, {"Q", "\u0301", true}, {"g", "\u0323", false}, {"x", "\u0323\u0323", false}};
    for (const char* font : kFonts)
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << font << ": " << c.letter << c.mark);
            const Drawn letter = draw(c.letter, font), marked = draw(c.letter + c.mark, font);
            EXPECT_EQ(marked.size, letter.size);
            const Rect letterInk = differenceOf(letter.pixels, blank, 300);
            const Rect markInk = differenceOf(marked.pixels, letter.pixels, 300);
            EXPECT_LE(std::abs((markInk.left + markInk.right) - (letterInk.left + letterInk.right)), 2);
            if (c.isAbove)
                EXPECT_LT(markInk.bottom, letterInk.top);
            else
                EXPECT_GT(markInk.top, letterInk.bottom);
            EXPECT_EQ(textsOf(marked.svg), std::vector{c.letter + c.mark});
        }
}

TEST(TypedText, ShowsOneMissingGlyphBoxBesideItsLetterForWhatTheFontLacks) {
    // U+10FFFD is in no font. Conjoining letters are joined only by shaping, and the font has no U+1AB0.
    const struct {
        std::string typed, drawnAs;
    } cases[] = {{"A\uD55CB", "A\U0010FFFDB"}, {"q\u1AB0", "q\U0010FFFD"}, {"q\u0301\u1AB0", "q\u0301\U0010FFFD"}};
    for (const char* font : kFonts)
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << font << ": " << c.typed);
            const Drawn typed = draw(c.typed, font), drawnAs = draw(c.drawnAs, font);
            EXPECT_EQ(typed.size, drawnAs.size);
            EXPECT_TRUE(typed.pixels == drawnAs.pixels);
            // A viewer would draw the letter from a font of its own, so the document shows the box as the picture does.
            EXPECT_EQ(textsOf(typed.svg), textsOf(drawnAs.svg));
        }
}

TEST(TypedText, DrawsACharacterAboveUFFFFThatItsFontHas) {
    const Drawn shown = draw("\U0001D538", kDejaVuSans);
    for (const char* missing : {"\U0010FFFD", "\U0010FFFD\U0010FFFD"})
        EXPECT_FALSE(shown.pixels == draw(missing, kDejaVuSans).pixels) << testing::PrintToString(missing);
    EXPECT_EQ(textsOf(shown.svg), std::vector<std::string>{"\U0001D538"});
}

/// What a user means by `typed`: read as UTF-8 (a surrogate pair written as two sequences counting as its
/// character), or as Latin-1 when it is not; controls and default-ignorable characters gone, tabs as spaces, CR LF and
/// the line and paragraph separators as LF, composed.
std::string plainFormOf(const std::string& typed, bool isUtf8) {
    icu::UnicodeString characters;
    if (isUtf8) {
        characters =
            icu::UnicodeString::fromUTF8(kel::replaceString(typed, "\xED\xA0\xBD\xED\xB8\x80", "\xF0\x9F\x98\x80"));
    } else {
        for (const unsigned char byte : typed) characters.append(static_cast<UChar32>(byte));
    }
    icu::UnicodeString kept;
    for (int32_t i = 0; i < characters.length(); i = characters.moveIndex32(i, 1)) {
        UChar32 c = characters.char32At(i);
        if (c == '\t') c = ' ';
        if (c == 0x2028 || c == 0x2029) c = '\n';
        if ((c < ' ' && c != '\n') || (c >= 0x7F && c <= 0x9F) ||
            u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
            continue;
        kept.append(c);
    }
    UErrorCode status = U_ZERO_ERROR;
    std::string plain;
    icu::Normalizer2::getNFCInstance(status)->normalize(kept, status).toUTF8String(plain);
    EXPECT_TRUE(U_SUCCESS(status));
    return plain;
}

TEST(TypedText, DrawsAnyMixOfLettersControlsMarksAndBadBytesAsItsPlainForm) {
    const std::string pieces[] = {"a",
                                  "n",
                                  "e",
                                  "A",
                                  "q",
                                  "o",
                                  " ",
                                  "\t",
                                  "\r",
                                  "\n",
                                  "\r\n",
                                  "\x01",
                                  "\x1B",
                                  "\x7F",
                                  "\xC2\x85",
                                  "\xEF\xBB\xBF",
                                  "\xCC\x81",
                                  "\xCC\x83",
                                  "\xCC\x88",
                                  "\xCC\xA3",
                                  "\xED\xA0\xBD\xED\xB8\x80"};
    const std::string notUtf8 = "\xC3(";
    std::mt19937 random(31);
    for (int round = 0; round < 200; ++round) {
        std::string typed;
        const int count = std::uniform_int_distribution(1, 12)(random);
        for (int i = 0; i < count; ++i) typed += pieces[std::uniform_int_distribution<std::size_t>(0, 20)(random)];
        const bool isUtf8 = round % 4 != 0;
        if (!isUtf8) typed.insert(std::uniform_int_distribution<std::size_t>(0, typed.size())(random), notUtf8);
        SCOPED_TRACE(testing::PrintToString(typed));
        expectDrawnAlike(typed, plainFormOf(typed, isUtf8), kFonts[round % 2]);
    }
}

TEST(TypedText, DrawsAnyMixOfFormatCharactersLettersMarksControlsAndMarkupAsItsPlainForm) {
    // Mark-up commands stay whole: a character of the mix inside one would change what the command says.
    const std::string pieces[] = {"a",
                                  "n",
                                  "Q",
                                  "7",
                                  " ",
                                  "\t",
                                  "\r\n",
                                  "\x1B",
                                  "\xC2\x85",
                                  "\u0301",
                                  "\u0323",
                                  "\u00AD",
                                  "\u200B",
                                  "\u200C",
                                  "\u200D",
                                  "\u200E",
                                  "\u200F",
                                  "\u202A",
                                  "\u202E",
                                  "\u2060",
                                  "\u2066",
                                  "\u2069",
                                  "\uFE0F",
                                  "\u034F",
                                  "\u2028",
                                  "\u2029",
                                  "\u00A0",
                                  "<*color=C00000*>",
                                  "<*size=20*>",
                                  "<*br*>",
                                  "<*underline=1*>",
                                  "<*bgcolor=80FFFF00*>",
                                  "<*font=Times New Roman*>",
                                  "<*/font*>",
                                  "<*advance=3*>"};
    std::mt19937 random(41);
    for (int round = 0; round < 200; ++round) {
        std::string typed;
        const int count = std::uniform_int_distribution(1, 14)(random);
        for (int i = 0; i < count; ++i)
            typed += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
        SCOPED_TRACE(testing::PrintToString(typed));
        expectDrawnAlike(typed, plainFormOf(typed, true), kFonts[round % 2]);
    }
}

}  // namespace
}  // namespace zovella
